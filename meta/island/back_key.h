#pragma once
// The phone's back key in the island scene: from the filler screen it goes
// back to the chooser, from the chooser back to the levels.
#include "engine/core/handle.h"
#include "ui/framework/back_stack.h"

namespace engine {
class GameObject;
}
class ButtonLoadScene;

class BackKey : public BackHandler {
 public:
  engine::Handle<engine::GameObject> filler;  // the filler screen
  ButtonLoadScene* loader = nullptr;          // the chooser's way back to the levels

  bool OnBack() override;
};
