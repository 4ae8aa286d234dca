/*
 * Plays the memory level by dragging with a pointer, the way a player's finger would. Play waits
 * for the full row, pairs each face with the slot it covers, waits until the row has slid away,
 * then drags the faces back one at a time. It reads the game's state but acts on it only through
 * the finger.
 */
#include "minigames/memory/memorize_solver.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/memory/memorize_it.h"

namespace minigames {
namespace {

// Must stay longer than the faces' 0.7 second slide, or a drag could start from a place the face
// is leaving.
constexpr double kSlideSettles = 0.9;  // seconds after the row goes: the faces are still
constexpr int kDragFrames = 18;
constexpr int kHoldFrames = 4;
constexpr int kRounds = 3;  // over the slot, so its trigger reports the face

// Handles rather than pointers, because the level may be destroyed during the waits between noting
// a pair and using it.
struct Remembered {
  engine::Handle<engine::GameObject> face;
  engine::Handle<MemoSolution> slot;
};

// The slot a face covers while the row shows.
MemoSolution* SlotUnder(const MemorizeIt& game, const engine::GameObject& face) {
  MemoSolution* nearest = nullptr;
  float best = 0;
  for (MemoSolution* slot : game.Solutions) {
    // Faces and slots share their x positions in the shown row, so the right slot is at a distance
    // of about 0.
    const float d = std::abs(slot->transform().position().x - face.transform().position().x);
    if (!nearest || d < best) {
      nearest = slot;
      best = d;
    }
  }
  return nearest;
}

glm::vec2 Screen(glm::vec3 at) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)); }

engine::Routine DragAndHold(BotFinger& finger, glm::vec2 from, glm::vec2 to) {
  finger.Press(from);
  co_await engine::NextFrame();
  for (int i = 1; i <= kDragFrames; ++i) {
    finger.Move(from + (to - from) * (static_cast<float>(i) / kDragFrames));
    co_await engine::NextFrame();
  }
  for (int i = 0; i < kHoldFrames; ++i) {
    finger.Move(to);
    co_await engine::NextFrame();
  }
  finger.Release(to);
  co_await engine::NextFrame();
}

}  // namespace

bool MemorizeSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<MemorizeIt>() != nullptr;
}

engine::Routine MemorizeSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  // Named waits: g++ 12 destroys a lambda temporary inside co_await twice.
  engine::WaitAwaiter facesShown = engine::Until([level] {
    const MemorizeIt* game = level ? level->GetComponent<MemorizeIt>() : nullptr;
    return !game || (game->initialized() && game->faces().size() == game->currentData().Faces.size());
  });
  co_await facesShown;
  if (!level) co_return;
  std::vector<Remembered> row;
  {
    const MemorizeIt& game = *level->GetComponent<MemorizeIt>();
    for (engine::GameObject* face : game.faces())
      if (MemoSolution* slot = SlotUnder(game, *face)) row.push_back({face->handle(), slot->handle<MemoSolution>()});
  }
  // Both faces still land in a slot, so the row fills and gets judged; leaving one out would
  // decide nothing.
  if (loseOnPurpose && row.size() >= 2) std::swap(row[0].slot, row[1].slot);
  engine::WaitAwaiter rowGone =
      engine::Until([level] { return !level || level->GetComponent<MemorizeIt>()->started(); });
  co_await rowGone;
  co_await engine::Seconds(kSlideSettles);
  // A drag a popup swallowed leaves its face at home: the bot looks again.
  for (int round = 0; round < kRounds; ++round) {
    for (const Remembered& r : row) {
      // The level may have ended during a wait, and Screen needs a camera, so all of this is
      // tested again before every drag.
      if (!level || !engine::Camera::main() || level->GetComponent<MemorizeIt>()->decided()) co_return;
      // Faces already in place are skipped, so later rounds repeat only the drags that did not
      // take.
      if (!r.face || !r.slot || r.slot->face == r.face->GetComponent<DragFace>()) continue;
      co_await DragAndHold(finger, Screen(r.face->transform().position()), Screen(r.slot->transform().position()));
      co_await engine::Seconds(0.15);
    }
  }
}

}  // namespace minigames
