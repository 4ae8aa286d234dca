#include "guess/emoji/emoji_mix_builder.h"

#include <algorithm>
#include <memory>

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_feedback.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "guess/emoji/guess_line.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess {
namespace {

using Velmora::GuessEmojiController;

const std::filesystem::path kWhere = "emoji mix record";

// Every emoji is drawn at the question's size; buttons are scaled down copies.
constexpr float kEmojiSize = 3.0f;
constexpr float kCardShare = 1.3f;  // card across, per emoji across
constexpr float kTargetY = 3.1f;
constexpr float kQuestionY = -1.5f;
constexpr float kRowY = -6.3f;
constexpr float kRowGap = 0.3f;
constexpr glm::vec3 kBadgeAt{1.5f, -1.3f, 0};
// Button scale for 1..5 parents: the row always fits the 11.25-unit screen.
const std::vector<float> kButtonScale = {1.0f, 1.0f, 0.85f, 0.68f, 0.55f};
const engine::Color kTargetCard = engine::Color::Hex(0xfff1a3);

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order,
                                  glm::vec3 at = glm::vec3(0)) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// Two halves on one point: the top grows up from it, the bottom hangs below.
GuessEmojiController::ChildImage AddHalves(engine::Transform& parent) {
  return {AddSprite(parent, "Top", nullptr, look::kEmojiOrder), AddSprite(parent, "Bottom", nullptr, look::kEmojiOrder)};
}

engine::GameObject* AddGroup(engine::Transform& parent, const char* name, glm::vec3 at) {
  engine::GameObject* group = engine::GameObject::Create(name, &parent);
  group->transform().SetLocalPosition(at);
  return group;
}

void AddPrompt(engine::Transform& root, GuessEmojiController& controller) {
  engine::GameObject* prompt = AddGroup(root, "Prompt", {0, look::kPromptY, 0});
  prompt->SetTag("INSTRUCTIONS");
  auto* label = prompt->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  controller._name = label;
}

void AddTarget(engine::Transform& root, GuessEmojiController& controller) {
  engine::GameObject* target = AddGroup(root, "Target", {0, kTargetY, 0});
  AddSprite(target->transform(), "Card", guess_art::Card(kEmojiSize * kCardShare, kTargetCard), look::kCardOrder);
  controller._child = AddHalves(target->transform());
  target->transform().SetLocalScale(glm::vec3(0.3f, 0.3f, 1));
  engine::Tweens::Scale(target->transform(), glm::vec3(1), 0.45f)->SetEase(engine::Ease::OutBack);
}

engine::SpriteRenderer* MakeButton(engine::Transform& row, glm::vec3 at) {
  engine::GameObject* button = AddGroup(row, "Parent", at);
  AddSprite(button->transform(), "Card", guess_art::Card(kEmojiSize * kCardShare), look::kCardOrder);
  auto* collider = button->AddComponent<engine::BoxCollider>();
  collider->size = {kEmojiSize * kCardShare, kEmojiSize * kCardShare, 1};
  button->AddComponent<Velmora::Button>();
  auto* emoji = button->AddComponent<engine::SpriteRenderer>();
  emoji->sortingOrder = look::kEmojiOrder;
  return emoji;
}

// The buttons' places, known up front: the pool is cut to parentCount.
std::vector<glm::vec3> RowPlaces(int count) {
  const float scale = kButtonScale.at(static_cast<std::size_t>(std::clamp(count, 1, 5) - 1));
  const float step = kEmojiSize * kCardShare * scale + kRowGap;
  std::vector<glm::vec3> places;
  for (int j = 0; j < count; ++j) places.push_back({(j - (count - 1) / 2.f) * step, 0, 0});
  return places;
}

void AddInteractive(engine::Transform& root, GuessEmojiController& controller, HackGuessEmoji& hack, int count) {
  engine::GameObject* ui = AddGroup(root, "Interactive", {0, 0, 0});
  engine::GameObject* question = AddGroup(ui->transform(), "Question", {0, kQuestionY, 0});
  AddSprite(question->transform(), "Card", guess_art::Card(kEmojiSize * kCardShare), look::kCardOrder);
  controller._question = AddHalves(question->transform());
  controller._question.Top->sprite = controller._question.Bottom->sprite =
      guess_art::Question(kEmojiSize * kCardShare);
  engine::GameObject* row = AddGroup(ui->transform(), "Parents", {0, kRowY, 0});
  controller._parentForButton = &row->transform();
  auto places = std::make_shared<std::vector<glm::vec3>>(RowPlaces(count));
  auto made = std::make_shared<std::size_t>(0);
  controller._parentTemplate = [places, made](engine::Transform& parent) {
    const glm::vec3 at = *made < places->size() ? (*places)[*made] : glm::vec3(0);
    ++*made;
    return MakeButton(parent, at);
  };
  controller._lineRendererTemplate = [](engine::Transform& parent) {
    return GuessLine::Make(parent, look::kLineOrder);
  };
  hack.CanvasUI = ui;
  hack.QuestionUI = controller._question.Top;
}

// What shows before the buttons come in: the question on its own.
void AddPresentation(engine::Transform& root, HackGuessEmoji& hack) {
  engine::GameObject* show = AddGroup(root, "Presentation", {0, kQuestionY, 0});
  AddSprite(show->transform(), "Card", guess_art::Card(kEmojiSize * kCardShare), look::kCardOrder);
  hack.QuestionAnimation =
      AddSprite(show->transform(), "Question", guess_art::Question(kEmojiSize * kCardShare), look::kEmojiOrder);
  hack.CanvasAnimation = show;
}

void AddFeedback(GuessEmojiController& controller, engine::Transform& root) {
  engine::Transform* ui = root.Find("Interactive");
  engine::Transform* question = ui ? ui->Find("Question") : nullptr;
  controller.win.Add([question] {
    if (question) feedback::PopBadge(*question, kBadgeAt, true);
  });
  controller.lose.Add([question] {
    if (!question) return;
    feedback::PopBadge(*question, kBadgeAt, false);
    feedback::Shake(*question);
  });
}

std::vector<GuessEmojiController::Parent> Pool(const EmojiMixRecord& level) {
  std::vector<GuessEmojiController::Parent> pool;
  for (const EmojiParentRecord& p : level.parents) {
    const emoji_art::EmojiPicture& picture = emoji_art::Picture(p.emoji, kEmojiSize);
    pool.push_back({picture.top, picture.bottom, picture.full, picture.outline, p.bottomName, p.topName});
  }
  return pool;
}

}  // namespace

EmojiMixRecord ReadEmojiMix(const nlohmann::json& record) {
  EmojiMixRecord level;
  level.parentCount = record.value("parentCount", 3);
  level.top = record.value("top", -1);
  level.bottom = record.value("bottom", -1);
  level.name = record.value("name", std::string());
  const nlohmann::json& parents = engine::RequireField(record, "parents", kWhere);
  if (!parents.is_array()) throw engine::ContentError(kWhere, "parents", "is not a list");
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const std::string at = "parents[" + std::to_string(i) + "]";
    level.parents.push_back({engine::RequireString(parents[i], "emoji", kWhere, at),
                             engine::RequireString(parents[i], "topName", kWhere, at),
                             engine::RequireString(parents[i], "bottomName", kWhere, at)});
  }
  if (level.parentCount < 2 || level.parentCount > 5)
    throw engine::ContentError(kWhere, "parentCount", "must be 2 to 5");
  if (static_cast<int>(level.parents.size()) < level.parentCount)
    throw engine::ContentError(kWhere, "parents", "has fewer parents than parentCount");
  // A fixed half names a place in the cut pool, which only an uncut pool makes sure of.
  const bool fixed = level.top != -1 || level.bottom != -1;
  if (fixed && static_cast<int>(level.parents.size()) != level.parentCount)
    throw engine::ContentError(kWhere, "top", "a fixed half needs exactly parentCount parents");
  for (int index : {level.top, level.bottom})
    if (index < -1 || index >= level.parentCount) throw engine::ContentError(kWhere, "top", "is out of range");
  if (level.top != -1 && level.top == level.bottom)
    throw engine::ContentError(kWhere, "bottom", "takes the same parent as top");
  return level;
}

engine::GameObject* BuildEmojiMixLevel(const EmojiMixRecord& level, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("EmojiMix", parent);
  auto* hack = root->AddComponent<HackGuessEmoji>();
  auto* controller = root->AddComponent<GuessEmojiController>();
  controller->_parentCount = level.parentCount;
  controller->_childIndices = {level.top, level.bottom};
  controller->_childName = level.name;
  controller->_possibleParents = Pool(level);
  for (float scale : kButtonScale) controller->_parentSize.push_back(scale);
  AddPrompt(root->transform(), *controller);
  AddTarget(root->transform(), *controller);
  AddInteractive(root->transform(), *controller, *hack, level.parentCount);
  AddPresentation(root->transform(), *hack);
  AddFeedback(*controller, root->transform());
  root->AddComponent<HackStarter>();
  return root;
}

engine::GameObject* BuildEmojiMixLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildEmojiMixLevel(ReadEmojiMix(record), parent);
}

}  // namespace guess
