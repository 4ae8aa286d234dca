#include "tests/guess/guess_fixture.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/store/prefs.h"
#include "guess/emoji/emoji_art.h"

namespace guess_test {

std::filesystem::path ContentDir() { return PARENTS_CONTENT_DIR; }

std::vector<std::pair<std::string, nlohmann::json>> ShippedTemplates(const std::string& builder) {
  std::vector<std::pair<std::string, nlohmann::json>> found;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels/templates")) {
    nlohmann::json record = engine::LoadJsonFile(entry.path());
    if (record.value("builder", "") == builder) found.emplace_back(entry.path().filename().string(), record);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

void QueuedFinger::Feed(engine::Input& input) {
  for (const auto& [kind, at] : queue_) {
    if (kind == Kind::Press) input.PointerPress(at);
    if (kind == Kind::Move) input.PointerMove(at);
    if (kind == Kind::Release) input.PointerRelease(at);
  }
  queue_.clear();
}

GuessWorld::GuessWorld() : store(engine::PersistentStore::InMemory()) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  guess::emoji_art::UseStandIns(true);
  world.screen().Resize(1080, 1920);
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 10;
}

GuessWorld::~GuessWorld() {
  guess::emoji_art::UseStandIns(false);
  engine::Prefs::Install(nullptr);
}

void GuessWorld::Solve(LevelSolver& solver, bool lose, int maxFrames) {
  EXPECT_TRUE(solver.Handles(*level));
  QueuedFinger finger;
  world.StartAsync(solver.Play(level->handle(), finger, lose), "solver");
  for (int frame = 0; frame < maxFrames && !flow->IsOver(); ++frame) {
    finger.Feed(world.input());
    Frame();
  }
  // The finger lifts after the deciding press, as it would on a phone.
  for (int frame = 0; frame < 30; ++frame) {
    finger.Feed(world.input());
    Frame();
  }
}

glm::vec2 GuessWorld::Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }

void GuessWorld::Frame() {
  world.Frame(1.0 / 60);
  world.input().BeginFrame();
}

void GuessWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void GuessWorld::Press(glm::vec3 at) {
  world.input().PointerPress(Screen(at));
  Frame();
}

void GuessWorld::MoveTo(glm::vec3 at) {
  world.input().PointerMove(Screen(at));
  Frame();
}

void GuessWorld::Release(glm::vec3 at) {
  world.input().PointerRelease(Screen(at));
  Frame();
}

void GuessWorld::Drag(glm::vec3 from, glm::vec3 to) {
  Press(from);
  MoveTo((from + to) * 0.5f);
  Release(to);
}

}  // namespace guess_test
