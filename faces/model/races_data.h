#pragma once
// Fantasy races: an overlay drawn on top of a face (elf ears, fairy wings...).
// Not the skin colour of the head, which is FacesData::Race.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"
#include "faces/model/art_ref.h"
#include "faces/model/part_data.h"

namespace faces {

// What the on-screen face copies to show one race: the overlay drawing.
// Elf ears are painted in the wearer's skin, so that overlay exists once per
// skin colour; the others are one sprite for everybody.
struct RaceTemplate {
  ArtRef art;  // colour set Skin when recoloured (colour name left empty)
  bool skinRecoloured = false;
  engine::SpritePtr sprite;                                  // when not recoloured
  std::array<engine::SpritePtr, kSkinColourCount> bySkin{};  // when recoloured

  const engine::SpritePtr& SpriteFor(FacesData::Race skin) const;
};

struct RacesData {
  enum class Races : std::int32_t { Elf = 0, Fairy, SuperHero, Vampire, Wizard, Zombie, None };
  struct RaceData {
    Races race = Races::None;
    RaceTemplate raceTemplate;
  };
  std::vector<RaceData> raceData;

  // Elf..Zombie, one integer draw over [0, 6); never None.
  static Races GetRandomRace();
  // Throws std::invalid_argument for a race without an entry (None has none).
  const RaceTemplate& GetRaceTemplate(Races race) const;
};

inline constexpr int kFantasyRaceCount = 6;  // Elf..Zombie

}  // namespace faces
