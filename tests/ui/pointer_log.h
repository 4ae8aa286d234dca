#pragma once
// Counts the pointer hooks an object receives.
#include "engine/core/behaviour.h"

namespace ui_test {

class PointerLog : public engine::Behaviour {
 public:
  int downs = 0, ups = 0, clicks = 0, drags = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  void OnPointerClick() override { ++clicks; }
  void OnPointerDrag() override { ++drags; }
  int total() const { return downs + ups + clicks + drags; }
};

}  // namespace ui_test
