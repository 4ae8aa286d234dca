#pragma once
// A guess puzzle in a headless world: a portrait camera like the game's, a
// level flow that records the result, a finger at world points, and the
// bot's finger fed through the same input.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/level_world.h"

namespace guess_test {

std::filesystem::path ContentDir();

// Every shipped template record made by `builder`, with its file name.
std::vector<std::pair<std::string, nlohmann::json>> ShippedTemplates(const std::string& builder);

using RecordingFlow = level_test::CountingFlow;
using level_test::QueuedFinger;

class GuessWorld : public level_test::LevelWorld {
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

  engine::GameObject* level = nullptr;
};

}  // namespace guess_test
