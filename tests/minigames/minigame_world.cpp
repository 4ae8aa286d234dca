#include "tests/minigames/minigame_world.h"

#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/routine/scheduler.h"
#include "engine/store/prefs.h"
#include "minigames/common/content_dir.h"

namespace minigames_test {

std::filesystem::path ContentDir() { return PARENTS_CONTENT_DIR; }

CountingFlow::CountingFlow() {
  Provide([this] { return this; });
}
CountingFlow::~CountingFlow() {
  if (LevelFlow::Current() == this) ResetLevelFlowForTests();
}

void CountingFlow::Win() {
  ++wins;
  over = true;
}
void CountingFlow::Lose() {
  ++losses;
  over = true;
}

void QueuedFinger::Feed(engine::Input& input) {
  for (const auto& [kind, at] : queue_) {
    if (kind == Kind::Press) input.PointerPress(at);
    if (kind == Kind::Move) input.PointerMove(at);
    if (kind == Kind::Release) input.PointerRelease(at);
  }
  queue_.clear();
}

MiniGameWorld::MiniGameWorld() : store(engine::PersistentStore::InMemory()), flow(std::make_unique<CountingFlow>()) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  minigames::SetContentDir(ContentDir());
  world.screen().Resize(1080, 1920);
  engine::Physics2D::Of(world);
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 10;
}

MiniGameWorld::~MiniGameWorld() {
  flow.reset();
  minigames::SetContentDir({});
  engine::Prefs::Install(nullptr);
}

glm::vec2 MiniGameWorld::Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }

void MiniGameWorld::Frame() {
  world.Frame(1.0 / 60);
  world.input().BeginFrame();
}

void MiniGameWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void MiniGameWorld::Press(glm::vec3 at) {
  world.input().PointerPress(Screen(at));
  Frame();
}

void MiniGameWorld::MoveTo(glm::vec3 at) {
  world.input().PointerMove(Screen(at));
  Frame();
}

void MiniGameWorld::Release(glm::vec3 at) {
  world.input().PointerRelease(Screen(at));
  Frame();
}

int MiniGameWorld::PlaySolver(LevelSolver& solver, engine::GameObject& level, bool lose, int maxFrames) {
  QueuedFinger finger;
  const engine::RoutineId id = world.StartAsync(solver.Play(level.handle(), finger, lose), "solver");
  int frame = 0;
  for (; frame < maxFrames && !flow->over; ++frame) {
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

}  // namespace minigames_test
