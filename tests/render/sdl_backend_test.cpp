// The window backend's event path, driven with SDL's offscreen video driver
// and events pushed onto SDL's queue as the OS would deliver them.
#include <gtest/gtest.h>

#include <ostream>

#include "backend/sdl/sdl_backend.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

struct DragProbe : Behaviour {
  std::vector<glm::vec2> drags;
  int downs = 0, ups = 0;
  std::vector<bool> pauses;
  void OnPointerDown() override { ++downs; }
  void OnPointerDrag() override { drags.push_back(world().input().mousePosition()); }
  void OnPointerUp() override { ++ups; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

struct SdlBackendTest : ::testing::Test {
  SdlBackendTest() {
    Log::SetQuiet(true);
    SdlBackendOptions options;
    options.width = 540;
    options.height = 960;
    started = backend.Start(world);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    GameObject* target = world.CreateObject("father");
    target->AddComponent<BoxCollider>()->size = {2, 2, 1};
    probe = target->AddComponent<DragProbe>();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // One frame the way the game loop runs it.
  bool Frame() {
    world.input().BeginFrame();
    const bool running = backend.PumpEvents(world);
    world.Step(1.0 / 60);
    world.EndFrame();
    return running;
  }
  static void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }

  World world;
  SdlBackend backend;
  bool started = false;
  DragProbe* probe = nullptr;
};

TEST_F(SdlBackendTest, MouseDragReachesTheColliderUnderThePointer) {
  ASSERT_TRUE(started);
  ASSERT_EQ(world.screen().width, 540);
  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);  // the middle of the window: the father
  ASSERT_TRUE(Frame());
  EXPECT_EQ(probe->downs, 1);
  PushMouse(SDL_MOUSEMOTION, 300, 400);
  ASSERT_TRUE(Frame());
  PushMouse(SDL_MOUSEMOTION, 350, 100);  // far off the collider: still the father's drag
  ASSERT_TRUE(Frame());
  PushMouse(SDL_MOUSEBUTTONUP, 350, 100);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(probe->drags.size(), 2u);
  // Window rows run down; engine screen y runs up from the bottom.
  EXPECT_EQ(probe->drags[0], glm::vec2(300, 960 - 400));
  EXPECT_EQ(probe->drags[1], glm::vec2(350, 960 - 100));
  EXPECT_EQ(probe->ups, 1);
}

TEST_F(SdlBackendTest, MouseEventsMadeFromTouchesAreIgnored) {
  ASSERT_TRUE(started);
  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_EQ(probe->downs, 0);
  // The touch itself drives the pointer (normalised window coordinates).
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(world.input().touchCount(), 1);
  EXPECT_EQ(world.input().mousePosition(), glm::vec2(270, 480));
}

TEST_F(SdlBackendTest, FocusAndBackgroundPauseTheGame) {
  ASSERT_TRUE(started);
  Frame();  // behaviours hear about pauses once they have started
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  Frame();
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  Frame();
  // Going to the background waits for the return before the next frame.
  Push(SDL_APP_WILLENTERBACKGROUND);
  Push(SDL_APP_DIDENTERFOREGROUND);
  Frame();
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
}

// After an event that ends the loop nothing more is read, so each ending
// gets its own window.
TEST_F(SdlBackendTest, KeysReachTheGameAndQuitEndsTheLoop) {
  ASSERT_TRUE(started);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  SDL_PushEvent(&key);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(world.input().GetKeyDown(Key::W));
  Push(SDL_QUIT);
  EXPECT_FALSE(Frame());
}

// The game decides what back does (it asks before quitting), so the backend
// hands the key on, whether it comes by key code or only by scan code.
TEST_F(SdlBackendTest, TheBackKeyReachesTheGame) {
  ASSERT_TRUE(started);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&key);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(world.input().GetKeyDown(Key::Back));
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  EXPECT_TRUE(Frame());
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_UNKNOWN;
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&key);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(world.input().GetKeyDown(Key::Back));
}

TEST_F(SdlBackendTest, PresentsFramesWithTheSoftwareFallback) {
  ASSERT_TRUE(started);
  EXPECT_NE(backend.device(), nullptr);
  backend.Present(world);
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(backend.device()->ReadPixels(rgba));
  // The camera's sky colour fills the frame.
  const Color sky = Camera::main()->backgroundColor;
  EXPECT_EQ(rgba[0], static_cast<std::uint8_t>(std::lround(sky.r * 255)));
  EXPECT_EQ(backend.presentedFrames(), 1);
}

}  // namespace

namespace {

struct HideCase {
  const char* what;
  Uint8 hide, show;
};
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.what; }

class HiddenWindow : public SdlBackendTest, public ::testing::WithParamInterface<HideCase> {};

// Nothing is drawn while nobody can see the window; the first frame after it
// comes back is.
TEST_P(HiddenWindow, PresentsNothingUntilShownAgain) {
  ASSERT_TRUE(started);
  Frame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = GetParam().hide;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(backend.hidden());
  backend.Present(world);
  Frame();
  backend.Present(world);
  EXPECT_EQ(backend.presentedFrames(), 0);
  e.window.event = GetParam().show;
  SDL_PushEvent(&e);
  Frame();
  backend.Present(world);
  EXPECT_EQ(backend.presentedFrames(), 1);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

// Named under SdlBackendTest: the window tests run apart, where SDL's video
// drivers may leak inside system libraries.
INSTANTIATE_TEST_SUITE_P(SdlBackendTest, HiddenWindow,
                         ::testing::Values(HideCase{"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                                           HideCase{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}),
                         [](const ::testing::TestParamInfo<HideCase>& c) { return std::string(c.param.what); });

}  // namespace

namespace {

// A frame that would show what the window already shows is not drawn; the
// first change after that, a tween here, is.
TEST_F(SdlBackendTest, AStaticSceneIsPresentedOnceUntilSomethingMoves) {
  ASSERT_TRUE(started);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::Create(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
  sprite->rect = Rect{0, 0, 8, 8};
  sprite->pixelsPerUnit = 8;
  GameObject* still = world.CreateObject("still");
  still->AddComponent<SpriteRenderer>()->sprite = sprite;
  for (int i = 0; i < 5; ++i) {
    Frame();
    backend.Present(world);
  }
  EXPECT_EQ(backend.presentedFrames(), 1);
  Tweens::Move(still->transform(), {1, 0, 0}, 0.5f);
  Frame();
  backend.Present(world);
  EXPECT_EQ(backend.presentedFrames(), 2);
  // A window event (the desktop drew over the window) draws it again too.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  for (int i = 0; i < 40; ++i) Frame();  // the tween is over
  backend.Present(world);
  const long long settled = backend.presentedFrames();
  Frame();
  backend.Present(world);
  EXPECT_EQ(backend.presentedFrames(), settled);
  SDL_PushEvent(&e);
  Frame();
  backend.Present(world);
  EXPECT_EQ(backend.presentedFrames(), settled + 1);
}

}  // namespace

namespace {

// --redraw-always: a screen that would rest is drawn and presented every
// frame anyway, so the drawing of a still level can be timed in its window.
// (Named under SdlBackendTest: the sanitizer pass runs window tests apart.)
TEST(SdlBackendTestRedrawAlways, PresentsEveryFrameOfAStaticScene) {
  Log::SetQuiet(true);
  World world;
  SdlBackendOptions options;
  options.redrawAlways = true;
  SdlBackend backend(options);
  ASSERT_TRUE(backend.Start(world));
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize = 5;
  for (int i = 0; i < 5; ++i) {
    world.input().BeginFrame();
    backend.PumpEvents(world);
    world.Step(1.0 / 60);
    backend.Present(world);
    world.EndFrame();
  }
  EXPECT_EQ(backend.presentedFrames(), 5);
  backend.Shutdown(world);
}

}  // namespace
