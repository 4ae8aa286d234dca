#include "meta/island/back_key.h"

#include "engine/core/world.h"
#include "game/utilities/scene_loader.h"
#include "meta/island/main_meta_controller.h"

void BackKey::Update() {
  const engine::Input& input = world().input();
  if (!input.GetKeyDown(engine::Key::Back) && !input.GetKeyDown(engine::Key::Escape)) return;
  const engine::GameObject* screen = filler.get();
  if (screen && screen->activeSelf()) {
    if (MainMetaController* controller = MainMetaController::instance.get()) controller->OnBackToChooser();
  } else if (loader) {
    loader->LoadMainGameplay();
  }
}
