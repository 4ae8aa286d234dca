/*
 * Picks the way back by whether the filler screen's object is active.
 */
#include "meta/island/back_key.h"

#include "engine/core/world.h"
#include "game/utilities/scene_loader.h"
#include "meta/island/main_meta_controller.h"

bool BackKey::OnBack() {
  const engine::GameObject* screen = filler.get();
  if (screen && screen->activeSelf()) {
    if (MainMetaController* controller = MainMetaController::instance.get()) controller->OnBackToChooser();
  } else if (loader) {
    loader->LoadMainGameplay();
  }
  // True in every case, even when there was no controller or loader to act.
  return true;
}
