#include "tests/guess/guess_fixture.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "guess/emoji/emoji_art.h"

namespace guess_test {

std::filesystem::path ContentDir() { return PARENTS_CONTENT_DIR; }

std::vector<std::pair<std::string, nlohmann::json>> ShippedTemplates(const std::string& builder) {
  std::vector<std::pair<std::string, nlohmann::json>> found;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels/templates")) {
    nlohmann::json record = engine::LoadJsonFile(entry.path());
    if (record.value("builder", "") == builder) found.emplace_back(entry.path().filename().string(), record);
  }
  // Directory order is unspecified, so sorting by file name keeps runs comparable.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

GuessWorld::GuessWorld() { guess::emoji_art::UseStandIns(true); }

GuessWorld::~GuessWorld() { guess::emoji_art::UseStandIns(false); }

void GuessWorld::Solve(LevelSolver& solver, bool lose, int maxFrames) {
  EXPECT_TRUE(solver.Handles(*level));
  QueuedFinger finger;
  world.StartAsync(solver.Play(level->handle(), finger, lose), "solver");
  // Input is fed before each frame so that the frame sees it. A solver that never finishes stops
  // at maxFrames, leaving the caller's win and loss counts to fail.
  for (int frame = 0; frame < maxFrames && !flow->IsOver(); ++frame) {
    finger.Feed(world.input());
    Frame();
  }
  // The finger lifts after the deciding press, as it would on a phone.
  for (int frame = 0; frame < 30; ++frame) {
    finger.Feed(world.input());
    Frame();
  }
}

}  // namespace guess_test
