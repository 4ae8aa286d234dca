/*
 * Moves a level from its introduction to play. Awake shows only the presentation layer,
 * HackStarter waits out its delay and calls StartHack to swap the layers, and EndHack copies the
 * question's sprite across.
 */
#include "guess/emoji/hack_guess_emoji.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/seam/level_result.h"

void HackGuessEmoji::Awake() {
  if (CanvasUI) CanvasUI->SetActive(false);
  if (CanvasAnimation) CanvasAnimation->SetActive(true);
}

void HackGuessEmoji::StartHack() {
  started_ = true;
  if (CanvasUI) {
    CanvasUI->SetActive(true);
    CanvasUI->transform().SetLocalScale(glm::vec3(0.6f, 0.6f, 1));
    engine::Tweens::Scale(CanvasUI->transform(), glm::vec3(1), 0.3f)->SetEase(engine::Ease::OutBack);
  }
  if (CanvasAnimation) CanvasAnimation->SetActive(false);
}

void HackGuessEmoji::EndHack() {
  if (QuestionUI && QuestionAnimation) QuestionAnimation->sprite = QuestionUI->sprite;
}

void HackStarter::Update() {
  if (!LevelResult::IsPlaying(gameObject())) return;
  // Time adds up only while the level is being played.
  waited_ += static_cast<float>(world().time().deltaTime());
  if (waited_ < delay) return;
  if (auto* hack = GetComponent<HackGuessEmoji>()) hack->StartHack();
  // Switching itself off makes this a single cue.
  SetEnabled(false);
}
