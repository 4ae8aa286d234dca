/*
 * Builds and drives the world that level tests play in. The constructor installs the store as the
 * prefs and sets up the camera; each pointer call then turns a world point into a screen point,
 * passes it to the input and runs one frame. PlaySolver instead lets a bot queue its pointer calls
 * and feeds them in before each frame.
 */
#include "tests/support/level_world.h"

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/store/prefs.h"

namespace level_test {

CountingFlow::CountingFlow() {
  Provide([this]() -> LevelFlow* { return this; });
}

CountingFlow::~CountingFlow() {
  // The provider holds a bare this, so it must not outlive the flow. If another flow has become
  // current, that one is left in place.
  if (LevelFlow::Current() == this) ResetLevelFlowForTests();
}

void CountingFlow::Win() {
  ++wins;
  over = over || endsOnResult;
}

void CountingFlow::Lose() {
  ++losses;
  over = over || endsOnResult;
}

void QueuedFinger::Feed(engine::Input& input) {
  for (const auto& [kind, at] : queue_) {
    if (kind == Kind::Press) input.PointerPress(at);
    if (kind == Kind::Move) input.PointerMove(at);
    if (kind == Kind::Release) input.PointerRelease(at);
  }
  queue_.clear();
}

LevelWorld::LevelWorld(glm::ivec2 screen) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  world.screen().Resize(screen.x, screen.y);
  engine::GameObject* eye = world.CreateObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  camera = eye->AddComponent<engine::Camera>();
  // Half the view's height: 20 units over 1920 pixels is 96 pixels per unit, so the default 1080
  // pixels show 11.25 units across.
  camera->orthographicSize = 10;
}

LevelWorld::~LevelWorld() {
  // The flow goes while the prefs and the world still exist; then the prefs let go of the store
  // before the member is destroyed.
  flow.reset();
  engine::Prefs::Install(nullptr);
}

glm::vec2 LevelWorld::Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }

void LevelWorld::Frame() {
  world.Frame(1.0 / 60);
  // Comes after the world's frame, not before it, where it would fall between a pointer call and
  // the frame meant to see it.
  world.input().BeginFrame();
}

void LevelWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void LevelWorld::Press(glm::vec3 at) {
  world.input().PointerPress(Screen(at));
  Frame();
}

void LevelWorld::Hold() { Frame(); }

void LevelWorld::MoveTo(glm::vec3 at) {
  world.input().PointerMove(Screen(at));
  Frame();
}

void LevelWorld::Release(glm::vec3 at) {
  world.input().PointerRelease(Screen(at));
  Frame();
}

void LevelWorld::Drag(glm::vec3 from, glm::vec3 to) {
  Press(from);
  MoveTo((from + to) * 0.5f);
  Release(to);
}

int LevelWorld::PlaySolver(LevelSolver& solver, engine::GameObject& level, bool lose, int maxFrames) {
  QueuedFinger finger;
  const engine::RoutineId id = world.StartAsync(solver.Play(level.handle(), finger, lose), "solver");
  int frame = 0;
  for (; frame < maxFrames && !flow->over; ++frame) {
    // What the solver queues during one frame is fed in before the next. Without a result the loop
    // returns maxFrames; the closing frame below isn't counted.
    finger.Feed(world.input());
    Frame();
  }
  // The finger goes with this call: the bot must not outlive it.
  world.routines().Stop(id);
  // A level may end mid-drag: lift the finger so the next level starts clean.
  world.input().ReleaseAll();
  Frame();
  return frame;
}

}  // namespace level_test
