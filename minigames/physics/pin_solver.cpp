/*
 * Plays a pin level as a coroutine: for each pin in the chosen order it flicks from the ring along
 * the pull direction, then waits for the faces to slow down. The level may be destroyed or decided
 * during a wait, so its handle and outcome are checked again before the next pin.
 */
#include "minigames/physics/pin_solver.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody2d.h"
#include "minigames/physics/pin.h"
#include "minigames/physics/pin_level_builder.h"
#include "minigames/physics/pull_the_pin_manager.h"

namespace minigames {
namespace {

constexpr float kFlickPixels = 24;  // each step of the flick, along the pin
constexpr int kFlickSteps = 5;
constexpr double kLeastSettle = 0.9;  // seconds after a pull before the next
constexpr double kMostSettle = 4.0;
constexpr float kSettledSpeed = 0.25f;  // world units per second

// Counts dynamic bodies only, so a pin still sliding out does not prolong the wait.
bool StillMoving(const engine::GameObject& level) {
  for (const auto* body : level.GetComponentsInChildren<engine::Rigidbody2D>())
    if (body->bodyType() == engine::RigidbodyType2D::Dynamic && glm::length(body->linearVelocity()) > kSettledSpeed)
      return true;
  return false;
}

bool Decided(const engine::GameObject& level) {
  const auto* manager = level.GetComponent<PullThePinManager>();
  // A level without a manager counts as decided, which stops the bot before it reads the pins.
  return !manager || manager->Won() || manager->Lost();
}

}  // namespace

bool PinSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<PullThePinManager>() != nullptr;
}

engine::Routine PinSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  co_await engine::Seconds(0.6);
  if (!level) co_return;
  const PinPlan* plan = level->GetComponent<PinPlan>();
  if (!plan) co_return;
  // A copy, since the plan may go away with the level while the loop is suspended.
  const std::vector<int> order = loseOnPurpose ? plan->blunder : plan->solution;
  for (const int index : order) {
    if (!level || Decided(*level)) co_return;
    const auto& pins = level->GetComponent<PullThePinManager>()->Pins;
    engine::Camera* camera = engine::Camera::main();
    if (index >= static_cast<int>(pins.size()) || !camera) co_return;
    const Pin* pin = pins[static_cast<std::size_t>(index)];
    if (pin->Used()) continue;
    const glm::vec2 from = glm::vec2(camera->WorldToScreenPoint(pin->GripPosition()));
    // 24 * 5 = 120 pixels straight along the pull, far above the one pixel a flick step needs.
    const glm::vec2 to = from + pin->PullDirection() * (kFlickPixels * kFlickSteps);
    co_await DragFinger(finger, from, to, kFlickSteps);
    co_await engine::Seconds(kLeastSettle);
    // Polls every 0.1 seconds and gives up at about 4, so restless faces cannot stall the bot.
    for (double waited = kLeastSettle; waited < kMostSettle && level && StillMoving(*level); waited += 0.1)
      co_await engine::Seconds(0.1);
  }
}

}  // namespace minigames
