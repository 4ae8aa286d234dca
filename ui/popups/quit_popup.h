#pragma once
// "Quit the game?": what the back key asks on the game's own screens. Only
// Yes ends the game; No, the close button and the back key again all close it.
#include "ui/popups/registered_popup.h"

namespace engine::ui {
class RectTransform;
}

class QuitPopup final : public RegisteredPopup<QuitPopup> {
 public:
  static constexpr const char* kQuestion = "Quit the game?";

  // Queues the question unless it is already up or waiting.
  void Ask();
  void Yes();
};

QuitPopup& BuildQuitPopup(engine::ui::RectTransform& parent);
