#pragma once
// The coins-left label: a small panel beside the marker showing what the
// object being filled still costs. It sits on the screen canvas and follows
// the marker in screen pixels: on the marker's right, else on its left, else
// above the object, wherever it stays on screen and hides none of the
// island's other objects. Beside a wide object it moves out far enough not to
// hide the part being built.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/screen.h"
#include "engine/tween/tween.h"
#include "meta/island/subscription.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
class Island;
class FillerMarker;
class FillerObject;

class CoinsLeftUI : public engine::Behaviour {
 public:
  static constexpr float kPanelOffset = 120;  // canvas units beside the marker, at the least
  static constexpr float kPanelOverlap = 36;  // how far the panel may reach over a wide object

  // After every fill step (a coin should fly).
  engine::Event<> OnFillLeftCoins;

  engine::ui::RectTransform* _back = nullptr;  // the panel
  engine::ui::Text* _text = nullptr;           // the remaining cost
  bool _isSubscribed = false;

  FillerMarker* currentFillerMarker() const;
  FillerObject* currentFillerObject() const;
  // The panel sits on the marker's left.
  bool flipped() const { return flipped_; }
  // How far the panel's centre is from the marker, canvas units.
  float panelOffset() const { return panelOffset_; }

  void OnIslandActivate(Island* island);
  void OnSetObject(FillerObject* fillerObject);
  void OnFill();
  void OnEndObject();
  void UpdateLeftCoinsText();
  int GetCurrentCost() const;

  // Follows the current island's marker while the label is on screen.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void MoveToMarker();
  void FaceTheScreen();
  std::vector<engine::Rect> OtherObjectsOnCanvas(float scale) const;
  void Detach();

  engine::Handle<FillerMarker> _currentFillerMarker;
  engine::Handle<FillerObject> _currentFillerObject;
  island::Subscription<FillerMarker, FillerObject*> onSetObject_;
  island::Subscription<FillerMarker> onEndObject_;
  island::Subscription<FillerMarker> onFill_;
  engine::TweenPtr shrink_;
  bool flipped_ = false;
  float panelOffset_ = kPanelOffset;
};
