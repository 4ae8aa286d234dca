/*
 * Tests the popping mini-game on small heaps laid by hand and on the shipped ones. HandHeap swaps
 * in its own heap builder so that a test can choose positions and types, lets the faces settle
 * into contact and taps them by index. Pops are judged by the faces left, the effects shown and
 * the flow's wins. The shipped heaps, picked through a stored key, are replayed for bit-for-bit
 * equality and then cleared by the solver.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/content/content_error.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/store/prefs.h"
#include "minigames/physics/blast_pop.h"
#include "minigames/physics/pop_face.h"
#include "minigames/physics/pop_level_builder.h"
#include "minigames/physics/pop_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::BlastPop;
using minigames::PopFace;

// Faces laid by hand on a floor: (x, type) each, side by side so that
// neighbours touch.
class HandHeap : public MiniGameWorld {
 protected:
  void Build(std::vector<std::pair<float, int>> faces, int levels = 2) {
    root = world.CreateObject("PopLevel");
    engine::GameObject* floor = world.CreateObject("Floor", &root->transform());
    floor->transform().SetPosition({0, -1, 0});
    floor->AddComponent<engine::BoxCollider2D>()->size = {20, 1};
    engine::GameObject* heap = world.CreateObject("Heap", &root->transform());
    pop = root->AddComponent<BlastPop>();
    // The entries stay at their defaults because the builder below ignores them; their number is
    // what gives a win a next level to move on to.
    pop->LevelsData.Levels.resize(static_cast<std::size_t>(levels));
    pop->LevelTransform = &heap->transform();
    // The faces are captured by copy, since the component keeps this function after Build() has
    // returned.
    pop->buildHeap = [faces](const minigames::BlastLevelData&, engine::Transform& into) {
      std::vector<PopFace*> made;
      for (const auto& [x, type] : faces) {
        engine::GameObject* o = engine::GameObject::Create("Face", &into);
        // The floor's top is at -0.5, so a face of radius 0.5 starts a hundredth above it. Centres
        // one unit apart make neighbours just touch.
        o->transform().SetPosition({x, 0.01f, 0});
        o->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        auto* f = o->AddComponent<PopFace>();
        f->Type = type;
        made.push_back(f);
      }
      return made;
    };
    pop->CreateFaces();
    Frames(30);  // settle: contact stays are reported from the second step on
  }
  // Indices follow the order given to Build(). An entry becomes null once its popped face has left
  // the heap, so this is only for faces still there.
  PopFace& Face(int i) const { return *pop->AllFaces()[static_cast<std::size_t>(i)]; }
  void Tap(int i) {
    // Read once before the press, so the release does not depend on what the press did to the
    // face.
    const glm::vec3 at = Face(i).transform().position();
    world.input().PointerPress(Screen(at));
    Frame();
    world.input().PointerRelease(Screen(at));
    Frame();
  }
  engine::GameObject* root = nullptr;
  BlastPop* pop = nullptr;
};

TEST_F(HandHeap, AChainOfThreePopsTogetherWithAnEffectEach) {
  // Three blues in a row, then a red touching the last blue.
  Build({{-2, 0}, {-1, 0}, {0, 0}, {1, 1}});
  EXPECT_EQ(pop->FacesLeft(), 4);
  Tap(0);
  EXPECT_EQ(pop->FacesLeft(), 1);
  EXPECT_EQ(pop->effectsShown, 3);
  // The flags can still be read because popped faces stay in the heap for a moment after the tap.
  EXPECT_TRUE(Face(0).Poped && Face(1).Poped && Face(2).Poped);
  EXPECT_FALSE(Face(3).Poped);
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(HandHeap, AFaceWithNoNeighbourOfItsKindPopsAlone) {
  // The two faces of type 0 are kept apart by one of type 1, and a chain does not pass through
  // another type.
  Build({{-1, 0}, {0, 1}, {1, 0}});
  Tap(0);
  EXPECT_EQ(pop->FacesLeft(), 2);
  EXPECT_EQ(pop->effectsShown, 1);
}

TEST_F(HandHeap, TheClearingTapWinsOnceAndMovesTheCycleOnByOne) {
  Build({{-0.5f, 0}, {0.5f, 0}});
  Tap(1);
  EXPECT_EQ(pop->FacesLeft(), 0);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kBlastPopKey), 1);
  // The heap is still empty, so a second check finds the winning state again and must not report
  // it twice.
  pop->CheckWin();
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(HandHeap, PoppedFacesLeaveTheHeapAFifthOfASecondLater) {
  Build({{-0.5f, 0}, {0.5f, 1}});
  Tap(0);
  EXPECT_TRUE(pop->AllFaces()[0]);
  // Fifteen frames are a quarter of a second, just past the delay; the check above ran only two
  // frames after the press began.
  Frames(15);
  EXPECT_FALSE(pop->AllFaces()[0]);
  EXPECT_TRUE(pop->AllFaces()[1]);
}

TEST_F(HandHeap, TapsAreIgnoredWhileAnotherSubLevelIsCurrent) {
  Build({{-0.5f, 0}, {0.5f, 1}});
  flow->current = world.CreateObject("Other");
  Tap(0);
  EXPECT_EQ(pop->FacesLeft(), 2);
}

nlohmann::json ShippedPop() { return engine::LoadJsonFile(ContentDir() / "levels/templates/pop.json"); }

// Every body's position after `steps` fixed steps of a heap, tapped at the
// same frames on the same points: the bytes of the floats, to compare exactly.
std::vector<float> PlayHeap(int heap, int steps) {
  auto store = engine::PersistentStore::InMemory();
  engine::Prefs::Install(store.get());
  // The key picks the heap, so it has to be set before the level is built.
  engine::Prefs::SetInt(minigames::kBlastPopKey, heap);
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
    const nlohmann::json record = ShippedPop();
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPopLevel(record, parent); });
    // One fixed step a frame; a tap on the jar's bottom middle every 60 steps.
    const glm::vec2 tapAt = glm::vec2(camera->WorldToScreenPoint({0, -5.2f, 0}));
    for (int step = 0; step < steps; ++step) {
      world.input().BeginFrame();
      // Taps fall on steps 30, 90, 150, 210 and 270 of a 300-step run, with press and release in
      // the same frame.
      if (step % 60 == 30) {
        world.input().PointerPress(tapAt);
        world.input().PointerRelease(tapAt);
      }
      world.Frame(engine::Time::kFixedDeltaTime);
    }
    // Faces that have left are null and skipped, so runs that popped different numbers also differ
    // in length.
    for (const auto& f : level->GetComponent<BlastPop>()->AllFaces())
      if (f) {
        positions.push_back(f->transform().position().x);
        positions.push_back(f->transform().position().y);
      }
  }
  engine::Prefs::Install(nullptr);
  return positions;
}

class PopDeterminism : public ::testing::TestWithParam<int> {};

TEST_P(PopDeterminism, SameHeapSameTapsSameBodiesBitForBit) {
  const std::vector<float> first = PlayHeap(GetParam(), 300);
  const std::vector<float> second = PlayHeap(GetParam(), 300);
  // Two fully cleared heaps would compare equal without testing any body.
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

// ShippedHeaps asserts at least four heaps, so these four keys all exist.
INSTANTIATE_TEST_SUITE_P(Pop, PopDeterminism, ::testing::Values(0, 1, 2, 3));

TEST(PopRecord, RejectsTooManyKinds) {
  try {
    // The reader is called directly, so no world is needed, and the error must give the level's
    // index along with the field.
    minigames::ReadBlastPopData({{"levels", {{{"count", 10}, {"types", 9}, {"columns", 5}, {"seed", 1}}}}});
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), "levels[0].types");
  }
}

class ShippedHeaps : public MiniGameWorld {};

TEST_F(ShippedHeaps, TheBotClearsEveryHeap) {
  const nlohmann::json record = ShippedPop();
  // The count comes from the record, so a heap added there is played too.
  const int count = static_cast<int>(record.at("levels").size());
  ASSERT_GE(count, 4);
  minigames::PopSolver solver;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    flow = std::make_unique<CountingFlow>();
    engine::Prefs::SetInt(minigames::kBlastPopKey, i);
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPopLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, false, 60 * 120);
    EXPECT_EQ(flow->wins, 1);
    // The cycle wraps: with four heaps, winning heap 0 stores 1 and winning heap 3 stores 0.
    EXPECT_EQ(engine::Prefs::GetInt(minigames::kBlastPopKey), (i + 1) % count);
    world.DestroyImmediate(level);
    Frame();
  }
}

}  // namespace
}  // namespace minigames_test
