#pragma once
// The three kinds of value the store keeps.
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;

struct StoreEntry {
  std::string key;
  StoreValue value;

  bool operator==(const StoreEntry&) const = default;
};

}  // namespace engine
