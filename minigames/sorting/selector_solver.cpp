/*
 * Plays a find-them-all level by dragging one finger over every cell. SnakeOver lists the cell
 * centres in a winding path, and Play presses at the first, moves along the rest over several
 * frames and releases, then looks at the level again and repeats if it isn't won. The path comes
 * from the grid's shape alone, so targets are found without reading any face's picture.
 */
#include "minigames/sorting/selector_solver.h"

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/sorting/selector.h"

namespace minigames {
namespace {

constexpr int kFramesPerFace = 3;
constexpr int kMostSweeps = 3;

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

// The centres of every cell, top row first, each row the other way round.
std::vector<glm::vec3> SnakeOver(const Selector& selector) {
  const glm::vec2 tile = selector.GetSize();
  std::vector<glm::vec3> path;
  for (int r = Selector::kRows - 1; r >= 0; --r)
    for (int k = 0; k < Selector::kColumns; ++k) {
      // Row 3 runs from column 5 to 0 and row 2 from 0 to 5, so each turn is a step to the next
      // cell. The positions must match those in SpawnCrowd.
      const int c = (r % 2 == 0) ? k : Selector::kColumns - 1 - k;
      const glm::vec3 local{tile.x / 2 - tile.x * Selector::kColumns / 2 + tile.x * static_cast<float>(c),
                            tile.y / 2 - tile.y * Selector::kRows / 2 + tile.y * static_cast<float>(r), 0};
      path.push_back(selector.transform().TransformPoint(local));
    }
  return path;
}

}  // namespace

bool SelectorSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponentInChildren<Selector>() != nullptr;
}

engine::Routine SelectorSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                     bool /*loseOnPurpose*/) {
  co_await engine::Seconds(0.6);
  for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
    // Looked up again for each sweep, since the level can go away during the waits.
    const Selector* selector = level ? level->GetComponentInChildren<Selector>() : nullptr;
    if (!selector || selector->Won()) co_return;
    const std::vector<glm::vec3> path = SnakeOver(*selector);
    finger.Press(ScreenPoint(path.front()));
    co_await engine::NextFrame();
    for (std::size_t i = 1; i < path.size() && level; ++i)
      for (int f = 1; f <= kFramesPerFace; ++f) {
        const glm::vec3 at = path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(f) / kFramesPerFace);
        finger.Move(ScreenPoint(at));
        co_await engine::NextFrame();
      }
    finger.Release(ScreenPoint(path.back()));
    co_await engine::Seconds(0.3);
  }
}

}  // namespace minigames
