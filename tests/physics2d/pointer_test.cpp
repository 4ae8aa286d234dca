/*
 * Checks that a press on the screen reaches the pointer hooks of the object under it, for 2D
 * colliders alone and mixed with 3D ones. Target places a 2x2 box with a counting probe, Press
 * turns a world point into a screen position and runs one frame, and the test compares the counts.
 * The counts add up over a test, so an unchanged number means the last press went elsewhere.
 */
#include "engine/core/camera.h"
#include "physics2d_fixture.h"

namespace physics2d_test {
namespace {

class PointerProbe : public Behaviour {
 public:
  int down = 0, up = 0, click = 0;
  void OnPointerDown() override { ++down; }
  void OnPointerUp() override { ++up; }
  void OnPointerClick() override { ++click; }
};

struct PointerTest : Physics2DTest {
  PointerTest() {
    world.screen().Resize(1080, 1920);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 10;
    physics();  // made while setting up, as the game does
  }

  // Press and release fall in the same frame at the same spot, so one call can yield a down, an up
  // and a click.
  void Press(glm::vec2 worldPoint) {
    const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint({worldPoint, 0}));
    world.input().BeginFrame();
    world.input().PointerPress(screen);
    world.input().PointerRelease(screen);
    world.Frame(0);  // no fixed step this frame: the picker must catch up with moves itself
  }

  PointerProbe* Target(const char* name, glm::vec3 at) {
    BoxCollider2D* box = StaticBox(name, {at.x, at.y}, {2, 2});
    // StaticBox puts the object at depth 0; this second placement adds the z that decides which
    // target is nearer.
    box->transform().SetPosition(at);
    return box->gameObject().AddComponent<PointerProbe>();
  }

  Camera* camera;
};

TEST_F(PointerTest, PressOverA2DColliderReachesItsPointerHooks) {
  PointerProbe* probe = Target("button", {0, 0, 0});
  // The box covers -1 to 1 on both axes, so (0.5, 0.5) hits and (3, 3) misses until the box is
  // moved there.
  Press({0.5f, 0.5f});
  EXPECT_EQ(probe->down, 1);
  EXPECT_EQ(probe->up, 1);
  EXPECT_EQ(probe->click, 1);
  Press({3, 3});
  EXPECT_EQ(probe->down, 1);

  probe->transform().SetPosition({3, 3, 0});  // moved by game code between steps
  Press({3, 3});
  EXPECT_EQ(probe->down, 2);

  probe->gameObject().SetLayer(kIgnoreRaycastLayer);
  Press({3, 3});
  EXPECT_EQ(probe->down, 2);
}

TEST_F(PointerTest, TheNearerOfA3DAndA2DColliderTakesThePress) {
  PointerProbe* flat = Target("flat", {0, 0, 0});
  GameObject* solid = world.CreateObject("solid");
  // From the camera at z -10 the solid's front face is 7.5 away (z -2.5) and the flat box 10, so
  // the solid wins. Later the flat box at z -5 is 5 away, and the front one at z -6 is 4 away.
  solid->transform().SetPosition({0, 0, -2});
  solid->AddComponent<BoxCollider>()->size = {2, 2, 1};
  auto* solidProbe = solid->AddComponent<PointerProbe>();

  Press({0, 0});
  EXPECT_EQ(solidProbe->down, 1);
  EXPECT_EQ(flat->down, 0);

  flat->transform().SetPosition({0, 0, -5});
  Press({0, 0});
  EXPECT_EQ(flat->down, 1);
  EXPECT_EQ(solidProbe->down, 1);

  PointerProbe* front = Target("front", {0, 0, -6});
  Press({0, 0});
  EXPECT_EQ(front->down, 1);
  EXPECT_EQ(flat->down, 1);
}

}  // namespace
}  // namespace physics2d_test
