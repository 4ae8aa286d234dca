#pragma once
// The image guess: a picture and two named answer buttons. One press
// decides: the right answer wins and ticks its button, the wrong one loses.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "game/utilities/button_sprite.h"

struct ButtonGuessImageData {
  std::string Name;
  bool Correct = false;
};

struct GuessImageData {
  engine::SpritePtr Face;
  std::string Title;  // not shown by the level
  ButtonGuessImageData LeftButtonData, RightButtonData;
};

class GuessImageController : public engine::Behaviour {
 public:
  GuessImageData Data;
  engine::SpriteRenderer* Face = nullptr;
  engine::TextLabel* LeftTextButton = nullptr;
  ButtonSprite* LeftButton = nullptr;
  engine::GameObject* LeftTick = nullptr;
  engine::TextLabel* RightTextButton = nullptr;
  ButtonSprite* RightButton = nullptr;
  engine::GameObject* RightTick = nullptr;

  void Awake() override;
  void CheckLeftButton();
  void CheckRightButton();
  void Win();
  void Lose();

  bool active() const { return _active; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Check(const ButtonGuessImageData& answer, engine::GameObject* tick, ButtonSprite* button);

  bool _active = false;
};
