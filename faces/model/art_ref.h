#pragma once
// Names one catalogue sprite: a drawing under art/faces/ and the colour set
// it is recoloured with. This is how catalogue and level files spell a
// sprite, as text: "nose_2.svg@skin.Pink", "eyes_1.svg@eyes.LightBlue",
// "hair_f3_front.svg@hair.Black", or just "eyebrows_2.svg" for fixed colours.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace faces {

enum class ColourSet { None, Skin, Hair, Eyes };

struct ArtRef {
  std::string file;  // e.g. "nose_2.svg", relative to art/faces/
  ColourSet set = ColourSet::None;
  std::string colour;  // a name from palettes.json for that set; empty with ColourSet::None

  std::string Text() const;
  // Nullopt when the text is not of the form above (the colour name is not checked here).
  static std::optional<ArtRef> Parse(std::string_view text);
  bool operator==(const ArtRef&) const = default;
  // For maps keyed by sprite. Spelled out: not every standard library the
  // game is built with orders std::string with <=>.
  bool operator<(const ArtRef& other) const {
    return std::tie(file, set, colour) < std::tie(other.file, other.set, other.colour);
  }
};

std::string_view ColourSetName(ColourSet set);  // "", "skin", "hair", "eyes"

}  // namespace faces
