/*
 * Draws random parts from the catalogue and, in the other direction, finds the colour a given
 * sprite belongs to. A draw first selects the entry for the wanted colour or gender with First,
 * then takes one element of its list with Pick. Optional parts spend one extra random number
 * beforehand to decide whether there is a part at all. The reverse lookups compare sprite
 * pointers, so they recognise only the catalogue's own objects.
 */
#include "faces/model/part_data.h"

#include <algorithm>

#include "engine/random/random.h"
#include "faces/model/enum_names.h"
#include "faces/model/random_pick.h"

namespace faces {
namespace {
using detail::First;
using detail::Pick;

// A null sprite is never held, even if the list itself contains a null, so an empty slot yields no
// colour.
bool Holds(const SpriteList& list, const engine::SpritePtr& sprite) {
  return sprite && std::find(list.begin(), list.end(), sprite) != list.end();
}

// The optional parts: a real number in [0, 1] above the percentage means none.
engine::SpritePtr MaybePick(float percentage, const SpriteList& list, const engine::SpritePtr& empty,
                            std::string_view what) {
  // The percentage is a fraction: at 0.25 a draw of 0.25 still picks a part and 0.26 gives none.
  // At 1 the part is always picked.
  if (engine::Random::value() > percentage) return empty;
  return Pick(list, what);
}
}  // namespace

SpriteList FacesData::GetRandomFaceSprite(Race race) const {
  const FaceData& data = First(
      faces, [&](const FaceData& d) { return d.race == race; }, fmt::format("head of skin {}", EnumName(race)));
  SpriteList pieces;
  // The order counts twice: it fixes which random number each piece gets, and PutPieces puts piece
  // i into slot i of the Head group.
  pieces.push_back(Pick(data.noses, "nose"));
  pieces.push_back(Pick(data.faces, "face shape"));
  pieces.push_back(Pick(data.ears, "ears"));
  return pieces;
}

// The first entry holding the sprite wins, so a piece shared by two skins reports the earlier one.
std::optional<FacesData::Race> FacesData::RaceOf(const engine::SpritePtr& sprite) const {
  for (const FaceData& d : faces)
    if (Holds(d.faces, sprite) || Holds(d.noses, sprite) || Holds(d.ears, sprite)) return d.race;
  return std::nullopt;
}

engine::SpritePtr EyesData::GetRandomEyeSprite(EyeColor color) const {
  const EyeData& data = First(
      eyes, [&](const EyeData& d) { return d.eyeColor == color; }, fmt::format("eyes of colour {}", EnumName(color)));
  return Pick(data.eyesAssetsSprites, "eyes");
}

std::optional<EyesData::EyeColor> EyesData::ColorOf(const engine::SpritePtr& sprite) const {
  for (const EyeData& d : eyes)
    if (Holds(d.eyesAssetsSprites, sprite)) return d.eyeColor;
  return std::nullopt;
}

// One pick selects a whole style, so pieces of different styles never mix. The returned reference
// points into hairs and is valid only while that list is unchanged.
const SpriteList& HairsData::GetRandomHairSprite(HairColor color, Person::Gender gender) const {
  const HairColorData& data = First(
      hairs, [&](const HairColorData& d) { return d.hairColor == color && d.gender == gender; },
      fmt::format("{} hair for {}", EnumName(color), EnumName(gender)));
  return Pick(data.hairTypes, "hairstyle").hairAssetsSprites;
}

std::optional<HairsData::HairColor> HairsData::ColorOf(const engine::SpritePtr& piece) const {
  std::optional<HairColor> found;
  for (const HairColorData& d : hairs)
    for (const HairData& style : d.hairTypes)
      if (Holds(style.hairAssetsSprites, piece)) {
        // The search goes on after a match to detect sharing. Two Black styles with the same piece
        // still give Black; a Black and a Blonde one give nullopt.
        if (found && *found != d.hairColor) return std::nullopt;  // a piece every colour shares
        found = d.hairColor;
      }
  return found;
}

engine::SpritePtr MouthsData::GetRandomMouthSprite(Person::Gender gender) const {
  const MouthData& data = First(
      mouths, [&](const MouthData& d) { return d.gender == gender; }, fmt::format("mouths for {}", EnumName(gender)));
  return Pick(data.mouthAssetsSprites, "mouth");
}

engine::SpritePtr MoustagesData::GetRandomMoustachesSprite(HairsData::HairColor color) const {
  // Tested before the lookup, so a colour without an entry throws only when a moustache is
  // actually due.
  if (engine::Random::value() > percentageGetMoustage) return emptyMoustageSprite;
  const MoustageData& data = First(
      moustage, [&](const MoustageData& d) { return d.hairColor == color; },
      fmt::format("moustaches of colour {}", EnumName(color)));
  return Pick(data.moustageAssetsSprites, "moustache");
}

engine::SpritePtr EyebrowsData::GetRandomEyebrowSprite() const { return Pick(eyebrows, "eyebrows"); }

engine::SpritePtr FrecklesData::GetRandomFrecklesSprite() const {
  return MaybePick(percentageGetFreckles, freckles, emptyFreckleSprite, "freckles");
}

engine::SpritePtr AccesoriesData::GetRandomAccessoriesSprite() const {
  return MaybePick(percentageGetAccessories, accessories, emptyAccessorySprite, "accessory");
}

}  // namespace faces
