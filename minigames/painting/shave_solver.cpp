/*
 * Plays a shaving level with a simulated finger. It finds the beard's collider, lays a path of
 * columns inside its bounds, presses at the first point and then moves one point per frame until
 * Shave reports the win or the ticks run out.
 */
#include "minigames/painting/shave_solver.h"

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "minigames/painting/painting_solver.h"
#include "minigames/painting/shave.h"

namespace painting {
namespace {

const engine::Collider* BeardIn(engine::GameObject& level) {
  for (engine::BoxCollider* box : level.GetComponentsInChildren<engine::BoxCollider>())
    if (box->gameObject().layer() == Shave::kBeardLayer) return box;
  return nullptr;
}

glm::vec2 ToScreen(glm::vec2 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint({world, 0})) : world;
}

// Columns instead of rows: the serpentine turned on its side.
std::vector<glm::vec2> Columns(glm::vec2 lo, glm::vec2 hi) {
  std::vector<glm::vec2> points;
  // x and y are swapped going in and swapped back coming out, which turns the rows into columns.
  for (glm::vec2 p : Serpentine({lo.y, lo.x}, {hi.y, hi.x}, ShaveSolver::kColumnSpacing, ShaveSolver::kStep))
    points.emplace_back(p.y, p.x);
  return points;
}

}  // namespace

bool ShaveSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<ShaveLevel>() != nullptr; }

engine::Routine ShaveSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool) {
  // Shaving has no way to lose.
  co_await engine::Seconds(0.3);
  // The level can go away during a wait, so the handle is tested again after it. The raw beard
  // pointer is used only before the next wait.
  if (!level) co_return;
  const engine::Collider* beard = BeardIn(*level);
  if (!beard) co_return;
  glm::vec3 min, max;
  beard->WorldBounds(min, max);
  const glm::vec2 inset{0.25f, 0.25f};
  const std::vector<glm::vec2> path = Columns(glm::vec2(min) + inset, glm::vec2(max) - inset);
  finger.Press(ToScreen(path.front()));
  co_await engine::NextFrame();
  for (int tick = 0; tick < kMaxTicks; ++tick) {
    if (!level || !Shave::Instance.get() || Shave::Instance->Win) break;
    // The path repeats until the win: with 30 points, tick 30 is back at point 0.
    finger.Move(ToScreen(path[static_cast<std::size_t>(tick) % path.size()]));
    co_await engine::NextFrame();
  }
  // Reached however the loop ends, so the finger is not left pressed.
  finger.Release(ToScreen(path.front()));
  co_await engine::NextFrame();
}

}  // namespace painting
