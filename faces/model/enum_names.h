#pragma once
// The enumerations as text, as the JSON files spell them ("LightBlue",
// "Female", "SuperHero"). Parse returns nullopt for an unknown name.
#include <optional>
#include <span>
#include <string_view>

#include "faces/model/part_data.h"
#include "faces/model/person.h"
#include "faces/model/races_data.h"

namespace faces {

template <typename Enum>
std::span<const std::string_view> EnumNames();  // index = enum value

template <>
std::span<const std::string_view> EnumNames<Person::Gender>();
template <>
std::span<const std::string_view> EnumNames<Person::Faceparts>();
template <>
std::span<const std::string_view> EnumNames<FacesData::Race>();
template <>
std::span<const std::string_view> EnumNames<EyesData::EyeColor>();
template <>
std::span<const std::string_view> EnumNames<HairsData::HairColor>();
template <>
std::span<const std::string_view> EnumNames<RacesData::Races>();

template <typename Enum>
std::string_view EnumName(Enum value) {
  return EnumNames<Enum>()[static_cast<std::size_t>(value)];
}

template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto names = EnumNames<Enum>();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace faces
