#pragma once
// "Island complete!": a banner that pops up over the screen when the last
// part of an island is built, then fades away while the next island slides in.
#include "engine/core/behaviour.h"
#include "meta/island/subscription.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui
class MetaEvents;

class IslandCompleteToast : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 1.8f;

  engine::ui::RectTransform* banner = nullptr;
  engine::ui::CanvasGroup* group = nullptr;

  void Play();

  void Start() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  island::Subscription<MetaEvents> onIslandComplete_;
};
