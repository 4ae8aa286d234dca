#pragma once
// The autoplay bot plays levels like a player: through taps and drags at
// screen points, never by calling the level's code. Each level type teaches
// the bot how to play it by registering a solver.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"

// A finger on the screen. Screen points are pixels from the bottom-left, as
// engine::Input reports them (engine::Camera::WorldToScreenPoint gives them).
// Each call reaches the game at the start of the next frame.
class BotFinger {
 public:
  virtual ~BotFinger() = default;
  virtual void Press(glm::vec2 screen) = 0;
  virtual void Move(glm::vec2 screen) = 0;
  virtual void Release(glm::vec2 screen) = 0;
};

class LevelSolver {
 public:
  virtual ~LevelSolver() = default;
  // True when this solver knows how to play the sub-level rooted at `level`.
  virtual bool Handles(const engine::GameObject& level) const = 0;
  // Plays the sub-level to a win, or to a loss when loseOnPurpose, through
  // the finger. Runs as a routine on the world (co_await waits between moves);
  // it ends when it has done its part: the level reports the result itself.
  virtual engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) = 0;
};

// Drags along a straight line over `frames` frames (a helper for solvers).
engine::Routine DragFinger(BotFinger& finger, glm::vec2 from, glm::vec2 to, int frames);
// Press and release one frame apart.
engine::Routine TapFinger(BotFinger& finger, glm::vec2 at);

class LevelSolvers {
 public:
  static void Register(std::unique_ptr<LevelSolver> solver);
  static LevelSolver* For(const engine::GameObject& level);
  static void Clear();
};
