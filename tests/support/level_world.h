#pragma once
// One level type in a headless world, as its tests see it: a portrait camera
// like the game's (20 units high), an in-memory store, a level flow that
// counts the results it is given, a finger that presses, moves and releases
// at world points, and the bot's finger fed through the same input.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "game/seam/level_result.h"
#include "game/seam/level_solver.h"

namespace level_test {

// The flow of a gameplay scene, reduced to what a level may ask of it. It
// counts every call (a level must report once) and ends the level on the
// first.
class CountingFlow : public LevelFlow {
 public:
  CountingFlow();
  ~CountingFlow() override;
  int wins = 0;
  int losses = 0;
  bool over = false;
  bool multiLevel = false;
  // False: a result leaves the level open (a flow that never moves on, for
  // what a level does with input after its own win).
  bool endsOnResult = true;
  engine::GameObject* current = nullptr;  // null: every sub-level plays

  void Win() override;
  void Lose() override;
  bool IsOver() const override { return over; }
  engine::GameObject* CurrentLevel() const override { return current; }
  bool IsMultiLevelOn() const override { return multiLevel; }
  bool IsRestartOff() const override { return false; }
  int LevelIndex() const override { return 0; }
  int LevelsLost() const override { return 0; }
  int WrappedLevel() const override { return 0; }
  void RestartLevel() override {}
  void SkipLevel() override {}
  void LoadAgainLevel() override {}
  void GoToSagaMap() override {}
};

// Each call reaches the game at the start of the next frame, as on a device.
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

class LevelWorld : public ::testing::Test {
 public:
  explicit LevelWorld(glm::ivec2 screen = {1080, 1920});
  ~LevelWorld() override;

  glm::vec2 Screen(glm::vec3 at) const;
  void Frame();
  void Frames(int n);
  void Press(glm::vec3 at);
  void Hold();  // one more frame with the pointer held where it is
  void MoveTo(glm::vec3 at);
  void Release(glm::vec3 at);
  void Drag(glm::vec3 from, glm::vec3 to);
  // Plays the solver through the finger until the flow has a result or the
  // frames run out, then lifts the finger; returns the frames used.
  int PlaySolver(LevelSolver& solver, engine::GameObject& level, bool lose, int maxFrames);

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::World world;
  engine::Camera* camera = nullptr;
  std::unique_ptr<CountingFlow> flow = std::make_unique<CountingFlow>();
};

}  // namespace level_test
