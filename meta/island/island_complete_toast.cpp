/*
 * Subscribes to the island-complete event on start, hides the banner until that event arrives, and
 * then plays a pop, a delayed fade, a sound and a vibration together.
 */
#include "meta/island/island_complete_toast.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/managers/vibration_manager.h"
#include "meta/island/meta_events.h"

void IslandCompleteToast::Start() {
  onIslandComplete_.To(MetaEvents::Require(), &MetaEvents::OnIslandComplete, [this] { Play(); });
  if (banner) banner->gameObject().SetActive(false);
}

void IslandCompleteToast::OnDestroy() { onIslandComplete_.Cancel(); }

void IslandCompleteToast::Play() {
  if (!banner || !group) return;
  engine::GameObject& shown = banner->gameObject();
  // Tweens of an earlier run must go first: its pending fade would otherwise hide the banner in
  // the middle of this one.
  engine::TweenSystem::Current().KillTweensOf(shown);
  engine::TweenSystem::Current().KillTweensOf(group->gameObject());
  shown.SetActive(true);
  group->alpha = 1;
  banner->transform().SetLocalScale({0.3f, 0.3f, 1});
  engine::Tweens::Scale(banner->transform(), glm::vec3(1, 1, 1), 0.45f)->SetEase(engine::Ease::OutBack);
  // The fade ends 1.8 + 0.35 = 2.15 seconds after the start. The callback holds a handle because
  // the banner may be destroyed before then, and get() is checked for null.
  engine::Tweens::Fade(*group, 0.f, 0.35f)->SetDelay(kShowSeconds)->OnComplete([handle = shown.handle()] {
    if (engine::GameObject* object = handle.get()) object->SetActive(false);
  });
  engine::AudioSystem::Shared().Play("win");
  Manager<VibrationManager>::Instance()->Victory();
}
