#pragma once
// The screen both emoji mixes share: the prompt on top, the target on its
// card, the question below it, the row of parent buttons at the bottom, and
// the tick or cross with a shake at the end.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "guess/emoji/guess_emoji_controller.h"

class HackGuessEmoji;

namespace guess::emoji_board {

// Every emoji is drawn at the question's size; buttons are scaled down copies.
constexpr float kEmojiSize = 3.0f;
constexpr float kCardShare = 1.3f;  // card across, per emoji across
constexpr float kTargetY = 3.1f;
constexpr float kQuestionY = -1.5f;
constexpr float kRowY = -6.3f;
// Button scale for 1..5 parents: the row always fits the 11.25-unit screen.
float ButtonScale(int parents);

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order,
                                  glm::vec3 at = glm::vec3(0));
engine::GameObject* AddGroup(engine::Transform& parent, const char* name, glm::vec3 at);
engine::TextLabel* AddPrompt(engine::Transform& root);
// The target's card, popping in; pictures go under the returned group.
engine::GameObject* AddTarget(engine::Transform& root);
// The interactive layer (question group and button row) under `root`.
struct Interactive {
  engine::GameObject* layer;
  engine::GameObject* question;
  engine::Transform* row;
};
Interactive AddInteractive(engine::Transform& root);
// `count` buttons laid out along the row, made one by one by the controller.
Velmora::GuessEmojiController::ButtonTemplate ButtonsFor(int count, bool scaled);
Velmora::GuessEmojiController::LineTemplate Lines();
// What shows before the buttons come in: the question on its own.
void AddPresentation(engine::Transform& root, HackGuessEmoji& hack);
void AddFeedback(engine::Event<>& win, engine::Event<>& lose, engine::Transform& question);

}  // namespace guess::emoji_board
