/*
 * Plays the level as a coroutine that presses, moves and releases a finger once for each item,
 * using the slots the builder stored in item order. The level can disappear during any wait, so
 * each pass looks up the manager and item afresh, and the drag itself works on copied positions.
 */
#include "minigames/packing/suitcase_solver.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/packing/suitcase_item.h"
#include "minigames/packing/suitcase_level_builder.h"
#include "minigames/packing/suitcase_manager.h"

namespace minigames {
namespace {

constexpr float kStepPerFrame = 0.25f;  // world units the finger moves a frame
constexpr int kHoldFrames = 4;          // at least two fixed steps at rest before the release

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace

bool SuitcaseSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<SuitcaseManager>() != nullptr && level.GetComponent<SuitcaseSlots>() != nullptr;
}

engine::Routine SuitcaseSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*lose*/) {
  co_await engine::Seconds(0.4);
  if (!level) co_return;
  // A copy, because the component holding the slots may be gone after a later wait.
  const std::vector<glm::vec2> slots = level->GetComponent<SuitcaseSlots>()->slots;
  const engine::Transform* suitcase = level->transform().Find("Suitcase");
  if (!suitcase) co_return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Checking the handle here also guards `suitcase`, a raw pointer into the same level that is
    // used further down.
    const SuitcaseManager* manager = level ? level->GetComponent<SuitcaseManager>() : nullptr;
    if (!manager || manager->Won() || i >= manager->Items().size()) co_return;
    const SuitcaseItem* item = manager->Items()[i].get();
    if (!item) continue;
    const glm::vec3 from = item->transform().position();
    const glm::vec3 to = suitcase->position() + glm::vec3(slots[i], 0);
    finger.Press(ScreenPoint(from));
    co_await engine::NextFrame();
    // A drag of 5 units takes 5 / 0.25 = 20 frames; a very short one still takes two. The last
    // step has f equal to frames, so the finger ends exactly on the slot.
    const int frames = std::max(2, static_cast<int>(glm::distance(from, to) / kStepPerFrame));
    for (int f = 1; f <= frames; ++f) {
      finger.Move(ScreenPoint(from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames))));
      co_await engine::NextFrame();
    }
    for (int f = 0; f < kHoldFrames; ++f) co_await engine::NextFrame();
    finger.Release(ScreenPoint(to));
    co_await engine::Seconds(0.15);
  }
}

}  // namespace minigames
