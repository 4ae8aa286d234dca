#pragma once
#include <vector>

#include "engine/core/singleton.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_window.h"
#include "ui/screens/sub_level_widget.h"

// Current while a level is played: the level number, the sub-level row, the
// island button and, after a loss, a skip-for-a-video button.
class InGameScreen : public UiWindow {
 public:
  static inline engine::Singleton<InGameScreen> instance;

  engine::GameObject* MetaButton = nullptr;
  engine::GameObject* SkipLevelButton = nullptr;
  engine::GameObject* HandTutoMeta = nullptr;
  engine::ui::Text* levelText = nullptr;
  std::vector<SubLevelWidget*> widgets;

  void Show() override;
  void Update() override;

  void SetupWidgets(int currentWidget, int totalWidgets);
  void SkipLevel();
  void UpdateWidgets() {}

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }

 private:
  void TickTheWholeRow();
  bool rowTicked_ = false;
};
