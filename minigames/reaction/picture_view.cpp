/*
 * Shows a numbered picture by handing its sprites to one stack of part renderers, and draws the
 * sets of people that serve as pictures.
 */
#include "minigames/reaction/picture_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "faces/model/face_slots.h"
#include "minigames/common/face_figure.h"

namespace minigames {
namespace {

constexpr int kDrawsPerPicture = 24;
// The catalogue's face drawings are all made on one square canvas this many
// units across (as the mini-games' face figures load them).
constexpr float kFaceArtSize = 3.0f;

}  // namespace

void PictureView::BuildParts() {
  engine::GameObject* face = engine::GameObject::Create("Face", &transform());
  // The parts keep the size of their art and the parent scales them together: a size of 2.4 gives
  // 2.4 / 3 = 0.8.
  const float scale = size / kFaceArtSize;
  face->transform().SetLocalScale({scale, scale, 1});
  for (int slot = 0; slot < faces::Person::kSlotCount; ++slot) {
    engine::GameObject* part = engine::GameObject::Create(fmt::format("Part {}", slot), &face->transform());
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder + faces::SlotSortingOrder(slot);
    parts_.push_back(renderer);
  }
}

void PictureView::Show(int picture) {
  // Nothing is shown at first, so a first Show(-1) returns here without making the parts.
  if (picture == shown_) return;
  if (parts_.empty()) BuildParts();
  const bool known = picture >= 0 && picture < static_cast<int>(pictures.size());
  // Numbers out of range are all stored as -1, so shown() is either a valid index or -1.
  shown_ = known ? picture : -1;
  for (std::size_t slot = 0; slot < parts_.size(); ++slot)
    parts_[slot]->sprite = known ? pictures[static_cast<std::size_t>(picture)].bodyParts[slot] : nullptr;
}

std::vector<faces::Person> DrawPictures(int count) {
  std::vector<faces::Person> drawn;
  for (int i = 0; i < count; ++i) {
    faces::Person person = DrawPerson();
    // The draw above counts as the first try. After 24 draws a repeat is accepted, so asking for
    // more faces than the catalogue can tell apart still ends.
    for (int tries = 1; tries < kDrawsPerPicture; ++tries) {
      const bool seen = std::any_of(drawn.begin(), drawn.end(),
                                    [&](const faces::Person& other) { return other.SameSprites(person); });
      if (!seen) break;
      person = DrawPerson();
    }
    drawn.push_back(person);
  }
  return drawn;
}

}  // namespace minigames
