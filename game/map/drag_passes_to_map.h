#pragma once
// On a button over the map (PLAY): a press that starts on it and moves more
// than a few points turns into a scroll of the map, and the button lets that
// press go without a click. A press that stays put is still a tap.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
}
class MapScroller;

class DragPassesToMap : public engine::Behaviour {
 public:
  static constexpr float kSlop = 24;  // canvas units the finger may wander and still tap

  engine::Handle<MapScroller> scroller;
  engine::Handle<engine::ui::Button> button;

  bool passing() const { return passing_; }

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void Update() override;

 private:
  float CanvasY() const;
  float startY_ = 0;
  bool pressed_ = false;
  bool passing_ = false;
};
