/*
 * Owns the registered solvers in one process-wide list and turns drags and taps into finger calls
 * spaced over frames.
 */
#include "game/seam/level_solver.h"

#include <algorithm>

namespace {
std::vector<std::unique_ptr<LevelSolver>>& Solvers() {
  static std::vector<std::unique_ptr<LevelSolver>> solvers;
  return solvers;
}
}  // namespace

void LevelSolvers::Register(std::unique_ptr<LevelSolver> solver) { Solvers().push_back(std::move(solver)); }

// The earliest registered match wins. The list keeps ownership, so the pointer dangles after
// Clear.
LevelSolver* LevelSolvers::For(const engine::GameObject& level) {
  for (auto& s : Solvers())
    if (s->Handles(level)) return s.get();
  return nullptr;
}

void LevelSolvers::Clear() { Solvers().clear(); }

// The finger is held by reference across frames and must outlive the routine.
engine::Routine DragFinger(BotFinger& finger, glm::vec2 from, glm::vec2 to, int frames) {
  finger.Press(from);
  co_await engine::NextFrame();
  // Zero or negative frames still give one move. With 4 frames from x = 0 to 100 the moves go to
  // 25, 50, 75 and 100.
  const int steps = std::max(1, frames);
  for (int i = 1; i <= steps; ++i) {
    finger.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    co_await engine::NextFrame();
  }
  finger.Release(to);
  co_await engine::NextFrame();
}

engine::Routine TapFinger(BotFinger& finger, glm::vec2 at) {
  finger.Press(at);
  co_await engine::NextFrame();
  finger.Release(at);
  co_await engine::NextFrame();
}
