// Nail painting: which drags count, how far they get, the release rule, and
// that each nail and the whole hand report once.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "minigames/painting/detect_nail_paint.h"
#include "minigames/painting/nail_game_manager.h"
#include "minigames/painting/nail_mask_control.h"
#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

class Nails : public PaintingWorld {
 protected:
  // A nail at the origin with its mask starting one unit below its parent.
  DetectNailPaint& MakeNail(DetectNailPaint::DirectionNail direction, glm::vec3 at = {0, 0, 0}) {
    // The collider is one unit square, so a press within half a unit of the centre on either axis
    // lands on this nail.
    engine::GameObject* nail = world.CreateObject("Nail");
    nail->transform().SetPosition(at);
    nail->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
    engine::GameObject* end = world.CreateObject("MaskEnd", &nail->transform());
    // The mask hangs from MaskEnd and not from the nail itself, because its parent's position is
    // the place it slides to when the nail is fully painted.
    engine::GameObject* mask = world.CreateObject("Mask", &end->transform());
    mask->transform().SetLocalPosition({0, -1, 0});
    auto* control = mask->AddComponent<NailMaskControl>();
    auto* detect = nail->AddComponent<DetectNailPaint>();
    detect->NailMaskControl = control->handle<NailMaskControl>();
    detect->Direction = direction;
    // All nails of a test add to the same counter, so a second report from any one of them shows
    // up in the total.
    detect->NailCompleted.Add([this] { ++completions; });
    Frame();
    return *detect;
  }
  // Press on the nail at `at`, then move by each step in screen pixels.
  void Stroke(glm::vec3 at, std::initializer_list<glm::vec2> steps, bool release = true) {
    // The steps add up from the press point: {48, 64} followed by {-48, 1} ends at (0, 65) from
    // the press. Each move gets its own frame, so the nail sees the points in between too.
    glm::vec2 p = Screen(at);
    world.input().PointerPress(p);
    Frame();
    for (glm::vec2 s : steps) {
      p += s;
      world.input().PointerMove(p);
      Frame();
    }
    if (release) {
      world.input().PointerRelease(p);
      Frame();
    }
  }
  float Offset(DetectNailPaint& nail) { return nail.NailMaskControl->MaskOffset; }
  int completions = 0;
};

struct DragCase {
  const char* name;
  DetectNailPaint::DirectionNail direction;
  std::vector<glm::vec2> steps;
  float offset;
};

class NailDrags : public Nails, public testing::WithParamInterface<DragCase> {};

// Checks the offset while the finger is still down. A release would snap the 0.8 case to 1 and
// hide what the drag alone had reached.
TEST_P(NailDrags, CountOnlyInTheNailsDirection) {
  const DragCase& c = GetParam();
  DetectNailPaint& nail = MakeNail(c.direction);
  glm::vec2 p = Screen({0, 0, 0});
  world.input().PointerPress(p);
  Frame();
  for (glm::vec2 s : c.steps) {
    p += s;
    world.input().PointerMove(p);
    Frame();
  }
  EXPECT_NEAR(Offset(nail), c.offset, 1e-4f);
}

using Dir = DetectNailPaint::DirectionNail;
// A drag of 100 pixels is worth an offset of 1, measured in a straight line from the press: {30,
// 40} is 50 pixels long and gives 0.5. In the ProgressNeverGoesBack case the finger ends 65 pixels
// from the press, but the 0.8 reached earlier stays.
INSTANTIATE_TEST_SUITE_P(Directions, NailDrags,
                         testing::Values(DragCase{"UpIgnoresDownwardsEvenFarAway", Dir::Up, {{0, -150}, {0, -50}}, 0},
                                         DragCase{"UpAndSidewaysCountsBothAxes", Dir::Up, {{30, 40}}, 0.5f},
                                         DragCase{"SidewaysOnlyNeverCounts", Dir::Up, {{80, 0}}, 0},
                                         DragCase{"DownCountsDownwards", Dir::Down, {{0, -45}}, 0.45f},
                                         DragCase{"DownIgnoresUpwards", Dir::Down, {{0, 60}}, 0},
                                         DragCase{"ProgressNeverGoesBack", Dir::Up, {{48, 64}, {-48, 1}}, 0.8f},
                                         DragCase{"ClampedAtOne", Dir::Up, {{0, 250}}, 1}),
                         [](const auto& param) { return param.param.name; });

struct ReleaseCase {
  float offset;
  bool completes;
};

class NailRelease : public Nails, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(NailRelease, SnapsToPaintedOnlyPastSevenTenths) {
  DetectNailPaint& nail = MakeNail(Dir::Up);
  // Sets the progress by hand and then taps without moving, so the release rule is tested apart
  // from the drag rule.
  nail.NailMaskControl->MaskOffset = GetParam().offset;
  Stroke({0, 0, 0}, {});
  EXPECT_EQ(nail.completed(), GetParam().completes);
  // A nail that falls short keeps its offset and is not reset to zero.
  EXPECT_FLOAT_EQ(Offset(nail), GetParam().completes ? 1 : GetParam().offset);
  EXPECT_EQ(completions, GetParam().completes ? 1 : 0);
}

// The limit is strict: exactly 0.7 does not complete the nail, 0.71 does.
INSTANTIATE_TEST_SUITE_P(Thresholds, NailRelease,
                         testing::Values(ReleaseCase{0.71f, true}, ReleaseCase{0.7f, false}, ReleaseCase{0.2f, false}));

TEST_F(Nails, AShortStrokeKeepsItsProgressAndTheNextIsMeasuredFromItsOwnPress) {
  DetectNailPaint& nail = MakeNail(Dir::Up);
  Stroke({0, 0, 0}, {{0, 40}});
  EXPECT_NEAR(Offset(nail), 0.4f, 1e-4f);
  // Pressing 0.3 below the centre still hits the nail, whose box reaches 0.5. The 30 pixels count
  // from this press, so they give 0.3 and the stored 0.4 wins.
  Stroke({0, -0.3f, 0}, {{0, 30}});
  EXPECT_NEAR(Offset(nail), 0.4f, 1e-4f) << "0.3 from the new press is less";
  // 55 pixels from the new press give 0.55, which replaces 0.4. Adding the strokes together would
  // have passed 0.7 and completed the nail.
  Stroke({0, -0.3f, 0}, {{0, 55}});
  EXPECT_NEAR(Offset(nail), 0.55f, 1e-4f);
  EXPECT_FALSE(nail.completed());
}

TEST_F(Nails, EachNailReportsOnceAndTheHandWhenAllAreDone) {
  std::vector<DetectNailPaint*> nails;
  // The nails stand at x = -3, 0 and 3, far enough apart for an upward stroke to touch just one of
  // them.
  for (int i = 0; i < 3; ++i) nails.push_back(&MakeNail(Dir::Up, {static_cast<float>(i) * 3 - 3, 0, 0}));
  auto* game = world.CreateObject("Hand")->AddComponent<NailGameManager>();
  for (DetectNailPaint* nail : nails) game->DetectNailPaints.push_back(nail->handle<DetectNailPaint>());
  int handDone = 0;
  game->AllNailsPainted.Add([&] { ++handDone; });
  Frame();
  for (int i = 0; i < 3; ++i) {
    // 120 pixels go past the full offset of 1, so the release completes the nail in a single
    // stroke.
    Stroke(nails[static_cast<std::size_t>(i)]->transform().position(), {{0, 120}});
    Stroke(nails[static_cast<std::size_t>(i)]->transform().position(), {{0, 120}});  // once more: no second report
    EXPECT_EQ(game->completedNails(), i + 1);
    EXPECT_EQ(handDone, i == 2 ? 1 : 0);
  }
  EXPECT_EQ(completions, 3);
}

// "All nails are done" is trivially true of an empty list, so the manager has to rule that case
// out or it would report at once.
TEST_F(Nails, AHandWithNoNailsIsNeverDone) {
  auto* game = world.CreateObject("Hand")->AddComponent<NailGameManager>();
  int handDone = 0;
  game->AllNailsPainted.Add([&] { ++handDone; });
  Frames(3);
  EXPECT_EQ(handDone, 0);
}

TEST_F(Nails, TheMaskSlidesTowardsItsParentAsTheNailIsPainted) {
  DetectNailPaint& nail = MakeNail(Dir::Up);
  const engine::Transform& mask = nail.NailMaskControl->transform();
  EXPECT_NEAR(mask.position().y, -1, 1e-4f);
  // The mask's height is -1 plus the offset, so 0.25 puts it at -0.75. The new value reaches the
  // transform with the next frame.
  nail.NailMaskControl->MaskOffset = 0.25f;
  Frame();
  EXPECT_NEAR(mask.position().y, -0.75f, 1e-4f);
  nail.NailMaskControl->MaskOffset = 3;  // clamped
  Frame();
  EXPECT_NEAR(mask.position().y, 0, 1e-4f);
}

}  // namespace
}  // namespace painting_test
