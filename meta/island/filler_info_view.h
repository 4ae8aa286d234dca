#pragma once
// The plate at the top of the filler screen: the name of the object being
// built and which part of the island it is.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "meta/island/subscription.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
class FillerObject;
class MetaEvents;

class FillerInfoView : public engine::Behaviour {
 public:
  engine::ui::Text* title = nullptr;
  engine::ui::Text* caption = nullptr;
  engine::ui::RectTransform* plate = nullptr;

  void Show(FillerObject* object);

  void Awake() override;
  // Shows the current island's object each time the screen opens.
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  island::Subscription<MetaEvents, FillerObject*> onSetObject_;
  engine::TweenPtr punch_;
};
