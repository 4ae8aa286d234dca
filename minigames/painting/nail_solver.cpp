/*
 * Autoplay for the nail level: it makes up to three passes and drags the finger once over each
 * nail whose completed() is still false.
 */
#include "minigames/painting/nail_solver.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "minigames/painting/nail_game_manager.h"

namespace nails {

bool NailSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<NailGameManager>() != nullptr;
}

engine::Routine NailSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool) {
  co_await engine::Seconds(0.5);
  // A stroke can be lost (a press under a closing popup): go round again for
  // the nails still bare.
  for (int pass = 0; pass < kPasses; ++pass) {
    if (!level) co_return;
    // Copied because the routine waits inside the loop: the level can be destroyed meanwhile, and
    // its own list with it. The handles are tested again before each stroke.
    const std::vector<engine::Handle<DetectNailPaint>> nailsToPaint =
        level->RequireComponent<NailGameManager>().DetectNailPaints;
    for (const engine::Handle<DetectNailPaint>& nail : nailsToPaint) {
      engine::Camera* camera = engine::Camera::main();
      if (!nail || !camera || nail->completed()) continue;
      const glm::vec2 from = glm::vec2(camera->WorldToScreenPoint(nail->transform().position()));
      const float direction = nail->Direction == DetectNailPaint::DirectionNail::Up ? 1.f : -1.f;
      // The length is in screen pixels: an Up nail at y 400 is stroked to y 530.
      co_await DragFinger(finger, from, from + glm::vec2(0, direction * kStrokePixels), kStrokeFrames);
      co_await engine::Seconds(0.2);
    }
  }
}

}  // namespace nails
