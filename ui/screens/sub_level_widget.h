#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/camera.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One marker of the sub-level row on the in-game screen.
class SubLevelWidget : public engine::Behaviour {
 public:
  enum class LevelWidgetState : int { completed = 0, current = 1, uncompleted = 2 };

  engine::GameObject* completeStamp = nullptr;
  engine::ui::Image* sprite = nullptr;
  engine::ui::Text* text = nullptr;
  engine::Color uncomplete = engine::Color::Hex(0xc3bed3);
  engine::Color completeColor = engine::Color::Hex(0x5ccf2e);
  engine::Color current = engine::Color::Hex(0xffcc2e);

  // Throws std::out_of_range naming "state" for a value outside the enum.
  void Setup(LevelWidgetState state);

 protected:
  bool WantsTick() const override { return false; }
};

// A progress row of circles drawn in the world. Hidden at creation; driven
// only by scene bindings.
class MultiLevelUI : public engine::Behaviour {
 public:
  static inline engine::Singleton<MultiLevelUI> Instance;

  engine::Template circle;
  std::vector<engine::GameObject*> circles;

  void Awake() override;
  void SpawnUI(int lvl_count);
  void StartLevel(int lvl);
  void WinLevel(int lvl);
  static glm::vec2 GetSize(engine::GameObject& tile);

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
  bool WantsTick() const override { return false; }
};
