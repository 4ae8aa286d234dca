#pragma once
// The part catalogue: one data asset per part kind, each with the draw that
// picks a part of that kind at random (engine::Random; an integer draw over
// [0, count) per pick). Lookups take the first matching entry; a missing
// entry throws std::invalid_argument and a pick from an empty list throws
// std::out_of_range: both are authoring faults the catalogue loader rejects
// before play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "faces/model/person.h"

namespace faces {

using SpriteList = std::vector<engine::SpritePtr>;

struct FacesData {
  // The skin colour of a head (not a fantasy race: see races_data.h).
  enum class Race : std::int32_t { Blue = 0, Pink, Purple, Green, DarkBlue, Turquoise, Violet, Yellow };
  struct FaceData {
    Race race = Race::Blue;
    SpriteList faces;
    SpriteList noses;
    SpriteList ears;
  };
  std::vector<FaceData> faces;

  // Always three sprites: nose, face, ears (three independent picks, in that order).
  SpriteList GetRandomFaceSprite(Race race) const;
  // The skin colour whose head lists hold this sprite (nose, face or ears).
  std::optional<Race> RaceOf(const engine::SpritePtr& sprite) const;
};

struct EyesData {
  enum class EyeColor : std::int32_t { Blue = 0, Brown, Green, LightBrown, LightBlue };
  struct EyeData {
    EyeColor eyeColor = EyeColor::Blue;
    std::vector<std::string> eyesAssetsName;  // for the authors
    SpriteList eyesAssetsSprites;
  };
  std::vector<EyeData> eyes;

  engine::SpritePtr GetRandomEyeSprite(EyeColor color) const;
  std::optional<EyeColor> ColorOf(const engine::SpritePtr& sprite) const;
};

struct HairsData {
  enum class HairColor : std::int32_t { Black = 0, Blonde, Blue, Brown, Green, Orange, Pink, Purple };
  struct HairData {
    std::vector<std::string> hairAssetsName;  // for the authors
    SpriteList hairAssetsSprites;             // the pieces of one hairstyle, in slot-group order
  };
  struct HairColorData {
    HairColor hairColor = HairColor::Black;
    Person::Gender gender = Person::Gender::Male;
    std::vector<HairData> hairTypes;
  };
  std::vector<HairColorData> hairs;

  // The catalogue's own piece list of one hairstyle (not a copy).
  const SpriteList& GetRandomHairSprite(HairColor color, Person::Gender gender) const;
  // The colour of the hairstyles holding this piece; nullopt when none holds
  // it or it is shared by several colours (an invisible back piece).
  std::optional<HairColor> ColorOf(const engine::SpritePtr& piece) const;
};

struct MouthsData {
  struct MouthData {
    Person::Gender gender = Person::Gender::Male;
    std::vector<std::string> mouthAssetsName;
    SpriteList mouthAssetsSprites;
  };
  std::vector<MouthData> mouths;

  engine::SpritePtr GetRandomMouthSprite(Person::Gender gender) const;
};

struct MoustagesData {
  struct MoustageData {
    HairsData::HairColor hairColor = HairsData::HairColor::Black;
    std::vector<std::string> moustageAssetsName;
    SpriteList moustageAssetsSprites;
  };
  float percentageGetMoustage = 0.4f;
  std::vector<MoustageData> moustage;
  engine::SpritePtr emptyMoustageSprite;  // a real, invisible sprite

  // Draws a real number in [0, 1] first; above the percentage gives the empty
  // sprite with no further draw.
  engine::SpritePtr GetRandomMoustachesSprite(HairsData::HairColor color) const;
};

struct EyebrowsData {
  SpriteList eyebrows;
  engine::SpritePtr GetRandomEyebrowSprite() const;
};

struct FrecklesData {
  float percentageGetFreckles = 0.25f;
  SpriteList freckles;
  engine::SpritePtr emptyFreckleSprite;
  engine::SpritePtr GetRandomFrecklesSprite() const;  // as the moustache draw
};

struct AccesoriesData {
  float percentageGetAccessories = 0.25f;
  SpriteList accessories;
  engine::SpritePtr emptyAccessorySprite;
  engine::SpritePtr GetRandomAccessoriesSprite() const;  // as the moustache draw
};

// How many values each colour enumeration has.
inline constexpr int kSkinColourCount = 8;
inline constexpr int kEyeColourCount = 5;
inline constexpr int kHairColourCount = 8;

}  // namespace faces
