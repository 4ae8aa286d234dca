/*
 * Assembles the scene from a width-fitted camera, a canvas with one number plate and two buttons,
 * and a controller object that parents the levels. Catalogue records are filtered by builder name,
 * built at once and left inactive, while the controller receives handles to the shared plate and
 * the buttons. With no catalogue installed, the camera, plate and buttons are still made and the
 * controller's level lists stay empty.
 */
#include "game/scenes/test_loader_scene.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/flow/level_catalogue.h"
#include "game/map/level_controller.h"
#include "game/utilities/cover_camera_view.h"
#include "game/utilities/match_width.h"
#include "guess/emoji/emoji_mix_builder.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "ui/kit/kit.h"

namespace {

void MakeCamera() {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::Hex(0xd3efff);
  auto* fit = cam->AddComponent<MatchWidth>();
  // The width must be set before SetUp, which reads it once to size the camera; set later, it
  // would leave the camera fitted to the default of 10.
  fit->sceneWidth = MatchWidth::kLaidOutWidth;
  fit->SetUp();
  // Without installed art the view keeps the flat background colour and gets no backdrop object.
  if (!art::Installed()) return;
  engine::GameObject* bg = engine::GameObject::Create("Background", &cam->transform());
  bg->transform().SetLocalPosition({0, 0, 60});
  // The sprite and CoverCameraView must get the same size, because the cover scale is worked out
  // from it. A 9:16 view is 11.25 by 20 units, so the scale stays 1; a 9:20 view is 25 units high,
  // so it becomes 25 / 24, about 1.04.
  constexpr glm::vec2 kSize{13.5f, 24.f};
  auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = art::Sprites().World("art/ui/background_game.svg", kSize);
  sprite->sortingOrder = -1000;
  bg->AddComponent<CoverCameraView>()->artSize = kSize;
}

// Both buttons get the same bottom-centre place, 12 units above the edge, so they would overlap if
// shown together.
engine::ui::Button* AddButton(engine::ui::RectTransform& canvas, const char* label, kit::Tone tone) {
  kit::KitButton button = kit::PillButton(canvas, label, tone);
  button.rect->SetAnchor({0.5f, 0});
  button.rect->pivot = {0.5f, 0};
  button.rect->anchoredPosition = {0, 12};
  button.rect->gameObject().SetActive(false);  // shown once the level is decided
  return button.button;
}

}  // namespace

void BuildTestLoaderScene() {
  MakeCamera();
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(engine::World::Current(), "TestLoaderUI", 10);
  // One plate at the top; whichever level plays writes its number on it.
  engine::ui::Text& plate = kit::LevelPlate(canvas.rectTransform(), "");
  // LevelPlate returns the text, whose parent is the plate; the parent is what has to be anchored,
  // or the text would move without its plate.
  auto& plateRect = plate.transform().parent()->gameObject().RequireComponent<engine::ui::RectTransform>();
  plateRect.SetAnchor({0.5f, 1});
  plateRect.pivot = {0.5f, 1};
  plateRect.anchoredPosition = {0, -44};

  engine::GameObject* root = engine::GameObject::Create("LevelController");
  auto* controller = root->AddComponent<LevelController>();
  if (const LevelCatalogue* catalogue = LevelCatalogue::Installed()) {
    for (const auto& [id, record] : catalogue->templates) {
      if (record.value("builder", "") != guess::kEmojiMixBuilderName) continue;
      engine::GameObject* level = catalogue->TemplateFor(id)(&root->transform());
      // The levels wait switched off; the controller turns on the one it plays.
      level->SetActive(false);
      // The two lists grow together, so one index names a level and its number text. Each entry of
      // the second list is a handle to the same plate.
      controller->_levels.push_back(GuessLevelOf(level->RequireComponent<Velmora::GuessEmojiController>()));
      controller->_levelsNum.push_back(plate.handle<engine::ui::Text>());
    }
  }
  controller->_nextButton = AddButton(canvas.rectTransform(), "Next", kit::Tone::Green)->handle<engine::ui::Button>();
  controller->_restartButton =
      AddButton(canvas.rectTransform(), "Restart", kit::Tone::Orange)->handle<engine::ui::Button>();
}
