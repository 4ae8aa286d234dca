#pragma once
// The island scene's screens: the chooser (browse the islands, pick one) and
// the filler (build the current island), and the two browsing arrows, each
// hidden at its end of the row.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "meta/island/subscription.h"

namespace engine {
class GameObject;
}
class MetaEvents;

class MainCanvas : public engine::Behaviour {
 public:
  enum class ArrowSide { Left = 0, Right = 1 };
  enum class UIWindow { Chooser = 0, Filler = 1 };

  std::array<engine::Handle<engine::GameObject>, 2> _arrow;     // indexed by ArrowSide
  std::array<engine::Handle<engine::GameObject>, 2> _uiWindow;  // indexed by UIWindow

  // The chooser's select control: opens the filler unless the island is complete.
  void OnSelectIsland();
  // The filler's back control (and the end of an island).
  void OnBackToChooser();
  void SetActiveWindow(UIWindow windowType);
  void OnIslandComplete();
  void OnChooseIslandIndex(int index);
  static bool IsFirstIndex(int currentIndex) { return currentIndex == 0; }
  static bool IsLastIndex(int currentIndex, int maxCount) { return currentIndex == maxCount; }

  void Start() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void ShowArrow(ArrowSide side, bool shown);

  island::Subscription<MetaEvents> onIslandComplete_;
  island::Subscription<MetaEvents, int> onChooseIslandIndex_;
};
