/*
 * Chains two tweens, the growth and then an endless pulse started by its completion.
 */
#include "meta/island/completed_anim.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

void CompletedAnim::OnEnable() {
  // The pulse never ends by itself, so one left from an earlier showing would fight the new
  // growth.
  engine::TweenSystem::Current().KillTweensOf(gameObject());
  transform().SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(transform(), 1.f, kGrowSeconds)
      ->SetEase(engine::Ease::OutBack)
      ->OnComplete([self = handle<CompletedAnim>()] {
        CompletedAnim* badge = self.get();
        if (!badge) return;
        engine::Tweens::PunchScale(badge->transform(), {0.2f, 0.2f, 0.2f}, kPulseSeconds, 1, 0.f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
      });
}
