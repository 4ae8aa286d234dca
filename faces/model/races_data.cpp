/*
 * Finds the overlay of a fantasy race and picks its sprite for the wearer's skin.
 */
#include "faces/model/races_data.h"

#include "engine/random/random.h"
#include "faces/model/enum_names.h"
#include "faces/model/random_pick.h"

namespace faces {

const engine::SpritePtr& RaceTemplate::SpriteFor(FacesData::Race skin) const {
  // The skin's enum value is the array index, 0 to 7; at() throws std::out_of_range beyond that.
  return skinRecoloured ? bySkin.at(static_cast<std::size_t>(skin)) : sprite;
}

RacesData::Races RacesData::GetRandomRace() { return static_cast<Races>(engine::Random::Range(0, kFantasyRaceCount)); }

const RaceTemplate& RacesData::GetRaceTemplate(Races race) const {
  return detail::First(
             raceData, [&](const RaceData& d) { return d.race == race; },
             fmt::format("overlay for race {}", EnumName(race)))
      .raceTemplate;
}

}  // namespace faces
