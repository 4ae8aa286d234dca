#pragma once
// A C++ type's name as a reader writes it ("Gamemanager", "engine::Camera"),
// for error messages and for objects named after the behaviour they carry.
#include <string>
#include <typeinfo>

namespace engine {

std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName() {
  return ReadableTypeName(typeid(T));
}

}  // namespace engine
