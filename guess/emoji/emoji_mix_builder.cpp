/*
 * Reads an emoji mix level from JSON and builds its object tree. Reading holds all the checks and
 * building repeats none of them, so a record filled in by hand must already keep the same rules.
 * Building creates the controller first, fills in its data and the parts of the shared board, and
 * adds the starter last, once every reference is set. The order of the parents in the record is
 * also the order of the pool that the half indices point into.
 */
#include "guess/emoji/emoji_mix_builder.h"

#include <algorithm>
#include <memory>

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"
#include "guess/emoji/emoji_board.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess {
namespace {

using Velmora::GuessEmojiController;

const std::filesystem::path kWhere = "emoji mix record";

void AddInteractive(engine::Transform& root, GuessEmojiController& controller, HackGuessEmoji& hack, int count) {
  const emoji_board::Interactive ui = emoji_board::AddInteractive(root);
  // The halves are two renderers at the same position, which suits sprites whose pivots lie on the
  // cut.
  controller._question = {emoji_board::AddSprite(ui.question->transform(), "Top", nullptr, look::kEmojiOrder),
                          emoji_board::AddSprite(ui.question->transform(), "Bottom", nullptr, look::kEmojiOrder)};
  // Both renderers start with the whole question mark, one exactly over the other, so it reads as
  // a single picture.
  controller._question.Top->sprite = controller._question.Bottom->sprite =
      guess_art::Question(emoji_board::kEmojiSize * emoji_board::kCardShare);
  controller._parentForButton = ui.row;
  // The buttons are made at scale 1 but spaced for their reduced size; the matching scales reach
  // the controller through _parentSize.
  controller._parentTemplate = emoji_board::ButtonsFor(count, /*scaled=*/true);
  controller._lineRendererTemplate = emoji_board::Lines();
  hack.CanvasUI = ui.layer;
  hack.QuestionUI = controller._question.Top;
  emoji_board::AddFeedback(controller.win, controller.lose, ui.question->transform());
}

std::vector<GuessEmojiController::Parent> Pool(const EmojiMixRecord& level) {
  std::vector<GuessEmojiController::Parent> pool;
  for (const EmojiParentRecord& p : level.parents) {
    const emoji_art::EmojiPicture& picture = emoji_art::Picture(p.emoji, emoji_board::kEmojiSize);
    // The pool entry takes the bottom name before the top name, the reverse of the record. Both
    // are strings, so a swap would compile and only show up as wrong names. If no picture can be
    // made the sprites are null, but the entry is still added, so indices keep their meaning.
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
    // Gives errors the exact entry, such as parents[2], counted from 0.
    const std::string at = "parents[" + std::to_string(i) + "]";
    level.parents.push_back({engine::RequireString(parents[i], "emoji", kWhere, at),
                             engine::RequireString(parents[i], "topName", kWhere, at),
                             engine::RequireString(parents[i], "bottomName", kWhere, at)});
  }
  // Checked first, since the later tests measure the list and the indices against this count.
  if (level.parentCount < 2 || level.parentCount > 5)
    throw engine::ContentError(kWhere, "parentCount", "must be 2 to 5");
  if (static_cast<int>(level.parents.size()) < level.parentCount)
    throw engine::ContentError(kWhere, "parents", "has fewer parents than parentCount");
  // A fixed half names a place in the cut pool, which only an uncut pool makes sure of.
  const bool fixed = level.top != -1 || level.bottom != -1;
  // With parentCount 3, five listed parents are fine while both halves are random, but setting top
  // to 1 needs exactly three.
  if (fixed && static_cast<int>(level.parents.size()) != level.parentCount)
    throw engine::ContentError(kWhere, "top", "a fixed half needs exactly parentCount parents");
  // For parentCount 3 the values -1 to 2 pass and 3 throws; -1 stands for a random half.
  for (int index : {level.top, level.bottom})
    if (index < -1 || index >= level.parentCount) throw engine::ContentError(kWhere, "top", "is out of range");
  // Two halves of one parent would just be that emoji again, and no two different buttons could
  // match it. Two random halves, both -1, are let through.
  if (level.top != -1 && level.top == level.bottom)
    throw engine::ContentError(kWhere, "bottom", "takes the same parent as top");
  return level;
}

engine::GameObject* BuildEmojiMixLevel(const EmojiMixRecord& level, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("EmojiMix", parent);
  auto* hack = root->AddComponent<HackGuessEmoji>();
  auto* controller = root->AddComponent<GuessEmojiController>();
  controller->_parentCount = level.parentCount;
  // A -1 is handed on as it is; no half is drawn here.
  controller->_childIndices = {level.top, level.bottom};
  controller->_childName = level.name;
  controller->_possibleParents = Pool(level);
  // Filled so that entry n - 1 belongs to n parents: 1, 1, 0.85, 0.68, 0.55. These are the scales
  // ButtonsFor uses for its spacing, so both must come from ButtonScale.
  for (int n = 1; n <= 5; ++n) controller->_parentSize.push_back(emoji_board::ButtonScale(n));
  controller->_name = emoji_board::AddPrompt(root->transform());
  engine::GameObject* target = emoji_board::AddTarget(root->transform());
  controller->_child = {emoji_board::AddSprite(target->transform(), "Top", nullptr, look::kEmojiOrder),
                        emoji_board::AddSprite(target->transform(), "Bottom", nullptr, look::kEmojiOrder)};
  AddInteractive(root->transform(), *controller, *hack, level.parentCount);
  emoji_board::AddPresentation(root->transform(), *hack);
  // Added after the hack's and the controller's fields have been filled above.
  root->AddComponent<HackStarter>();
  return root;
}

engine::GameObject* BuildEmojiMixLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildEmojiMixLevel(ReadEmojiMix(record), parent);
}

}  // namespace guess
