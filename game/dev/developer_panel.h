#pragma once
// The developer panel (F1): level jumps, a level picker, coins, the A/B
// variant and the game speed, plus a flash of every haptic pattern played.
// Lives for the run.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "engine/ui/text.h"
#include "game/dev/level_picker.h"

class DeveloperPanel : public engine::Behaviour {
 public:
  static inline engine::Singleton<DeveloperPanel> instance;

  engine::GameObject* panel = nullptr;  // the buttons, shown by F1
  engine::ui::Text* hapticsText = nullptr;
  engine::ui::Text* drawsText =
      nullptr;  // the last frame's draw counts, shown with the panel  // the haptics flash, shown with the panel
  engine::ui::Text* variantText = nullptr;
  engine::ui::Text* speedText = nullptr;
  engine::ui::Text* typeText = nullptr;
  engine::ui::Text* templateText = nullptr;
  LevelPicker picker;

  void Update() override;

  void Toggle();
  bool open() const { return panel && panel->activeSelf(); }
  void CycleVariant();
  void CycleSpeed();
  void CycleType(int step);
  void CycleTemplate(int step);
  void PlayPicked(void (*play)(LevelPicker&));

 private:
  void RefreshLabels();
  void FlashHaptics();
  void ShowDrawCounts();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
};

// Builds the panel on its own canvas above everything and keeps it for the run.
DeveloperPanel& BuildDeveloperPanel();
