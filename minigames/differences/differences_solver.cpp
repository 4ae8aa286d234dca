/*
 * Plays the level for the bot: after a first look it taps one unfound spot at a time, pausing
 * between finds, until the game is won or no spot is left.
 */
#include "minigames/differences/differences_solver.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/differences/find_the_differences.h"

namespace minigames {
namespace {

constexpr double kLookAtThePictures = 0.8;
constexpr double kBetweenFinds = 0.55;

// The first spot not yet found, and the picture to tap it on.
Difference* NextSpot(const FindTheDifferences& game, int& picture) {
  // Asks only picture 1's spots what is still unfound, so it relies on a find on picture 2 marking
  // its twin too.
  const auto& spots = game.Spots(1);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (!spots[i] || spots[i]->Found()) continue;
    // Even indices are tapped on picture 1 and odd ones on picture 2. The same index gives the
    // twin.
    picture = i % 2 == 0 ? 1 : 2;
    return game.Spots(picture)[i].get();
  }
  return nullptr;
}

}  // namespace

bool DifferencesSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<FindTheDifferences>() != nullptr;
}

engine::Routine DifferencesSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                        bool /*loseOnPurpose*/) {
  co_await engine::Seconds(kLookAtThePictures);
  // The level may go away during the waits, so the handle is tested and the component and camera
  // fetched again each round.
  while (level) {
    const FindTheDifferences* game = level->GetComponent<FindTheDifferences>();
    engine::Camera* camera = engine::Camera::main();
    int picture = 1;
    Difference* spot = game && !game->Won() ? NextSpot(*game, picture) : nullptr;
    if (!spot || !camera) co_return;
    co_await TapFinger(finger, glm::vec2(camera->WorldToScreenPoint(spot->transform().position())));
    co_await engine::Seconds(kBetweenFinds);
  }
}

}  // namespace minigames
