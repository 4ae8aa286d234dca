/*
 * Checks replay scripts in two stages: text read into steps, then steps played by HeadlessBackend
 * into a World. The backend tests hand Parse's steps over through HeadlessOptions, and RunGameLoop
 * plays them for at most maxFrames frames. They don't look at the parse error, and a failed parse
 * has no steps, so a typo in their scripts shows up as missing input.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "backend/headless/headless_backend.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {

ReplayParseResult Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseReplay(in, "test.replay");
}

TEST(ReplayParseTest, ReadsStepsAndSkipsComments) {
  const auto r = Parse(
      "# start\nwait 30\nwait 1.5s\ndown 10 20\nmove world 1 -2.5\nup 10 20 # done\n"
      "drag 0 0 world 3 4 12\nkey F1\nscreenshot a.png\ndump store\nquit\n");
  ASSERT_TRUE(r.ok()) << r.error;
  // Eleven lines give ten steps: the line that is only a comment makes none, and the one after "up
  // 10 20" is dropped from its step.
  ASSERT_EQ(r.steps.size(), 10u);
  // A bare number is a count of frames, while an s at the end makes it seconds, held in a separate
  // field.
  EXPECT_EQ(r.steps[0].frames, 30);
  EXPECT_DOUBLE_EQ(r.steps[1].seconds, 1.5);
  EXPECT_FALSE(r.steps[2].point.world);
  EXPECT_TRUE(r.steps[3].point.world);
  EXPECT_FLOAT_EQ(r.steps[3].point.value.y, -2.5f);
  EXPECT_TRUE(r.steps[5].to.world);
  EXPECT_EQ(r.steps[5].frames, 12);
  EXPECT_EQ(r.steps[6].key, Key::F1);
  EXPECT_EQ(r.steps[7].text, "a.png");
}

TEST(ReplayParseTest, WaitsUpToAnHourAreRead) {
  const auto r = Parse("wait 0\nwait 3600s\nwait 216000\nwait 0.25s\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.steps.size(), 4u);
  EXPECT_EQ(r.steps[1].seconds, 3600);
  // 216000 frames are 3600 s at 60 frames a second, the same hour as the line before.
  EXPECT_EQ(r.steps[2].frames, 216000);
  EXPECT_EQ(r.steps[3].seconds, 0.25);
}

TEST(ReplayParseTest, ABadLineIsReportedWithFileAndLine) {
  for (const char* bad :
       {"wait\n", "wait soon\n", "down 10\n", "key Banana\n", "jump 1 2\n", "drag 0 0 1 1\n", "dump everything\n",
        "wait 1e300s\n", "wait 1e400s\n", "wait nans\n", "wait infs\n", "wait 3601s\n", "wait 99999999999\n",
        "wait -2\n", "wait 30abc\n", "wait 1.5\n", "wait s\n", "drag 0 0 1 1 999999999\n"}) {
    const auto r = Parse(std::string("wait 1\n") + bad);
    EXPECT_FALSE(r.ok()) << bad;
    EXPECT_NE(r.error.find("test.replay:2:"), std::string::npos) << r.error;
    EXPECT_TRUE(r.steps.empty());
  }
}

class DragProbe : public Behaviour {
 public:
  int downs = 0, drags = 0, ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerDrag() override { ++drags; }
  void OnPointerUp() override { ++ups; }
};

TEST(HeadlessBackendTest, AScriptedDragReachesTheObjectUnderTheFinger) {
  Log::SetQuiet(true);
  World world;
  GameObject* cam = world.CreateObject("cam");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 10;
  GameObject* target = world.CreateObject("father");
  target->transform().SetPosition({2, 3, 0});
  target->AddComponent<BoxCollider>()->size = {2, 2, 1};
  auto* probe = target->AddComponent<DragProbe>();

  HeadlessOptions options;
  // The box spans x 1 to 3 and y 2 to 4, so the drag starts at its centre and soon leaves it; the
  // object pressed must still get the later drags and the release.
  options.replay = Parse("wait 2\ndrag world 2 3 world -2 -3 10\nwait 5\n").steps;
  HeadlessBackend backend(std::move(options));
  LoopOptions loop;
  loop.maxFrames = 30;
  // The script needs about 17 frames (2 + 10 + 5), yet the loop goes on to 30: running out of
  // steps doesn't end it, only quit or maxFrames.
  EXPECT_EQ(RunGameLoop(world, backend, loop), 30);
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->drags, 9);
  EXPECT_EQ(probe->ups, 1);
  EXPECT_TRUE(backend.replayFinished());
}

TEST(HeadlessBackendTest, ScreenPointsAreMeasuredFromTheTopLeft) {
  Log::SetQuiet(true);
  World world;
  HeadlessOptions options;
  options.width = 100;
  options.height = 200;
  options.replay = Parse("down 10 20\n").steps;
  HeadlessBackend backend(std::move(options));
  LoopOptions loop;
  loop.maxFrames = 1;
  RunGameLoop(world, backend, loop);
  EXPECT_FLOAT_EQ(world.input().mousePosition().x, 10.f);
  // The script counts y down from the top and the input counts it up from the bottom: 200 - 20 =
  // 180.
  EXPECT_FLOAT_EQ(world.input().mousePosition().y, 180.f);
  EXPECT_TRUE(world.input().GetMouseButton());
}

TEST(HeadlessBackendTest, EveryScreenshotIsTakenEvenRightBeforeQuit) {
  Log::SetQuiet(true);
  World world;
  HeadlessOptions options;
  options.screenshotDir = "shots";
  options.replay = Parse("wait 2\nscreenshot a.png\nscreenshot b.png\nquit\n").steps;
  std::vector<std::string> taken;
  // Stands in for the real capture and keeps only the file's name, so the folder doesn't matter to
  // the comparison.
  options.screenshot = [&taken](World&, const std::filesystem::path& file) {
    taken.push_back(file.filename().string());
    return true;
  };
  HeadlessBackend backend(std::move(options));
  LoopOptions loop;
  loop.maxFrames = 30;
  // No wait separates the screenshots from quit, so both must be taken before the loop stops.
  EXPECT_LT(RunGameLoop(world, backend, loop), 30) << "quit stops the run";
  EXPECT_EQ(taken, (std::vector<std::string>{"a.png", "b.png"}));
}

}  // namespace
