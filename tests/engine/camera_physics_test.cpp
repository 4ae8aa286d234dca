/*
 * Checks screen and world conversion, raycasts, pointer events and triggers in a real World seen
 * by one camera. The fixture fixes the numbers that the expectations rest on: a 1080 by 1920
 * screen and a camera at z = -10 showing 20 units of height, so the view is 11.25 units wide and
 * the plane z = 0 lies 10 in front of the camera. Ray tests mostly start from a world point,
 * project it to the screen and shoot back through that pixel.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {

struct CameraPhysicsTest : ::testing::Test {
  CameraPhysicsTest() {
    Log::SetQuiet(true);
    world.screen().Resize(1080, 1920);
    GameObject* camObject = world.CreateObject("Main Camera");
    // The tag is what lets Camera::main() find this camera.
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 0, -10});
    camera = camObject->AddComponent<Camera>();
    // Half the visible height: y runs from -10 to 10 at the screen's edges.
    camera->orthographicSize = 10;
  }
  World world;
  Camera* camera;
};

TEST_F(CameraPhysicsTest, ScreenViewportAndWorldConvertBothWays) {
  EXPECT_EQ(Camera::main(), camera);
  // The third value is the distance in front of the camera, so 10 from z = -10 lands on z = 0.
  const glm::vec3 centre = camera->ScreenToWorldPoint({540, 960, 10});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  EXPECT_NEAR(centre.z, 0, 1e-4);
  const glm::vec3 topRight = camera->ScreenToWorldPoint({1080, 1920, 10});
  EXPECT_NEAR(topRight.y, 10, 1e-4);
  // Half the width follows from the aspect ratio: 10 * 1080 / 1920 = 5.625.
  EXPECT_NEAR(topRight.x, 10 * 1080.f / 1920.f, 1e-4);
  const glm::vec3 back = camera->WorldToScreenPoint({2, -3, 0});
  const glm::vec3 again = camera->ScreenToWorldPoint(back);
  EXPECT_NEAR(again.x, 2, 1e-3);
  EXPECT_NEAR(again.y, -3, 1e-3);
  // 270 of 1080 pixels is a quarter of the width.
  EXPECT_NEAR(camera->ScreenToViewportPoint({270, 480, 0}).x, 0.25, 1e-6);
}

TEST_F(CameraPhysicsTest, RaycastHitsTheNearestBoxOnAllowedLayersWithItsTextureCoordinate) {
  GameObject* front = world.CreateObject("front");
  front->transform().SetPosition({0, 0, 0});
  auto* frontBox = front->AddComponent<BoxCollider>();
  frontBox->size = {4, 4, 1};
  GameObject* behind = world.CreateObject("behind");
  behind->transform().SetPosition({0, 0, 5});
  behind->AddComponent<BoxCollider>()->size = {4, 4, 1};
  // Moves this box out of the front one's layer so that a mask can tell them apart.
  behind->SetLayer(8);

  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 1, 0}));
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, frontBox);
  // The box is 1 deep and centred on z = 0, so the face towards the camera is at -0.5.
  EXPECT_NEAR(hit->point.z, -0.5f, 1e-4);
  // The face spans -2 to 2, so a hit at 1 gives (1 + 2) / 4 = 0.75 on both axes.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-4);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-4);

  // The mask has one bit per layer. With only bit 8 set, the ray passes through the nearer box.
  auto onlyLayer8 = Physics::Raycast(ray, 1000, 1 << 8);
  ASSERT_TRUE(onlyLayer8);
  EXPECT_EQ(&onlyLayer8->collider->gameObject(), behind);

  // An inactive object no longer blocks the ray, so the box behind it is hit without a mask.
  front->SetActive(false);
  auto afterHide = Physics::Raycast(ray);
  ASSERT_TRUE(afterHide);
  EXPECT_EQ(&afterHide->collider->gameObject(), behind);
}

// For the point (-1, -2) the expected coordinate is ((-1 + 3) / 8, (-2 + 3) / 4) = (0.25, 0.25).
// The other points lie near the right edge and the top left corner, so the interpolation is
// checked well apart.
TEST_F(CameraPhysicsTest, AMeshHitReportsItsInterpolatedTextureCoordinate) {
  GameObject* picture = world.CreateObject("picture");
  picture->transform().SetPosition({1, -1, 0});
  auto* mesh = picture->AddComponent<MeshCollider>();
  mesh->SetQuad({8, 4});
  // Across the quad's width (0..8) and height (0..4) from its bottom-left corner at (-3, -3).
  for (const glm::vec3 at : {glm::vec3(-1, -2, 0), glm::vec3(4, 0.5f, 0), glm::vec3(-2.9f, 0.9f, 0)}) {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(at)));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, (at.x + 3) / 8, 1e-3);
    EXPECT_NEAR(hit->textureCoord.y, (at.y + 3) / 4, 1e-3);
  }
  mesh->uv.clear();  // without uvs the triangle's own coordinates come back
  const auto bare = Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint({4, -2.5f, 0})));
  ASSERT_TRUE(bare);
  // Two barycentric coordinates of a point inside a triangle never add up to more than 1; the
  // small margin is for rounding.
  EXPECT_LE(bare->textureCoord.x + bare->textureCoord.y, 1.0f + 1e-4f);
}

// Turned by 45 degrees, the box reaches about 1.41 along the axes but only covers points with |x|
// + |y| up to that. So (0.9, 0.9), with a sum of 1.8, misses, while (0, 1.3) hits although it
// would miss the unturned box.
TEST_F(CameraPhysicsTest, RotatedBoxIsHitInItsOwnFrame) {
  GameObject* o = world.CreateObject("tilted");
  o->transform().SetLocalEulerAngles({0, 0, 45});
  o->AddComponent<BoxCollider>()->size = {2, 2, 1};
  // The corner of an unrotated 2x2 box at (0.9, 0.9) lies outside the turned one.
  EXPECT_FALSE(Physics::Raycast({{0.9f, 0.9f, -10}, {0, 0, 1}}));
  EXPECT_TRUE(Physics::Raycast({{0, 1.3f, -10}, {0, 0, 1}}));
}

// Counts each pointer event so that a test can tell which ones arrived and how often.
class PointerProbe : public Behaviour {
 public:
  int down = 0, drag = 0, up = 0, click = 0;
  void OnPointerDown() override { ++down; }
  void OnPointerDrag() override { ++drag; }
  void OnPointerUp() override { ++up; }
  void OnPointerClick() override { ++click; }
};

TEST_F(CameraPhysicsTest, PointerEventsGoToThePressedObjectAndClickOnlyWhenReleasedOverIt) {
  GameObject* o = world.CreateObject("button");
  o->AddComponent<BoxCollider>()->size = {2, 2, 1};
  auto* probe = o->AddComponent<PointerProbe>();
  const glm::vec2 onIt = glm::vec2(camera->WorldToScreenPoint({0, 0, 0}));
  const glm::vec2 offIt = glm::vec2(camera->WorldToScreenPoint({5, 5, 0}));
  // The order matters: the input is opened for a new frame, then fed, and only then does the world
  // run and pass the events on.
  auto frame = [&](auto feed) {
    world.input().BeginFrame();
    feed(world.input());
    world.Frame(1 / 60.0);
  };
  // The pointer leaves the box while held. Drag and up still go to the object that was pressed,
  // but a release elsewhere is no click.
  frame([&](Input& in) { in.PointerPress(onIt); });
  frame([&](Input& in) { in.PointerMove(offIt); });
  frame([&](Input& in) { in.PointerRelease(offIt); });
  EXPECT_EQ(probe->down, 1);
  EXPECT_EQ(probe->drag, 1);
  EXPECT_EQ(probe->up, 1);
  EXPECT_EQ(probe->click, 0);

  // A press and release within a single frame must still give both a down and a click.
  frame([&](Input& in) {
    in.PointerPress(onIt);
    in.PointerRelease(onIt);
  });
  EXPECT_EQ(probe->down, 2);
  EXPECT_EQ(probe->click, 1);

  // When the interface claims the point, the press doesn't reach the object behind it and down
  // stays at 2.
  Physics::Current().interfaceCovers = [](glm::vec2) { return true; };
  frame([&](Input& in) { in.PointerPress(onIt); });
  EXPECT_EQ(probe->down, 2);
}

class TriggerProbe : public Behaviour {
 public:
  int enter = 0, stay = 0, exit = 0;
  void OnTriggerEnter(Collider&) override { ++enter; }
  void OnTriggerStay(Collider&) override { ++stay; }
  void OnTriggerExit(Collider&) override { ++exit; }
};

// The first overlapping frame counts as enter only and the second as stay, so two frames of
// overlap give one of each. Moving away gives the exit on the next frame.
TEST_F(CameraPhysicsTest, TriggersReportEnterStayAndExit) {
  GameObject* zone = world.CreateObject("zone");
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  auto* probe = zone->AddComponent<TriggerProbe>();
  GameObject* mover = world.CreateObject("mover");
  mover->AddComponent<BoxCollider>();
  mover->transform().SetPosition({5, 0, 0});
  world.Frame(0.02);
  EXPECT_EQ(probe->enter, 0);
  mover->transform().SetPosition({0.5f, 0, 0});
  world.Frame(0.02);
  world.Frame(0.02);
  mover->transform().SetPosition({5, 0, 0});
  world.Frame(0.02);
  EXPECT_EQ(probe->enter, 1);
  EXPECT_EQ(probe->stay, 1);
  EXPECT_EQ(probe->exit, 1);
}

}  // namespace
