// Every shipped painting level, played headless by its autoplay solver
// through the same input path as a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/seam/level_types.h"
#include "minigames/painting/painting_registration.h"
#include "minigames/painting/painting_solver.h"
#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

// Picks the painting levels by the builder named inside each file. A template without that key
// reads as an empty name and is passed over.
std::vector<std::filesystem::path> ShippedTemplates() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates")) {
    std::ifstream in(entry.path());
    const nlohmann::json record = nlohmann::json::parse(in);
    const std::string builder = record.value("builder", "");
    if (builder == "clean_picture" || builder == "make_up" || builder == "shave") files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the order of play the same on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

class PaintingSolvers : public PaintingWorld {
 protected:
  // The registries are shared by the whole process. They are emptied before registering and again
  // afterwards, so no entry leaks in from or out to another test.
  PaintingSolvers() {
    LevelBuilders::Clear();
    LevelSolvers::Clear();
    painting::RegisterPaintingLevels();
  }
  ~PaintingSolvers() override {
    LevelBuilders::Clear();
    LevelSolvers::Clear();
  }
};

TEST_F(PaintingSolvers, WinEveryShippedLevel) {
  const auto files = ShippedTemplates();
  ASSERT_GE(files.size(), 11u) << "four pictures, four faces and three beards";
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file);
    const nlohmann::json record = nlohmann::json::parse(in);
    // The win counter runs on across all levels, so each level is measured against its value at
    // the start.
    const int before = flow->wins;
    engine::GameObject* level = world.Instantiate(
        [&](engine::Transform* parent) { return LevelBuilders::Get(record["builder"])(record, parent); });
    Frame();
    LevelSolver* solver = LevelSolvers::For(*level);
    ASSERT_NE(solver, nullptr);
    QueuedFinger finger;
    world.StartAsync(solver->Play(level->handle(), finger, false), "solver");
    // The solver runs as a coroutine that queues finger moves, and each pass feeds the queue to
    // the input before the frame that reads it. The cap of 3000 frames turns a stuck solver into a
    // failure instead of an endless loop.
    for (int frame = 0; frame < 3000 && flow->wins == before; ++frame) {
      finger.Feed(world.input());
      Frame();
    }
    EXPECT_EQ(flow->wins, before + 1);
    world.DestroyImmediate(level);
    Frames(2);
  }
}

TEST(Serpentine, CoversTheBoxRowByRowFromTheTopTurningAtEachEnd) {
  // A step of 0.5 over a unit box gives three rows of three points. The middle row runs right to
  // left, so the path never jumps back across the box. Halves are exact in binary, so plain
  // equality works.
  const auto points = painting::Serpentine({0, 0}, {1, 1}, 0.5f, 0.5f);
  const std::vector<glm::vec2> expected = {{0, 1},    {0.5f, 1}, {1, 1},    {1, 0.5f}, {0.5f, 0.5f},
                                           {0, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
  EXPECT_EQ(points, expected);
}

}  // namespace
}  // namespace painting_test
