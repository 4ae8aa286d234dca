#pragma once
#include "engine/core/singleton.h"
#include "ui/framework/ui_window.h"

class EmojiProgressionWidget;

// Opened when a level is lost: restart, or skip for a rewarded video.
class FailedScreen : public UiWindow {
 public:
  static inline engine::Singleton<FailedScreen> instance;

  EmojiProgressionWidget* widget = nullptr;

  void Show() override;
  void Restart();
  void SkipLevel();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
};
