#pragma once
// A guess puzzle in a headless world: a portrait camera like the game's, a
// level flow that records the result, a finger at world points, and the
// bot's finger fed through the same input.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "game/seam/level_result.h"
#include "game/seam/level_solver.h"

namespace guess_test {

std::filesystem::path ContentDir();

// Every shipped template record made by `builder`, with its file name.
std::vector<std::pair<std::string, nlohmann::json>> ShippedTemplates(const std::string& builder);

// Counts the level's reports, and says the level is over after the first.
class RecordingFlow : public LevelFlow {
 public:
  RecordingFlow() {
    Provide([this] { return this; });
  }
  ~RecordingFlow() override { ResetLevelFlowForTests(); }

  int wins = 0, losses = 0;
  bool multiLevel = false;

  void Win() override { ++wins; }
  void Lose() override { ++losses; }
  bool IsOver() const override { return wins + losses > 0; }
  engine::GameObject* CurrentLevel() const override { return nullptr; }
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

class GuessWorld : public ::testing::Test {
 public:
  GuessWorld();
  ~GuessWorld() override;

  // Builds a level with a registered builder's function and runs one frame.
  template <typename Build>
  engine::GameObject* Load(Build build) {
    if (level) world.DestroyImmediate(level);
    level = world.Instantiate([&](engine::Transform* parent) { return build(parent); });
    Frame();
    return level;
  }
  // Runs the solver on the loaded level until it reports or gives up.
  void Solve(LevelSolver& solver, bool lose, int maxFrames = 900);

  glm::vec2 Screen(glm::vec3 world) const;
  void Frame();
  void Frames(int n);
  void Press(glm::vec3 at);
  void MoveTo(glm::vec3 at);
  void Release(glm::vec3 at);
  void Drag(glm::vec3 from, glm::vec3 to);

  std::unique_ptr<engine::PersistentStore> store;
  engine::World world;
  engine::Camera* camera = nullptr;
  engine::GameObject* level = nullptr;
  std::unique_ptr<RecordingFlow> flow = std::make_unique<RecordingFlow>();
};

}  // namespace guess_test
