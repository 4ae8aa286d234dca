#pragma once
// A button: raises onClick when a press that started on it is released over
// it. Put it next to an Image (the press area and the graphic that darkens).
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  SafeCallbackList<> onClick{"Button.onClick"};

 protected:
  void OnClicked() override { onClick.Invoke(); }
};

}  // namespace engine::ui
