#pragma once
#include "ui/framework/ui_window.h"

class EmojiProgressionWidget;

// Opened when a level is lost: restart, or skip for a rewarded video.
class FailedScreen : public UiWindow {
 public:
  static FailedScreen* instance;

  EmojiProgressionWidget* widget = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Show() override;
  void Restart();
  void SkipLevel();
};
