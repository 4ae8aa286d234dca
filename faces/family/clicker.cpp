/*
 * Swaps a cover for the face it hides: Activate switches the face off, and a press brings it back
 * with a punch, a vibration and a sound, then switches the cover off.
 */
#include "faces/family/clicker.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_effects.h"
#include "game/managers/vibration_manager.h"

namespace faces {

void Clicker::Activate(Face* face) {
  myFace = face;
  if (myFace) myFace->gameObject().SetActive(false);
}

void Clicker::OnPointerDown() {
  if (myFace) {
    myFace->gameObject().SetActive(true);
    effects::PunchFace(*myFace, 0.15f, 0.35f);
  }
  VibrationManager::Instance()->SmallVibration();
  engine::AudioSystem::Shared().Play("pop");
  gameObject().SetActive(false);
}

}  // namespace faces
