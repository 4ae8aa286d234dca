/*
 * Builds the objects both emoji mixes have in common and ties the win and lose events to their
 * feedback. Two small helpers make a group or a sprite under a parent, and the larger pieces are
 * put together from them. Buttons and lines are not made here but handed over as functions that
 * the controller calls with a parent transform. The builders pass the returned objects on to the
 * controller and to HackGuessEmoji.
 */
#include "guess/emoji/emoji_board.h"

#include <algorithm>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_feedback.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/guess_line.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess::emoji_board {
namespace {

constexpr float kRowGap = 0.3f;
constexpr glm::vec3 kBadgeAt{1.5f, -1.3f, 0};
const engine::Color kTargetCard = engine::Color::Hex(0xfff1a3);
// 3.0 * 1.3 = 3.9 units across, before any button scale.
constexpr float kCard = kEmojiSize * kCardShare;

// The card is a child, while the emoji's renderer sits on the button itself and is returned
// without a sprite for the caller to fill. Scaling the button therefore scales card and emoji
// together.
engine::SpriteRenderer* MakeButton(engine::Transform& row, glm::vec3 at, float scale) {
  engine::GameObject* button = AddGroup(row, "Parent", at);
  button->transform().SetLocalScale(glm::vec3(scale, scale, 1));
  AddSprite(button->transform(), "Card", guess_art::Card(kCard), look::kCardOrder);
  button->AddComponent<engine::BoxCollider>()->size = {kCard, kCard, 1};
  button->AddComponent<Velmora::Button>();
  auto* emoji = button->AddComponent<engine::SpriteRenderer>();
  emoji->sortingOrder = look::kEmojiOrder;
  return emoji;
}

}  // namespace

float ButtonScale(int parents) {
  static const float kScales[] = {1.0f, 1.0f, 0.85f, 0.68f, 0.55f};
  // The count is clamped before it becomes an index: 3 reads entry 2, which is 0.85, while 0 reads
  // the first entry and 7 the last.
  return kScales[std::clamp(parents, 1, 5) - 1];
}

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order,
                                  glm::vec3 at) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

engine::GameObject* AddGroup(engine::Transform& parent, const char* name, glm::vec3 at) {
  engine::GameObject* group = engine::GameObject::Create(name, &parent);
  group->transform().SetLocalPosition(at);
  return group;
}

engine::TextLabel* AddPrompt(engine::Transform& root) {
  engine::GameObject* prompt = AddGroup(root, "Prompt", {0, look::kPromptY, 0});
  prompt->SetTag("INSTRUCTIONS");
  auto* label = prompt->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  return label;
}

engine::GameObject* AddTarget(engine::Transform& root) {
  engine::GameObject* target = AddGroup(root, "Target", {0, kTargetY, 0});
  AddSprite(target->transform(), "Card", guess_art::Card(kCard, kTargetCard), look::kCardOrder);
  // The group is scaled rather than the card, so pictures added under it later grow in along with
  // the card.
  target->transform().SetLocalScale(glm::vec3(0.3f, 0.3f, 1));
  engine::Tweens::Scale(target->transform(), glm::vec3(1), 0.45f)->SetEase(engine::Ease::OutBack);
  return target;
}

Interactive AddInteractive(engine::Transform& root) {
  engine::GameObject* layer = AddGroup(root, "Interactive", {0, 0, 0});
  engine::GameObject* question = AddGroup(layer->transform(), "Question", {0, kQuestionY, 0});
  AddSprite(question->transform(), "Card", guess_art::Card(kCard), look::kCardOrder);
  // The row is a sibling of the question under one layer, so the layer can be switched as a whole
  // while a shake of the question leaves the buttons still.
  engine::GameObject* row = AddGroup(layer->transform(), "Parents", {0, kRowY, 0});
  return {layer, question, &row->transform()};
}

Velmora::GuessEmojiController::ButtonTemplate ButtonsFor(int count, bool scaled) {
  const float scale = ButtonScale(count);
  const float step = kCard * scale + kRowGap;
  // The counter is shared because the returned function may be copied: every copy then goes on
  // counting, where a plain captured int would start again in each.
  auto made = std::make_shared<int>(0);
  // The halves mix sets each button's size itself; the table mix keeps the template's.
  return [count, step, made, scale, scaled](engine::Transform& row) {
    const int j = (*made)++;
    // Centres the row on 0. For 3 buttons the step is 3.9 * 0.85 + 0.3 = 3.615, so they stand at
    // -3.615, 0 and 3.615. The step uses the reduced scale even when the button is made at 1. A
    // call beyond count would land further right, so each level needs its own template.
    return MakeButton(row, {(j - (count - 1) / 2.f) * step, 0, 0}, scaled ? 1.f : scale);
  };
}

Velmora::GuessEmojiController::LineTemplate Lines() {
  return [](engine::Transform& parent) { return GuessLine::Make(parent, look::kLineOrder); };
}

void AddPresentation(engine::Transform& root, HackGuessEmoji& hack) {
  // Stands at the same height as the question group in the interactive layer, so going from one to
  // the other does not move the card.
  engine::GameObject* show = AddGroup(root, "Presentation", {0, kQuestionY, 0});
  AddSprite(show->transform(), "Card", guess_art::Card(kCard), look::kCardOrder);
  hack.QuestionAnimation = AddSprite(show->transform(), "Question", guess_art::Question(kCard), look::kEmojiOrder);
  hack.CanvasAnimation = show;
}

void AddFeedback(engine::Event<>& win, engine::Event<>& lose, engine::Transform& question) {
  // The handlers keep a bare pointer, so the question must still exist when either event fires;
  // both builders put it under the same root as the controller that owns the events.
  engine::Transform* q = &question;
  win.Add([q] { feedback::PopBadge(*q, kBadgeAt, true); });
  lose.Add([q] {
    // No lifetime is passed, so the badge stays. It hangs on the question and shakes with it.
    feedback::PopBadge(*q, kBadgeAt, false);
    feedback::Shake(*q);
  });
}

}  // namespace guess::emoji_board
