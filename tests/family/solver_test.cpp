// Every shipped family level, played headless by its autoplay solver through
// the same input path as a finger.
#include <gtest/gtest.h>

#include <deque>

#include "engine/random/random.h"
#include "faces/family/family_catalogue.h"
#include "faces/family/family_level_builder.h"
#include "faces/family/family_solver.h"
#include "tests/family/family_fixture.h"

namespace family_test {
namespace {

using faces::FamilyManager;

// Each call reaches the game at the start of the next frame, as on a device.
class QueuedFinger : public BotFinger {
 public:
  void Press(glm::vec2 at) override { queue_.push_back({Kind::Press, at}); }
  void Move(glm::vec2 at) override { queue_.push_back({Kind::Move, at}); }
  void Release(glm::vec2 at) override { queue_.push_back({Kind::Release, at}); }
  // Hands over the calls in the order they were made. Several calls queued during one frame all
  // arrive before the next tick.
  void Feed(engine::Input& input) {
    for (const auto& [kind, at] : queue_) {
      if (kind == Kind::Press) input.PointerPress(at);
      if (kind == Kind::Move) input.PointerMove(at);
      if (kind == Kind::Release) input.PointerRelease(at);
    }
    // Without this, old presses would be replayed on each later frame.
    queue_.clear();
  }

 private:
  enum class Kind { Press, Move, Release };
  std::deque<std::pair<Kind, glm::vec2>> queue_;
};

// Paths are relative to the content folder, the form the level record takes. They are sorted
// because directory iteration has no promised order, and a stable one keeps failures comparable
// between runs.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels/family"))
    if (entry.path().string().ends_with(".level.json"))
      files.push_back("levels/family/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

class SolverTest : public FamilyWorld {
 protected:
  // A level built from a record is given no catalogue argument, so the shared one is installed
  // before any test body runs.
  SolverTest() {
    faces::family_catalogue::Install(StandInCatalogue());
    faces::family_catalogue::SetContentDir(ContentDir());
  }
  // Runs before the base class takes the world down, and keeps the installed catalogue from
  // leaking into later tests.
  ~SolverTest() override { faces::family_catalogue::Reset(); }

  // Replaces the current level and lets the solver play the new one to the end it was asked for.
  FamilyManager::Result Play(const std::string& file, bool lose) {
    if (level) world.DestroyImmediate(level);
    const nlohmann::json record = {{"builder", "family"}, {"level", file}};
    level = world.Instantiate([&](engine::Transform* parent) { return faces::BuildFamilyLevel(record, parent); });
    faces::FamilySolver solver;
    EXPECT_TRUE(solver.Handles(*level));
    QueuedFinger finger;
    world.StartAsync(solver.Play(level->handle(), finger, lose), "solver");
    // Gives up after 1200 frames, which is 20 seconds of game time. A stuck solver then returns
    // Playing, which matches neither expected result.
    for (int frame = 0; frame < 1200 && Manager().result() == FamilyManager::Result::Playing; ++frame) {
      finger.Feed(world.input());
      Frame();
    }
    return Manager().result();
  }
};

TEST_F(SolverTest, WinsAndLosesEveryShippedLevelOnRequest) {
  const auto files = ShippedLevels();
  // With no files the loop below would pass without checking anything.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Play(file, false), FamilyManager::Result::Won);
    EXPECT_EQ(Play(file, true), FamilyManager::Result::Lost);
  }
}

// "mid" can be dragged on only once both of its parents have given it a person, so its own two
// drags come before the one that uses it. No world is needed, since the drags are worked out from
// the authored level.
TEST(FamilyDrags, ThreeRowLevelFillsTheMiddleSlotFirst) {
  const auto drags = faces::WinningDrags(ThreeRowLevel());
  const std::vector<faces::FamilyDrag> expected = {{"m1", "mid"}, {"w1", "mid"}, {"p1", "final"}, {"mid", "final"}};
  EXPECT_EQ(drags, expected);
}

}  // namespace
}  // namespace family_test
