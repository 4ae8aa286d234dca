/*
 * Holds the names of the face enumerations, one table per type, and hands them out through
 * specialisations of EnumNames. The spans point at static arrays, so they stay valid for the whole
 * run.
 */
#include "faces/model/enum_names.h"

namespace faces {
namespace {
constexpr std::string_view kGenders[] = {"Male", "Female"};
// "Accesories" is spelled with one s, and group IDs in the genes file must match it.
constexpr std::string_view kFaceparts[] = {"Freckles", "Moustache", "Accesories", "Hair",
                                           "Eyes",     "Eyebrows",  "Mouth",      "Head"};
constexpr std::string_view kSkins[] = {"Blue", "Pink", "Purple", "Green", "DarkBlue", "Turquoise", "Violet", "Yellow"};
// The loader also uses the skin, eye and hair names as palette colour names, so renaming one
// affects palettes.json too.
constexpr std::string_view kEyes[] = {"Blue", "Brown", "Green", "LightBrown", "LightBlue"};
constexpr std::string_view kHairs[] = {"Black", "Blonde", "Blue", "Brown", "Green", "Orange", "Pink", "Purple"};
constexpr std::string_view kRaces[] = {"Elf", "Fairy", "SuperHero", "Vampire", "Wizard", "Zombie", "None"};
}  // namespace

template <>
std::span<const std::string_view> EnumNames<Person::Gender>() {
  return kGenders;
}
template <>
std::span<const std::string_view> EnumNames<Person::Faceparts>() {
  return kFaceparts;
}
template <>
std::span<const std::string_view> EnumNames<FacesData::Race>() {
  return kSkins;
}
template <>
std::span<const std::string_view> EnumNames<EyesData::EyeColor>() {
  return kEyes;
}
template <>
std::span<const std::string_view> EnumNames<HairsData::HairColor>() {
  return kHairs;
}
template <>
std::span<const std::string_view> EnumNames<RacesData::Races>() {
  return kRaces;
}

}  // namespace faces
