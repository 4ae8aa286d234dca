/*
 * Builds a level of a title and two tappable buttons, and supplies the solver that plays it. A tap
 * goes straight to the current Gamemanager as a win or a loss, with no puzzle in between. Builder
 * and solver are tied together by the child names "TestWin" and "TestLose", so renaming a button
 * means changing both.
 */
#include "game/flow/test_level.h"

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/text/text_label.h"
#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"
#include "game/seam/level_solver.h"
#include "game/utilities/button_sprite.h"

namespace test_level {
namespace {

// The buttons are 3.5 wide, so at unit scale they cover x from -4.25 to -0.75 and from 0.75 to
// 4.25, leaving a gap of 1.5.
constexpr glm::vec3 kWinAt{-2.5f, -2, 0};
constexpr glm::vec3 kLoseAt{2.5f, -2, 0};

void MakeButton(engine::GameObject& root, const char* name, glm::vec3 at, engine::Color color, bool wins) {
  engine::GameObject* button = engine::GameObject::Create(name, &root.transform());
  button->transform().SetLocalPosition(at);
  button->AddComponent<engine::BoxCollider>()->size = {3.5f, 2, 1};
  auto* label = button->AddComponent<engine::TextLabel>();
  label->text = wins ? "WIN" : "LOSE";
  label->color = color;
  label->fontSize = 1.2f;
  auto* sprite = button->AddComponent<ButtonSprite>();
  sprite->PointerDown.Add([wins] {
    // Looked up at the tap, not when the button is built, so no pointer to a controller is held.
    // Taps are dropped once End is set, which keeps a second tap from reporting another result.
    Gamemanager* gm = Gamemanager::Instance.get();
    if (!gm || gm->End) return;
    wins ? gm->Win() : gm->Lose();
  });
}

class TestLevelSolver : public LevelSolver {
 public:
  // Recognises the level by its child, because the catalogue renames the root to the template id.
  bool Handles(const engine::GameObject& level) const override { return level.transform().Find("TestWin") != nullptr; }
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool lose) override {
    co_await engine::Seconds(0.3);
    // The handle is resolved after the wait, since the level may have been destroyed in the
    // meantime.
    engine::GameObject* root = level.get();
    engine::Camera* camera = engine::Camera::main();
    if (!root || !camera) co_return;
    engine::Transform* target = root->transform().Find(lose ? "TestLose" : "TestWin");
    co_await TapFinger(finger, glm::vec2(camera->WorldToScreenPoint(target->position())));
  }
};

}  // namespace

engine::GameObject* Build(const nlohmann::json& record, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TestLevel", parent);
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root->transform());
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, 4, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = record.value("title", "TEST LEVEL");
  label->fontSize = 1.0f;
  MakeButton(*root, "TestWin", kWinAt, engine::Color::Hex(0x5ccf2e), true);
  MakeButton(*root, "TestLose", kLoseAt, engine::Color::Hex(0xff4f5e), false);
  return root;
}

void Register() {
  LevelBuilders::Register(kBuilder, Build);
  LevelSolvers::Register(std::make_unique<TestLevelSolver>());
}

}  // namespace test_level
