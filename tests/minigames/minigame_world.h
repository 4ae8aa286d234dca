#pragma once
// A mini-game level in a headless world: a portrait camera like the game's
// (20 units high), an in-memory store, a level flow that counts the results
// it is given, and a finger that presses, moves and releases at world points.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "game/seam/level_result.h"
#include "game/seam/level_solver.h"

namespace minigames_test {

std::filesystem::path ContentDir();

// Ends the level on the first result, as the game's flow does, and counts
// every call (a level must report once).
class CountingFlow : public LevelFlow {
 public:
  CountingFlow();
  ~CountingFlow() override;
  int wins = 0;
  int losses = 0;
  bool over = false;
  engine::GameObject* current = nullptr;

  void Win() override;
  void Lose() override;
  bool IsOver() const override { return over; }
  engine::GameObject* CurrentLevel() const override { return current; }
  bool IsMultiLevelOn() const override { return false; }
  bool IsRestartOff() const override { return false; }
  int LevelIndex() const override { return 0; }
  int LevelsLost() const override { return 0; }
  int WrappedLevel() const override { return 0; }
  void RestartLevel() override {}
  void SkipLevel() override {}
  void LoadAgainLevel() override {}
  void GoToSagaMap() override {}
};

// Feeds the bot's presses to the world's input at the start of each frame.
class QueuedFinger : public BotFinger {
 public:
  void Press(glm::vec2 at) override { queue_.push_back({Kind::Press, at}); }
  void Move(glm::vec2 at) override { queue_.push_back({Kind::Move, at}); }
  void Release(glm::vec2 at) override { queue_.push_back({Kind::Release, at}); }
  void Feed(engine::Input& input);

 private:
  enum class Kind { Press, Move, Release };
  std::deque<std::pair<Kind, glm::vec2>> queue_;
};

class MiniGameWorld : public ::testing::Test {
 public:
  MiniGameWorld();
  ~MiniGameWorld() override;

  glm::vec2 Screen(glm::vec3 world) const;
  void Frame();
  void Frames(int n);
  void Press(glm::vec3 at);
  void MoveTo(glm::vec3 at);
  void Release(glm::vec3 at);
  // Plays the solver through the finger until the flow has a result or the
  // frames run out; returns the frames used.
  int PlaySolver(LevelSolver& solver, engine::GameObject& level, bool lose, int maxFrames);

  std::unique_ptr<engine::PersistentStore> store;
  engine::World world;
  engine::Camera* camera = nullptr;
  std::unique_ptr<CountingFlow> flow;
};

}  // namespace minigames_test
