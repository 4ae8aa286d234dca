// Fantasy-race overlays: one copy of the race's overlay per entry of Race,
// under the face's "Races" child, drawn above every part.
#include <fmt/format.h>

#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_look.h"
#include "faces/model/enum_names.h"

namespace faces {
namespace {

engine::Transform& RacesContainer(engine::Transform& face) {
  if (engine::Transform* found = face.Find(Face::kRacesName)) return *found;
  engine::GameObject* container = engine::GameObject::Create(Face::kRacesName, &face);
  container->transform().SetLocalScale({1, 1, 1});
  container->transform().SetLocalPosition({0, 0, 0});
  return container->transform();
}

}  // namespace

void Face::InstantiateRace(RacesData::Races race) {
  if (race == RacesData::Races::None) return;
  FamilyLevelGenerator* generator = GeneratorAmongAncestors();
  const RaceTemplate& overlay = generator->catalogue().resources.races.GetRaceTemplate(race);
  Race.push_back(race);
  engine::Transform& container = RacesContainer(transform());
  engine::GameObject* copy = engine::GameObject::Create(fmt::format("Race {}", EnumName(race)), &container);
  copy->transform().SetLocalPosition({0, 0, 0});
  auto* renderer = copy->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = overlay.SpriteFor(generator->SkinOf(current_person));
  renderer->sortingOrder = look::RaceOrder(container.childCount() - 1);
}

void Face::CleanOldRace() {
  // At once: an InstantiateRace in the same call must start a new container.
  if (engine::Transform* container = transform().Find(kRacesName)) world().DestroyImmediate(&container->gameObject());
  Race.clear();
}

void Face::UpdateRaceAnswer(const std::vector<RacesData::Races>& racesAnswer) {
  const std::vector<RacesData::Races> races = racesAnswer;  // may be our own list
  CleanOldRace();
  for (RacesData::Races race : races) InstantiateRace(race);
}

void Face::RandomRace(RacesData::Races race) {
  CleanOldRace();
  InstantiateRace(race);
  UpdateRaceAnswer({race});
}

void Face::MakeRace() {
  CleanOldRace();
  for (const engine::Handle<Face>& parent : parents)
    if (parent)
      for (RacesData::Races race : parent->Race) InstantiateRace(race);
}

}  // namespace faces
