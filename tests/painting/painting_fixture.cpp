#include "tests/painting/painting_fixture.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"

namespace painting_test {

CountingFlow::CountingFlow() {
  Provide([this]() -> LevelFlow* { return this; });
}
CountingFlow::~CountingFlow() { ResetLevelFlowForTests(); }

void QueuedFinger::Feed(engine::Input& input) {
  for (const auto& [kind, at] : queue_) {
    if (kind == Kind::Press) input.PointerPress(at);
    if (kind == Kind::Move) input.PointerMove(at);
    if (kind == Kind::Release) input.PointerRelease(at);
  }
  queue_.clear();
}

PaintingWorld::PaintingWorld() : sprites(PARENTS_CONTENT_DIR) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  sprites.SetWorldPixelsPerUnit(48);
  art::Install(&sprites);
  world.screen().Resize(540, 960);
  engine::GameObject* eye = world.CreateObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 10;
  flow = std::make_unique<CountingFlow>();
}

PaintingWorld::~PaintingWorld() {
  flow.reset();
  art::Install(nullptr);
  engine::Prefs::Install(nullptr);
}

glm::vec2 PaintingWorld::Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }

void PaintingWorld::Frame() {
  world.Frame(1.0 / 60);
  world.input().BeginFrame();
}

void PaintingWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void PaintingWorld::Press(glm::vec3 at) {
  world.input().PointerPress(Screen(at));
  Frame();
}

void PaintingWorld::Hold() { Frame(); }

void PaintingWorld::MoveTo(glm::vec3 at) {
  world.input().PointerMove(Screen(at));
  Frame();
}

void PaintingWorld::Release(glm::vec3 at) {
  world.input().PointerRelease(Screen(at));
  Frame();
}

}  // namespace painting_test
