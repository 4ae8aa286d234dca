/*
 * Tests the pin-pulling mini-game through real pointer input. Tank() writes a one-pin level,
 * PinLevel builds it and lets the faces settle, and Tap() and Drag() become pointer events at the
 * pin's projected grip. Outcomes are read from Pin::Used(), the manager's counts of faces home and
 * the flow's wins and losses. Other tests check that a bad record names its faulty field, that the
 * solver can win and lose the shipped levels, and that replaying the same taps in a new world
 * gives the same body positions to the bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/content/content_error.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/store/prefs.h"
#include "minigames/physics/pin.h"
#include "minigames/physics/pin_face.h"
#include "minigames/physics/pin_level_builder.h"
#include "minigames/physics/pin_solver.h"
#include "minigames/physics/pull_the_pin_manager.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::Pin;
using minigames::PullThePinManager;

// A small tank: one pin across a column above the goal, faces resting on it.
nlohmann::json Tank(int plain, int collectable, float pinAngle = 0) {
  // The record starts without faces, and a group is added only when its count is positive. At
  // least one count must be: a record with both groups empty is refused, as PinRecord checks
  // below. Solution and blunder both name the only pin, index 0.
  nlohmann::json record = {
      {"builder", "pin"},
      {"board", {0, 0, 5, 8}},
      {"walls", {{-2.85, 0, 0.6, 6}, {2.85, 0, 0.6, 6}}},
      {"pins", {{{"at", {0, 0}}, {"length", 5.6}, {"angle", pinAngle}, {"pull", 6}}}},
      {"faces", nlohmann::json::array()},
      {"collectables", nlohmann::json::array()},
      {"goal", {0, -5, 5.6, 3}},
      {"solution", {0}},
      {"blunder", {0}}};
  if (plain > 0) record["faces"].push_back({{"at", {0, 0.73}}, {"columns", plain}, {"rows", 1}});
  // Over plain faces the row starts 1.02 higher than theirs, to rest on them; without them it
  // takes their place at 0.73, directly on the pin.
  if (collectable > 0)
    record["collectables"].push_back({{"at", {0, plain > 0 ? 1.75f : 0.73f}}, {"columns", collectable}, {"rows", 1}});
  return record;
}

class PinLevel : public MiniGameWorld {
 protected:
  void Load(const nlohmann::json& record) {
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPinLevel(record, parent); });
    manager = level->GetComponent<PullThePinManager>();
    // Tank() makes a single pin, so the first is the one every gesture here aims at.
    pin = manager->Pins.front();
    Frames(30);  // the faces come to rest on the pin
  }
  glm::vec2 Grip() const { return Screen(pin->GripPosition()); }
  // A press on the ring, `steps` moves of `step` pixels each, a release.
  void Drag(glm::vec2 step, int steps) {
    // The grip is read once, so the finger's path on the screen is fixed even if the pin starts to
    // slide during the drag.
    glm::vec2 at = Grip();
    world.input().PointerPress(at);
    Frame();
    for (int i = 0; i < steps; ++i) {
      at += step;
      world.input().PointerMove(at);
      // A frame after each move makes the pin see the steps one by one, which matters because it
      // judges the size and direction of a step and not just the end point.
      Frame();
    }
    world.input().PointerRelease(at);
    Frame();
  }
  void Tap() {
    world.input().PointerPress(Grip());
    Frame();
    // The grip is projected again, so the release lands on the ring even if the pin has moved
    // since the press.
    world.input().PointerRelease(Grip());
    Frame();
  }
  engine::GameObject* level = nullptr;
  PullThePinManager* manager = nullptr;
  Pin* pin = nullptr;
};

struct PullCase {
  const char* name;
  float pinAngle;     // 0: pulled to the left, 180: to the right
  glm::vec2 step;     // pixels per drag event (screen y points up)
  int steps;          // 0: a tap
  bool pulls;
};

class Pulling : public PinLevel, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pulling, OnlyAFlickAlongThePinOrATapPullsIt) {
  Load(Tank(3, 0, GetParam().pinAngle));
  if (GetParam().steps == 0)
    Tap();
  else
    Drag(GetParam().step, GetParam().steps);
  EXPECT_EQ(pin->Used(), GetParam().pulls);
}

// Two cases bracket the tolerance: (-12, 1) is about 4.8 degrees off the pin's line and pulls,
// while (-12, 3) is about 14 degrees off and does not. Sixty steps of one pixel travel 60 pixels,
// close to the 72 of the flick that works, so it is the size of a step that decides and not the
// distance covered.
INSTANTIATE_TEST_SUITE_P(
    Pin, Pulling,
    ::testing::Values(PullCase{"FlickLeft", 0, {-12, 0}, 6, true},
                      PullCase{"FlickRightOnAMirroredPin", 180, {12, 0}, 6, true},
                      PullCase{"SlightlyOffTheLineStillPulls", 0, {-12, 1}, 6, true},  // cosine 0.9965
                      PullCase{"TowardsItsRight", 0, {12, 0}, 6, false},
                      PullCase{"SidewaysUp", 0, {0, 12}, 6, false},
                      PullCase{"SidewaysDown", 0, {0, -12}, 6, false},
                      PullCase{"TooSteepADiagonal", 0, {-12, 3}, 6, false},  // cosine 0.970
                      PullCase{"OnePixelStepsAreNoFlick", 0, {-1, 0}, 60, false},
                      PullCase{"TapAnyPin", 0, {0, 0}, 0, true},
                      PullCase{"TapAMirroredPin", 180, {0, 0}, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Press and release both hit the pin here, as in a tap, so the movement between them has to be
// what rules the tap out.
TEST_F(PinLevel, ADragEndingOnThePinIsNoTap) {
  Load(Tank(3, 0));
  // Along the shaft towards its tip: the release is still over the pin.
  Drag({20, 0}, 5);
  EXPECT_FALSE(pin->Used());
}

TEST_F(PinLevel, APressMeasuresItsFirstStepFromWhereItBegan) {
  Load(Tank(3, 0));
  // The previous press ended up and to the right of the ring: measured from
  // there, this press's first step (straight up) would point left along the pin.
  Drag({40, 7.5f}, 4);
  // Stops the test if the first drag pulled the pin, since the second would then prove nothing.
  ASSERT_FALSE(pin->Used());
  // Relative to the ring, the first drag ended at (160, 30), and this one's first move reaches (0,
  // 30). Measured from the old point that step would be (-160, 0), a perfect flick along the pin;
  // measured from the new press it is (0, 30), straight across it.
  Drag({0, 30}, 3);
  EXPECT_FALSE(pin->Used());
}

TEST_F(PinLevel, APulledPinSlidesOutOfTheTankAndTheFacesFall) {
  Load(Tank(3, 0));
  const glm::vec3 before = pin->transform().position();
  Tap();
  // These frames are enough for the whole pull of 6 set in Tank(). The next 120 give the faces
  // time to drop into the goal and the win to be declared.
  Frames(60);
  EXPECT_NEAR(pin->transform().position().x, before.x - 6, 0.05f);
  Frames(120);
  EXPECT_EQ(manager->NormalFacesHome(), 3);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(flow->losses, 0);
}

TEST_F(PinLevel, PinsIgnoreInputWhileAnotherSubLevelIsCurrent) {
  Load(Tank(3, 0));
  flow->current = world.CreateObject("Other");
  // Both gestures pull this same pin in the Pulling cases, so here only the other current
  // sub-level can be holding it back.
  Tap();
  Drag({-12, 0}, 6);
  EXPECT_FALSE(pin->Used());
}

struct ArrivalCase {
  const char* name;
  int plain;
  int collectable;
  int losses;
  int wins;
  int collectableHome;  // counted after the loss, or converted
};

class Arrivals : public PinLevel, public ::testing::WithParamInterface<ArrivalCase> {};

// The collectables rest on the plain faces when there are any, or alone on the pin.
TEST_P(Arrivals, UntouchedCollectablesLoseOnceAndAreCountedAfter) {
  Load(Tank(GetParam().plain, GetParam().collectable));
  Tap();
  Frames(60 * 4);
  EXPECT_EQ(flow->losses, GetParam().losses);
  EXPECT_EQ(flow->wins, GetParam().wins);
  EXPECT_EQ(manager->CollectableFacesHome(), GetParam().collectableHome);
  EXPECT_EQ(manager->NormalFacesHome(), GetParam().plain);
}

// The first untouched collectable to arrive loses the level and is not counted itself, so one
// gives a count of 0 and two give one loss and a count of 1. Collectables that touched a plain
// face count on arrival without a loss, so all three are home and the level is won.
INSTANTIATE_TEST_SUITE_P(Pin, Arrivals,
                         ::testing::Values(ArrivalCase{"OneUntouchedLoses", 0, 1, 1, 0, 0},
                                           ArrivalCase{"TheSecondUntouchedIsCountedNotLostAgain", 0, 2, 1, 0, 1},
                                           ArrivalCase{"TouchedByAPlainFaceWins", 3, 3, 0, 1, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PinLevel, ConversionSpreadsThroughTouchingCollectables) {
  // Three collectables in a column on one plain face: only the lowest touches it.
  nlohmann::json record = Tank(1, 0);
  // Tank() lays collectables only side by side, so the column is written into the record directly.
  record["collectables"] = {{{"at", {0, 1.75}}, {"columns", 1}, {"rows", 3}}};
  Load(record);
  // The pin is never pulled: conversion has to happen while the faces rest on each other, before
  // any reaches the goal.
  Frames(30);
  // The upper two touch no plain face, so they can have converted only through the collectable
  // beneath them.
  for (engine::Transform* face : level->transform().Find("Play")->Find("CollectableFaces")->children())
    EXPECT_TRUE(face->gameObject().GetComponent<minigames::CollectablePinFace>()->Converted()) << face->gameObject().name();
}

TEST_F(PinLevel, AFaceThatBouncesOutOfTheGoalAndBackIsOneFaceHome) {
  Load(Tank(3, 0));
  engine::GameObject& goal = level->transform().Find("Play")->Find("Goal")->gameObject();
  auto* face = level->transform().Find("Play")->Find("NormalFaces")->GetChild(0)->gameObject().GetComponent<minigames::PinFace>();
  auto* trigger = goal.GetComponent<engine::Collider2D>();
  // Both entries are delivered by hand, so the test does not depend on the physics producing a
  // bounce. The face must remember that it is already home.
  face->OnTriggerEnter2D(*trigger);
  face->OnTriggerEnter2D(*trigger);
  EXPECT_EQ(manager->NormalFacesHome(), 1);
}

TEST(PinRecord, NamesTheBadField) {
  struct Bad {
    const char* field;
    std::function<void(nlohmann::json&)> spoil;
  };
  // Each entry spoils one rule of a valid record. Index 3 names no pin where only 0 exists, and
  // the wall has three numbers in place of four. Faces and collectables are emptied together
  // because either group alone is accepted.
  const Bad cases[] = {{"pins", [](nlohmann::json& r) { r["pins"] = nlohmann::json::array(); }},
                       {"solution", [](nlohmann::json& r) { r["solution"] = {3}; }},
                       {"faces", [](nlohmann::json& r) { r["faces"] = r["collectables"] = nlohmann::json::array(); }},
                       {"pins[0].length", [](nlohmann::json& r) { r["pins"][0]["length"] = 40; }},
                       {"walls[1]", [](nlohmann::json& r) { r["walls"][1] = {1, 2, 3}; }}};
  for (const Bad& c : cases) {
    // A new record for each case keeps one case's damage out of the next.
    nlohmann::json record = Tank(2, 1);
    c.spoil(record);
    engine::World world;
    try {
      world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPinLevel(record, parent); });
      // Unlike FAIL(), this does not return, so the remaining cases still run.
      ADD_FAILURE() << c.field << " accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.field(), c.field);
    }
  }
}

nlohmann::json Shipped(const std::string& id) {
  return engine::LoadJsonFile(ContentDir() / "levels/templates" / (id + ".json"));
}

// Shared by the solver test and the determinism test, so a level listed here gets both.
const char* const kShipped[] = {"pin_01", "pin_02", "pin_03", "pin_04", "pin_05"};

class ShippedPinLevels : public MiniGameWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedPinLevels, TheBotWinsInTheAuthoredOrderAndLosesWithTheBlunder) {
  const nlohmann::json record = Shipped(GetParam());
  // One solver plays both rounds, so anything it kept from the first level would show in the
  // second.
  minigames::PinSolver solver;
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "losing" : "winning");
    flow = std::make_unique<CountingFlow>();
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPinLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, lose, 60 * 40);
    EXPECT_EQ(flow->wins, lose ? 0 : 1);
    EXPECT_EQ(flow->losses, lose ? 1 : 0);
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Pin, ShippedPinLevels, ::testing::ValuesIn(kShipped));

// Every body's position after `steps` fixed steps of a level whose pins are
// pulled in the authored order at the same frames: the bytes of the floats.
std::vector<float> PlayPins(const std::string& id, int steps, int& pulled) {
  // A store of its own keeps a run from seeing what another saved. Prefs is given only a raw
  // pointer, so it is detached before the store is destroyed, and the inner block ends the world
  // while the store is still installed.
  auto store = engine::PersistentStore::InMemory();
  engine::Prefs::Install(store.get());
  std::vector<float> positions;
  {
    engine::World world;
    world.screen().Resize(1080, 1920);
    engine::Physics2D::Of(world);
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    const nlohmann::json record = Shipped(id);
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPinLevel(record, parent); });
    // Held by reference and read again after the loop, so the level has to stay alive until the
    // pulled pins are counted.
    const auto& pins = level->GetComponent<PullThePinManager>()->Pins;
    const std::vector<int> order = level->GetComponent<minigames::PinPlan>()->solution;
    // One fixed step a frame; a tap on the next pin's ring every 60 steps.
    for (int step = 0; step < steps; ++step) {
      // The step's pointer events go between BeginFrame() and Frame(), so that the world sees them
      // in this same step.
      world.input().BeginFrame();
      const std::size_t next = static_cast<std::size_t>(step / 60);
      // Step 20 taps the first pin of the order, step 80 the second, step 140 the third; 300 steps
      // leave room for five. Once the order is used up, no more presses are made.
      if (step % 60 == 20 && next < order.size()) {
        const glm::vec2 at = glm::vec2(camera->WorldToScreenPoint(pins[static_cast<std::size_t>(order[next])]->GripPosition()));
        world.input().PointerPress(at);
      }
      // Releasing two steps later at the pointer's own position adds no movement, so the gesture
      // stays a tap.
      if (step % 60 == 22) world.input().PointerRelease(world.input().mousePosition());
      world.Frame(engine::Time::kFixedDeltaTime);
    }
    pulled = static_cast<int>(std::count_if(pins.begin(), pins.end(), [](const Pin* p) { return p->Used(); }));
    // Coordinates are stored in the order the bodies are found, so two runs match only if that
    // order repeats too.
    for (const auto* body : level->GetComponentsInChildren<engine::Rigidbody2D>()) {
      positions.push_back(body->position().x);
      positions.push_back(body->position().y);
    }
  }
  engine::Prefs::Install(nullptr);
  return positions;
}

class PinDeterminism : public ::testing::TestWithParam<const char*> {};

TEST_P(PinDeterminism, SameLevelSameTapsSameBodiesBitForBit) {
  int pulledFirst = 0, pulledSecond = 0;
  const std::vector<float> first = PlayPins(GetParam(), 300, pulledFirst);
  const std::vector<float> second = PlayPins(GetParam(), 300, pulledSecond);
  // Two runs in which nothing was pulled could match without testing much, so at least two pins
  // must have gone.
  EXPECT_GE(pulledFirst, 2) << "the taps pulled pins";
  EXPECT_EQ(pulledFirst, pulledSecond);
  // The sizes must agree first, because memcmp reads the first run's length from both buffers.
  // Comparing bytes is stricter than comparing floats: even 0 and -0 would differ.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

INSTANTIATE_TEST_SUITE_P(Pin, PinDeterminism, ::testing::ValuesIn(kShipped));

}  // namespace
}  // namespace minigames_test
