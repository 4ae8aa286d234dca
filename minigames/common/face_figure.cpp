/*
 * Loads the face catalogue on demand, draws a random person from it and stacks that person's parts
 * as sprites. Catalogue keeps the loaded catalogue in a static that the other functions share, so
 * preloading is just an early call to it. The short BuildFaceFigure draws a person and hands it to
 * the long one, which needs no catalogue itself.
 */
#include "minigames/common/face_figure.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/face_slots.h"
#include "game/art/game_art.h"

namespace minigames {
namespace {

// The face drawings are made on one square canvas and rasterised at this size.
constexpr float kFaceArtSize = 3.0f;

const faces::FaceCatalogue* Catalogue() {
  static std::shared_ptr<const faces::FaceCatalogue> catalogue;
  static const engine::SpriteLibrary* loadedFor = nullptr;
  if (!art::Installed()) return nullptr;
  // The cache belongs to one sprite library; a library at another address makes the catalogue load
  // again and replaces the old one, so pointers returned earlier must not be kept across that
  // change.
  if (catalogue && loadedFor == &art::Sprites()) return catalogue.get();
  engine::SpriteRequest shape;
  shape.units = engine::SpriteRequest::Units::World;
  shape.size = {kFaceArtSize, kFaceArtSize};
  faces::LibrarySprites source(art::Sprites(), shape);
  try {
    catalogue = std::make_shared<const faces::FaceCatalogue>(faces::FaceCatalogue::Load(art::ContentDir(), source));
    loadedFor = &art::Sprites();
  } catch (const std::exception& e) {
    engine::Log::Errorf("mini-game faces: {}", e.what());
    // With nothing cached, the next call tries the load again.
    catalogue.reset();
  }
  return catalogue.get();
}

}  // namespace

faces::Person DrawPerson() {
  const faces::FaceCatalogue* catalogue = Catalogue();
  // Returns before touching the random generator, so a run without a catalogue uses up no random
  // numbers here.
  if (!catalogue) return faces::Person();
  faces::Person person(engine::Random::Range(0, 2) == 0 ? faces::Person::Gender::Male : faces::Person::Gender::Female);
  catalogue->Generator().RandomAll(person);
  return person;
}

engine::GameObject* BuildFaceFigure(engine::Transform& parent, float size, int sortingOrder,
                                    const faces::Person& person) {
  engine::GameObject* face = engine::GameObject::Create("Face", &parent);
  // The parts are made 3 units wide, so a size of 1.5 scales the whole face by 0.5.
  const float scale = size / kFaceArtSize;
  face->transform().SetLocalScale({scale, scale, 1});
  for (int slot = 0; slot < faces::Person::kSlotCount; ++slot) {
    const engine::SpritePtr& sprite = person.bodyParts[static_cast<std::size_t>(slot)];
    if (!sprite) continue;
    engine::GameObject* part = engine::GameObject::Create(fmt::format("Part {}", slot), &face->transform());
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    // Slot orders are added to the caller's, so the face's layers shift together.
    renderer->sortingOrder = sortingOrder + faces::SlotSortingOrder(slot);
  }
  return face;
}

engine::GameObject* BuildFaceFigure(engine::Transform& parent, float size, int sortingOrder) {
  return BuildFaceFigure(parent, size, sortingOrder, DrawPerson());
}

const faces::FaceCatalogue* FaceFigureCatalogue() { return Catalogue(); }

void PreloadFaceFigures() { Catalogue(); }

}  // namespace minigames
