/*
 * Converts sprite references between text and ArtRef, with one name table serving both directions.
 */
#include "faces/model/art_ref.h"

namespace faces {
namespace {
// Indexed by the value of ColourSet, so the order must follow that enumeration.
constexpr std::string_view kSetNames[] = {"", "skin", "hair", "eyes"};
}  // namespace

std::string_view ColourSetName(ColourSet set) { return kSetNames[static_cast<int>(set)]; }

std::string ArtRef::Text() const {
  if (set == ColourSet::None) return file;
  return file + "@" + std::string(ColourSetName(set)) + "." + colour;
}

std::optional<ArtRef> ArtRef::Parse(std::string_view text) {
  ArtRef ref;
  const auto at = text.find('@');
  // Without an '@', at is npos and substr takes the whole text.
  ref.file = std::string(text.substr(0, at));
  if (ref.file.empty() || ref.file.find_first_of("/\\") != std::string::npos) return std::nullopt;
  if (at == std::string_view::npos) return ref;
  const std::string_view colour = text.substr(at + 1);
  const auto dot = colour.find('.');
  if (dot == std::string_view::npos || dot + 1 == colour.size()) return std::nullopt;
  const std::string_view setName = colour.substr(0, dot);
  for (int i = 1; i < 4; ++i)
    if (kSetNames[i] == setName) ref.set = static_cast<ColourSet>(i);
  if (ref.set == ColourSet::None) return std::nullopt;
  ref.colour = std::string(colour.substr(dot + 1));
  return ref;
}

}  // namespace faces
