/*
 * Exercises small scene helpers: fitting the camera and backdrop to the screen, picking points on
 * a plane, shuffling, stored flags, pooling, particles, rotation, sprite buttons, random seeds and
 * 2D triggers. Most tests share a fixture with a portrait screen and a tagged main camera, and
 * change the screen or camera to set up their case. Behaviours that work in Start or per tick need
 * a world.Frame before their effect can be read, so the order of setup, frame and check matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/store/prefs.h"
#include "game/utilities/button_sprite.h"
#include "game/utilities/cover_camera_view.h"
#include "game/utilities/helper.h"
#include "game/utilities/match_width.h"
#include "game/utilities/object_pooler.h"
#include "game/utilities/particles_spawner.h"
#include "game/utilities/random_seed.h"
#include "game/utilities/rotator.h"

using namespace engine;

namespace {

struct SceneUtilitiesTest : ::testing::Test {
  SceneUtilitiesTest() {
    Log::SetQuiet(true);
    // The store member is ready by now, although it is declared below.
    Prefs::Install(store.get());
    world.screen().Resize(1080, 1920);
    cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
  }
  ~SceneUtilitiesTest() override { Prefs::Install(nullptr); }
  std::unique_ptr<PersistentStore> store = PersistentStore::InMemory();
  World world;
  GameObject* cameraObject;
  Camera* camera;
};

// The half height needed to fit the width is sceneWidth * h / w / 2. For 10 units on 1080x2400
// that is 11.11, and for 20 units on 720x1280 it is 17.78. For 10 units on 1080x1920 it would be
// 8.89, so the floor of 10 applies.
TEST_F(SceneUtilitiesTest, MatchWidthNeverShowsLessThanTenUnitsOfHalfHeight) {
  struct Case {
    int w, h;
    float sceneWidth, size;
  };
  for (Case c : {Case{1080, 1920, 10, 10.f}, Case{1080, 2400, 10, 11.1111f}, Case{720, 1280, 20, 17.7778f}}) {
    world.screen().Resize(c.w, c.h);
    auto* fit = cameraObject->AddComponent<MatchWidth>();
    fit->sceneWidth = c.sceneWidth;
    fit->SetUp();
    EXPECT_NEAR(camera->orthographicSize, std::max(10.f, c.size), 1e-3) << c.w << "x" << c.h;
    EXPECT_EQ(fit->camera(), camera);
    // Removed so that the next case does not find two of them on the camera.
    world.DestroyImmediate(fit);
  }
}

// The scale is the larger of view height / 24 and view width / 13.5, but not below 1. The tall
// phone sees 11.25 x 25 units, so height decides with 25 / 24. The tablet sees 15 x 20, so width
// decides with 15 / 13.5. The first view, 11.25 x 20, would need only 0.83 and stays at 1.
TEST_F(SceneUtilitiesTest, ABackdropCoversTheViewOfEveryScreenShape) {
  struct Case {
    int w, h;
    float size, scale;
  };
  GameObject* backdrop = world.CreateObject("Backdrop");
  backdrop->transform().SetParent(&cameraObject->transform(), false);
  backdrop->AddComponent<CoverCameraView>()->artSize = {13.5f, 24.f};
  for (Case c : {Case{1080, 1920, 10, 1.f},              // drawn for this: as drawn
                 Case{1080, 2400, 12.5f, 25.f / 24},     // a tall phone: cover the height
                 Case{1536, 2048, 10, 15.f / 13.5f}}) {  // a tablet: cover the width
    world.screen().Resize(c.w, c.h);
    camera->orthographicSize = c.size;
    // The backdrop follows the camera during a tick, so each case needs a frame before its scale
    // is read.
    world.Frame(1.0 / 60);
    EXPECT_NEAR(backdrop->transform().localScale().x, c.scale, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(backdrop->transform().localScale().y, c.scale, 1e-4) << c.w << "x" << c.h;
  }
}

// The centre pixel maps to the middle of the view, and the top right corner to half the width and
// half the height: 5.625 and 10 units. The result's z is that of the plane asked for.
TEST_F(SceneUtilitiesTest, WorldPositionOnPlaneFollowsTheCameraRay) {
  camera->orthographicSize = 10;
  const glm::vec3 p = Helper::GetWorldPositionOnPlane({540, 960}, 3);
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  const glm::vec3 corner = Helper::GetWorldPositionOnPlane({1080, 1920}, 0);
  EXPECT_NEAR(corner.x, 10 * 1080.f / 1920.f, 1e-3);
  EXPECT_NEAR(corner.y, 10, 1e-3);
  // Turned sideways, the ray never meets the plane: its origin comes back.
  cameraObject->transform().SetLocalEulerAngles({0, 90, 0});
  // After the quarter turn the ray runs along x, so its z never changes and it cannot reach z = 3.
  const Ray ray = camera->ScreenPointToRay({540, 960});
  const glm::vec3 parallel = Helper::GetWorldPositionOnPlane({540, 960}, 3);
  EXPECT_NEAR(glm::length(parallel - ray.origin), 0, 1e-4);
}

TEST_F(SceneUtilitiesTest, ShuffleKeepsTheItemsAndHandlesTinyLists) {
  std::vector<int> empty;
  EXPECT_TRUE(Helper::ShuffleItems(empty).empty());
  std::vector<int> one{7};
  EXPECT_EQ(Helper::ShuffleItems(one), std::vector<int>{7});
  // The fixed seed makes the last check repeatable. With a free seed, a shuffle could now and then
  // return the original order.
  Random::InitState(3);
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int>& same = Helper::ShuffleItems(many);
  // The list is shuffled in place and returned by reference, not copied.
  EXPECT_EQ(&same, &many);
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NE(many, sorted);
}

TEST_F(SceneUtilitiesTest, StoredFlagsAreOneOrZero) {
  EXPECT_FALSE(Helper::GetBool("tutorial_done"));
  Helper::SetBool("tutorial_done", true);
  EXPECT_EQ(Prefs::GetInt("tutorial_done"), 1);
  EXPECT_TRUE(Helper::GetBool("tutorial_done"));
  // Any stored value other than 0 reads as true, although SetBool itself writes only 1 or 0.
  Prefs::SetInt("tutorial_done", 5);
  EXPECT_TRUE(Helper::GetBool("tutorial_done"));
  Helper::SetBool("tutorial_done", false);
  // The default of 9 tells a stored 0 from a missing key: clearing a flag writes 0 and does not
  // delete it.
  EXPECT_EQ(Prefs::GetInt("tutorial_done", 9), 0);
}

// The pool hands out its objects in turn and never grows. Spawns 0, 1 and 2 use the three objects,
// and spawn 3 takes the first again even though it is still active.
TEST_F(SceneUtilitiesTest, APoolOfThreeHandsBackItsFirstObjectOnTheFourthSpawn) {
  GameObject* poolerObject = world.CreateObject("Pooler");
  auto* pooler = poolerObject->AddComponent<ObjectPooler>();
  int made = 0;
  pooler->pools.push_back(
      {"Eraser", [&](Transform* parent) { return GameObject::Create("Eraser" + std::to_string(made++), parent); }, 3});
  // A pool of size zero is known by name but has nothing to hand out. It must throw just as an
  // unknown name does.
  pooler->pools.push_back({"Nothing", [](Transform* parent) { return GameObject::Create("x", parent); }, 0});
  world.Frame(1 / 60.0);  // pools fill before the first tick
  EXPECT_EQ(ObjectPooler::Instance.get(), pooler);
  EXPECT_EQ(made, 3);

  std::vector<GameObject*> spawned;
  for (int i = 0; i < 4; ++i)
    spawned.push_back(pooler->SpawnFromPool("Eraser", {float(i), 0, 0}, glm::quat(1, 0, 0, 0)));
  EXPECT_EQ(spawned[3], spawned[0]);
  EXPECT_NE(spawned[1], spawned[0]);
  EXPECT_TRUE(spawned[0]->activeSelf());
  EXPECT_EQ(spawned[0]->transform().parent(), &poolerObject->transform());
  // The reused object has moved to the place asked for by the fourth spawn, x = 3, so whoever
  // still holds the first result sees it jump.
  EXPECT_FLOAT_EQ(spawned[0]->transform().position().x, 3.f);
  EXPECT_THROW(pooler->SpawnFromPool("Unknown", {}, glm::quat(1, 0, 0, 0)), std::out_of_range);
  EXPECT_THROW(pooler->SpawnFromPool("Nothing", {}, glm::quat(1, 0, 0, 0)), std::out_of_range);
}

TEST_F(SceneUtilitiesTest, TheFirstParticleSpawnerStaysAndSpawnsUnderItself) {
  auto* first = world.CreateObject("Spawner")->AddComponent<ParticlesSpawner>();
  // The enum value is the index into this list. One entry makes Confetti valid, and the value 1
  // used at the end is out of range.
  first->_particle.push_back([](Transform* parent) { return GameObject::Create("Confetti", parent); });
  GameObject* secondObject = world.CreateObject("Spawner2");
  // Kept as a handle because this behaviour is expected to be gone after the frame.
  auto second = secondObject->AddComponent<ParticlesSpawner>()->handle<ParticlesSpawner>();
  world.Frame(1 / 60.0);
  EXPECT_EQ(ParticlesSpawner::instance.get(), first);
  EXPECT_FALSE(second);                       // the behaviour removed itself
  EXPECT_FALSE(secondObject->IsDestroyed());  // its object stays
  GameObject* confetti = first->SpawnParticle(ParticlesSpawner::ParticleName::Confetti, {1, 2, 0});
  EXPECT_EQ(confetti->transform().parent(), &first->transform());
  EXPECT_FLOAT_EQ(confetti->transform().position().y, 2.f);
  EXPECT_THROW(first->SpawnParticle(static_cast<ParticlesSpawner::ParticleName>(1), {}), std::out_of_range);
}

TEST_F(SceneUtilitiesTest, RotatorsTurnByFrameTimeAxisAndSpeed) {
  auto* rotator = world.CreateObject("r")->AddComponent<Rotator>();
  rotator->speed = 90;
  rotator->axisZ = 2;
  auto* spinner = world.CreateObject("s")->AddComponent<RotatorObject>();
  spinner->Speed = -45;
  world.Frame(0.25);  // Start, then the first tick, in the same frame
  world.Frame(0.25);
  // Speed times axis times elapsed time: 90 * 2 * 0.5 is 90 degrees after two quarter-second
  // frames.
  EXPECT_NEAR(rotator->transform().localEulerAngles().z, 90 * 2 * 0.5f, 1e-2);
  // Angles are reported from 0 to 360, so a turn of -22.5 reads as 337.5.
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 360 - 45 * 0.5f, 1e-2);
}

TEST_F(SceneUtilitiesTest, ButtonSpriteRaisesPointerDownOnAPress) {
  camera->orthographicSize = 10;
  GameObject* o = world.CreateObject("Sprite button");
  // The press is found by hitting a collider. The box spans one unit to each side of the origin,
  // which is the point pressed below.
  o->AddComponent<BoxCollider>()->size = {2, 2, 1};
  auto* button = o->AddComponent<ButtonSprite>();
  int presses = 0;
  button->PointerDown.Add([&] { ++presses; });
  // Opens the input frame before the press is sent, so that the press belongs to the tick that
  // follows.
  world.input().BeginFrame();
  world.input().PointerPress(glm::vec2(camera->WorldToScreenPoint({0, 0, 0})));
  world.Frame(1 / 60.0);
  EXPECT_EQ(presses, 1);
}

TEST(RandomSeedTest, FoldingRules) {
  // The upper and lower 32 bits are folded together: 1 and 2 give 3. In the next check the lower
  // half is zero, so the upper half comes through unchanged.
  EXPECT_EQ(RandomSeed::FoldTicks(0x0000000100000002LL), 3);
  EXPECT_EQ(RandomSeed::FoldTicks(0x7fffffff00000000LL), 0x7fffffff);
  unsigned char zeros[16] = {};
  EXPECT_EQ(RandomSeed::GuidHash(zeros), 0);
  unsigned char g[16] = {1, 0, 0, 0, 2, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 5};
  // Three 32-bit words are combined with xor: the first four bytes, the next two pairs, and one
  // word made of bytes 10 and 15 alone. Here 1, 0x00020003 and 0x04000005 give 0x04020007. The 1,
  // 2 and 3 sit in the low byte of their fields, so those fields are read low byte first.
  EXPECT_EQ(RandomSeed::GuidHash(g), 1 ^ ((2 << 16) | 3) ^ ((4 << 24) | 5));
}

TEST(RandomSeedTest, TimeIsTheFoldedTickCountOfNow) {
  auto ticksNow = [] {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Clock time in steps of 100 nanoseconds, moved by a fixed offset.
    return 621355968000000000LL + ns / 100;
  };
  // The exact tick that Time() read is unknown, but it lies between these two samples. The loop
  // folds each tick in that range until one gives the seed; a gap of one millisecond means 10,000
  // tries at most.
  const long long before = ticksNow();
  const int seed = RandomSeed::Time();
  const long long after = ticksNow();
  bool matched = false;
  for (long long t = before; t <= after && !matched; ++t) matched = RandomSeed::FoldTicks(t) == seed;
  EXPECT_TRUE(matched);
}

TEST(RandomSeedTest, CryptoAndGuidSeedsVary) {
  std::set<int> crypto, guid;
  for (int i = 0; i < 8; ++i) {
    crypto.insert(RandomSeed::Crypto());
    guid.insert(RandomSeed::Guid());
  }
  // At least seven of the eight draws must differ, which leaves room for one chance repeat.
  EXPECT_GT(crypto.size(), 6u);
  EXPECT_GT(guid.size(), 6u);
}

}  // namespace

#include "engine/physics2d/physics2d.h"
#include "game/utilities/collision_enter_2d_action.h"

namespace {

TEST(CollisionEnter2DActionTest, ABodyEnteringATriggerRaisesEnterTriggerWithTheOtherCollider) {
  Log::SetQuiet(true);
  World world;
  Physics2D::Of(world);
  GameObject* zone = world.CreateObject("Goal");
  auto* sensor = zone->AddComponent<BoxCollider2D>();
  sensor->size = {4, 1};
  // A trigger reports contact without stopping the body, so the ball falls on through the zone.
  sensor->isTrigger = true;
  auto* action = zone->AddComponent<CollisionEnter2DAction>();
  std::vector<Collider2D*> entered;
  action->EnterTrigger.Add([&](Collider2D& other) { entered.push_back(&other); });

  GameObject* ball = world.CreateObject("Ball");
  // The ball's lower edge starts at 1.75 and the zone's top is at 0.5, so they do not touch at
  // first and the contact comes from the fall.
  ball->transform().SetPosition({0, 2, 0});
  ball->AddComponent<Rigidbody2D>();
  auto* ballCollider = ball->AddComponent<CircleCollider2D>();
  ballCollider->radius = 0.25f;
  // Covers 1.6 seconds of falling. The single entry expected below shows that the event is raised
  // on entering, not again for each frame spent inside.
  for (int i = 0; i < 80; ++i) world.Frame(0.02);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], ballCollider);
}

}  // namespace
