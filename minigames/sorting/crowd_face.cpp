/*
 * Marks a face found once: the first Find stops its collider and plays the ring and the punch, and
 * repeat calls do nothing.
 */
#include "minigames/sorting/crowd_face.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace minigames {

void CrowdFace::Find() {
  if (found_) return;
  found_ = true;
  if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (foundMark) {
    foundMark->SetActive(true);
    // Starts small so that the tween to full size is seen as a pop.
    foundMark->transform().SetLocalScale(glm::vec3(0.4f, 0.4f, 1));
    engine::Tweens::Scale(foundMark->transform(), glm::vec3(1), 0.25f)->SetEase(engine::Ease::OutBack);
  }
  engine::Tweens::PunchScale(transform(), glm::vec3(0.18f, 0.18f, 0), 0.35f, 6);
}

}  // namespace minigames
