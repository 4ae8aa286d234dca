/*
 * Reads a table level, where each result is an emoji of its own listed against a pair of parents,
 * and builds its objects. Parents, the right pair and the children refer to each other by place in
 * the parents list, so that list is read first and every index is checked against its length. The
 * builder trusts those checks, fills the old controller with whole pictures instead of halves, and
 * uses the same board pieces as the other mix. The starter goes on last, when all references are
 * set.
 */
#include "guess/emoji/emoji_table_builder.h"

#include "engine/content/content_error.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"
#include "guess/emoji/emoji_board.h"
#include "guess/emoji/guess_emoji_old_controller.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess {
namespace {

using Velmora::GuessEmojiOldController;

const std::filesystem::path kWhere = "emoji table record";

int ReadIndex(const nlohmann::json& value, std::size_t parents, const std::string& field) {
  // The tests run in this order for a reason: the type comes before any conversion, and the sign
  // before the unsigned comparison, where -1 would turn into a huge number. With three parents 2
  // passes, while 3, -1 and 1.5 throw.
  if (!value.is_number_integer() || value.get<int>() < 0 || value.get<std::size_t>() >= parents)
    throw engine::ContentError(kWhere, field, "names no parent");
  return value.get<int>();
}

}  // namespace

EmojiTableRecord ReadEmojiTable(const nlohmann::json& record) {
  EmojiTableRecord level;
  const nlohmann::json& parents = engine::RequireField(record, "parents", kWhere);
  // Five is also the last count the button scale table has an entry for.
  if (!parents.is_array() || parents.size() < 2 || parents.size() > 5)
    throw engine::ContentError(kWhere, "parents", "must list 2 to 5 emoji");
  for (const auto& p : parents) level.parents.push_back(p.get<std::string>());
  // Kept in the order given, and read only now because its indices need the number of parents.
  const nlohmann::json& right = engine::RequireField(record, "right", kWhere);
  if (!right.is_array() || right.size() != 2) throw engine::ContentError(kWhere, "right", "must name two parents");
  for (std::size_t i = 0; i < 2; ++i)
    level.right.push_back(ReadIndex(right[i], level.parents.size(), "right[" + std::to_string(i) + "]"));
  // The same parent twice can never be matched: the level could not be won.
  if (level.right[0] == level.right[1]) throw engine::ContentError(kWhere, "right", "names one parent twice");
  const nlohmann::json& children = engine::RequireField(record, "children", kWhere);
  if (!children.is_array()) throw engine::ContentError(kWhere, "children", "is not a list");
  // An empty list is accepted. A child's pair may name one parent twice, unlike the right pair
  // above.
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Errors then point at the entry, for example children[1].pair for the second child.
    const std::string at = "children[" + std::to_string(i) + "]";
    const nlohmann::json& pair = engine::RequireField(children[i], "pair", kWhere, at);
    if (!pair.is_array() || pair.size() != 2) throw engine::ContentError(kWhere, at + ".pair", "must name two parents");
    level.children.push_back({ReadIndex(pair[0], level.parents.size(), at + ".pair"),
                              ReadIndex(pair[1], level.parents.size(), at + ".pair"),
                              engine::RequireString(children[i], "child", kWhere, at)});
  }
  return level;
}

engine::GameObject* BuildEmojiTableLevel(const EmojiTableRecord& level, engine::Transform* parent) {
  constexpr float kSize = emoji_board::kEmojiSize;
  engine::GameObject* root = engine::GameObject::Create("EmojiTable", parent);
  auto* hack = root->AddComponent<HackGuessEmoji>();
  auto* controller = root->AddComponent<GuessEmojiOldController>();
  controller->_parentsIndies = level.right;
  for (const std::string& emoji : level.parents) {
    // Pictures and outlines are parallel lists: entry i of both belongs to parent i, the same i
    // that the right pair and the children use. The second call finds what the first one cached,
    // so the emoji is not rendered twice.
    controller->_parents.push_back(emoji_art::Picture(emoji, kSize).full);
    controller->_outlines.push_back(emoji_art::Picture(emoji, kSize).outline);
  }
  // The controller's entry wants the picture first and then the two parents, while the record
  // keeps the emoji last.
  for (const auto& child : level.children)
    controller->_children.push_back({emoji_art::Picture(child.emoji, kSize).full, child.first, child.second});

  emoji_board::AddPrompt(root->transform())->text = "WHICH TWO MAKE IT?";
  engine::GameObject* target = emoji_board::AddTarget(root->transform());
  // One renderer is enough here, because the result is a whole emoji and not two halves. It starts
  // without a sprite.
  controller->_child = emoji_board::AddSprite(target->transform(), "Child", nullptr, look::kEmojiOrder);
  const emoji_board::Interactive ui = emoji_board::AddInteractive(root->transform());
  controller->_question = emoji_board::AddSprite(
      ui.question->transform(), "Mix", guess_art::Question(kSize * emoji_board::kCardShare), look::kEmojiOrder);
  controller->_parentForButton = ui.row;
  // Unscaled templates make the buttons at their final size. Four parents get scale 0.68 and a
  // step of 3.9 * 0.68 + 0.3 = 2.952, so they stand at -4.428, -1.476, 1.476 and 4.428.
  controller->_parentTemplate = emoji_board::ButtonsFor(static_cast<int>(level.parents.size()), /*scaled=*/false);
  controller->_lineRendererTemplate = emoji_board::Lines();
  hack->CanvasUI = ui.layer;
  // Set only after the question's renderer has been made above, since this copies the reference.
  hack->QuestionUI = controller->_question;
  emoji_board::AddPresentation(root->transform(), *hack);
  emoji_board::AddFeedback(controller->win, controller->lose, ui.question->transform());
  // Comes after the presentation and feedback, so the hack and both events are fully wired by the
  // time the starter exists.
  root->AddComponent<HackStarter>();
  return root;
}

engine::GameObject* BuildEmojiTableLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildEmojiTableLevel(ReadEmojiTable(record), parent);
}

}  // namespace guess
