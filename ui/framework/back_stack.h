#pragma once
// The phone's back key (Escape on a desktop) steps back from whatever is on
// top. Handlers register while their object is active; a press goes to the
// highest layer first, and within a layer to the latest handler, until one
// uses it. A press nobody uses does nothing: leaving the game always goes
// through the quit question.
#include <functional>

#include "engine/core/behaviour.h"

class BackHandler : public engine::Behaviour {
 public:
  // From the bottom up: the scene's own screens, the popups over them, the
  // developer panel, and the full-screen adverts above everything.
  enum class Layer { Screen = 0, Popup = 1, Panel = 2, Advert = 3 };

  Layer layer = Layer::Screen;
  // True when the press was used; false lets it fall to the layer below.
  std::function<bool()> onBack;

  virtual bool OnBack() { return onBack && onBack(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }
};

namespace back_stack {
// Offers one press to the handlers; true when one used it.
bool Press();
// How many handlers are listening now (for tests).
int HandlerCount();
}  // namespace back_stack

// Reads the back key and Escape once a frame (both in one frame are one
// press) and hands the press to the stack. One lives for the whole run.
class BackKeyListener : public engine::Behaviour {
 public:
  void Update() override;
};
