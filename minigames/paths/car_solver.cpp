/*
 * Plays a car level for the bot by dragging a simulated finger, so the game receives it as
 * ordinary input. Play turns the level into a list of world points, either the authored route or a
 * line into a wall, and walks the finger along it frame by frame. Points are converted to screen
 * space at each step, through whichever camera is main at that moment. The coroutine holds a
 * handle to the level, not a pointer, because the level may be gone after any wait.
 */
#include "minigames/paths/car_solver.h"

#include <limits>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/physics2d/colliders2d.h"
#include "minigames/paths/car_draw_path.h"
#include "minigames/paths/car_level_builder.h"
#include "minigames/paths/level_markers.h"

namespace minigames {
namespace {

// A finger moves about this far a frame: slow enough that the car's trigger
// meets every wall it would cross.
constexpr float kStepPerFrame = 0.12f;

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

// Route points in the world, starting on the car.
std::vector<glm::vec3> WorldRoute(const engine::GameObject& level, const CarRoute& route) {
  const engine::Transform* play = level.transform().Find("Play");
  const engine::Transform* car = play ? play->Find("Car") : nullptr;
  if (!play || !car) return {};
  std::vector<glm::vec3> points{car->position()};
  // Route points are offsets from Play's position: with Play at (0, 1), the point (3, 2) becomes
  // (3, 3) in the world.
  for (glm::vec2 p : route.points) points.push_back(play->position() + glm::vec3(p, 0));
  return points;
}

// From the car straight to the middle of the nearest authored wall.
std::vector<glm::vec3> IntoAWall(const engine::GameObject& level) {
  const engine::Transform* play = level.transform().Find("Play");
  const engine::Transform* car = play ? play->Find("Car") : nullptr;
  const engine::Transform* walls = play ? play->Find("Walls") : nullptr;
  if (!car || !walls) return {};
  // With no walls under Walls this stays the car's own position, and the finger then presses and
  // releases on the spot.
  glm::vec3 nearest = car->position();
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < walls->childCount(); ++i) {
    const glm::vec3 at = walls->GetChild(i)->position();
    if (const float d = glm::distance(at, car->position()); d < best) {
      best = d;
      nearest = at;
    }
  }
  return {car->position(), nearest};
}

}  // namespace

// Play dereferences this component without a check, so it relies on a level that passed here.
bool CarSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<CarRoute>() != nullptr; }

engine::Routine CarSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  co_await engine::Seconds(0.4);
  if (!level) co_return;
  const std::vector<glm::vec3> points =
      loseOnPurpose ? IntoAWall(*level) : WorldRoute(*level, *level->GetComponent<CarRoute>());
  if (points.size() < 2) co_return;
  finger.Press(ScreenPoint(points[0]));
  co_await engine::NextFrame();
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Rounding down makes a step slightly longer than kStepPerFrame: a leg of 1.0 gives 8 frames
    // of 0.125. The minimum of 1 covers legs shorter than one step and avoids dividing by zero
    // below.
    const int frames = std::max(1, static_cast<int>(glm::distance(points[i - 1], points[i]) / kStepPerFrame));
    for (int f = 1; f <= frames; ++f) {
      if (!level) co_return;
      const float t = static_cast<float>(f) / static_cast<float>(frames);
      finger.Move(ScreenPoint(points[i - 1] + (points[i] - points[i - 1]) * t));
      co_await engine::NextFrame();
    }
  }
  finger.Release(ScreenPoint(points.back()));
  co_await engine::NextFrame();
}

}  // namespace minigames
