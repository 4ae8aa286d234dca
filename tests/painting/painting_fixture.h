#pragma once
// A painting level in a headless world: a portrait camera like the game's,
// a stand-in level flow that counts wins, the game's sprite library, and a
// finger that presses, moves and releases at world points.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "game/seam/level_result.h"
#include "game/seam/level_solver.h"

namespace painting_test {

// The flow of a gameplay scene, reduced to what a level may ask of it.
class CountingFlow : public LevelFlow {
 public:
  CountingFlow();
  ~CountingFlow() override;
  int wins = 0;
  bool over = false;
  void Win() override { ++wins; }
  void Lose() override {}
  bool IsOver() const override { return over; }
  engine::GameObject* CurrentLevel() const override { return nullptr; }
  bool IsMultiLevelOn() const override { return true; }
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

class PaintingWorld : public ::testing::Test {
 public:
  PaintingWorld();
  ~PaintingWorld() override;

  void Frame();
  void Frames(int n);
  void Press(glm::vec3 at);
  void Hold();  // one more frame with the pointer held where it is
  void MoveTo(glm::vec3 at);
  void Release(glm::vec3 at);
  glm::vec2 Screen(glm::vec3 at) const;

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites;
  engine::World world;
  engine::Camera* camera = nullptr;
  std::unique_ptr<CountingFlow> flow;
};

}  // namespace painting_test
