#pragma once
// The older end-of-level screen with an "IQ" meter that climbs after a win.
// Nothing in today's level flow opens it; its operations stay for scenes
// that still bind them.
#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "engine/ui/text.h"
#include "ui/screens/slider.h"

class WinScreen : public engine::Behaviour {
 public:
  static inline engine::Singleton<WinScreen> Instance;

  engine::GameObject* Like = nullptr;
  engine::GameObject* Cross = nullptr;
  engine::GameObject* continueButton = nullptr;
  engine::GameObject* restartButton = nullptr;
  engine::GameObject* PS = nullptr;
  float IQ_SPEED = 20;
  float IQ_MAX = 200;
  float current_IQ = 0;
  float goal_IQ = 0;
  bool LoadIQ = false;
  Slider* slider = nullptr;
  engine::ui::Text* IQ_text = nullptr;
  bool isWin = false;
  // The level's own objects that the verdict changes: the flow's ray catcher
  // (hidden) and its level label ("WIN!" in green, or blank in red). The
  // scene that builds the screen binds them.
  engine::GameObject* rayCatcher = nullptr;
  engine::ui::Text* levelText = nullptr;

  void Start() override;
  void Update() override;

  void Activate(bool Win);
  void ActivateSlider(float addValue);
  void DisableAll();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};
