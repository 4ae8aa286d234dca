#pragma once
// Marks a UI component that takes the presses of every graphic inside it: a
// press on a button's icon or label goes to the button. Game behaviours that
// want the presses of their children derive from it too.
namespace engine::ui {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
};

}  // namespace engine::ui
