/*
 * Turns a JSON record into a level in two steps: the record is read and checked first, then the
 * object tree is assembled, so a rejected record throws before an object exists. The root carries
 * the game and view components; under it hang the prompt, the clue, the spelled word and a board
 * that holds the circle and the trail. No tile is made while building: the game receives MakeTile
 * as a callback, along with the answer, the radius and the circle. The view comes last because it
 * takes the finished game and its selection colour.
 */
#include "guess/word/word_trace_builder.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"
#include "guess/emoji/guess_line.h"
#include "guess/word/guess_word_mini_game.h"
#include "guess/word/word_trace_view.h"

namespace guess {
namespace {

// A label, not a file to open: content errors want a path for their location, and the record
// arrives here as JSON that is already parsed.
const std::filesystem::path kWhere = "word trace record";

constexpr float kClueY = 3.6f;
constexpr float kClueSize = 2.6f;
constexpr float kSpelledY = 0.75f;
constexpr float kBoardY = -4.1f;
constexpr float kTileSize = 1.65f;
// Smaller than the tile, so a finger sliding between two tiles never brushes a third.
constexpr float kTileHit = 1.3f;
// Added to the circle's diameter, so 1.15 on each side. The board is 6.7 across for a short word
// (2 * 2.2 + 2.3) and 7.4 for a long one; a 1.65 tile centred on the circle keeps about 0.3 clear
// of the edge.
constexpr float kBoardMargin = 2.3f;
const engine::Color kInk = engine::Color::Hex(0x3a2a5d);

// Words of 3 or 4 letters use the tighter circle, 5 to 7 the wider one. Seven tiles spaced evenly
// at 2.55 would sit about 2.2 apart, still more than the 1.65 a tile measures.
float RadiusFor(std::size_t letters) { return letters <= 4 ? 2.2f : 2.55f; }

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order,
                                  glm::vec3 at = glm::vec3(0)) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

engine::TextLabel* AddLabel(engine::Transform& parent, const char* name, glm::vec3 at) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* label = object->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  return label;
}

// Makes a blank tile: the character, the label's text and the place on the circle are left for
// whoever calls it. The sprite and the collider are added before Letter, so both are already on
// the object whenever Letter's own callbacks run.
Letter* MakeTile(engine::Transform& circle) {
  engine::GameObject* tile = engine::GameObject::Create("Letter", &circle);
  auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = guess_art::LetterTile(kTileSize);
  sprite->sortingOrder = look::kEmojiOrder;
  tile->AddComponent<engine::BoxCollider>()->size = {kTileHit, kTileHit, 1};
  auto* letter = tile->AddComponent<Letter>();
  engine::GameObject* text = engine::GameObject::Create("Text", &tile->transform());
  text->transform().SetLocalPosition({0, 0.05f, 0});
  auto* label = text->AddComponent<engine::TextLabel>();
  label->font = engine::FontFace::Title;
  label->fontSize = 0.95f;
  label->color = kInk;
  // One step above the tile's sprite, or the letter could vanish behind its own tile.
  label->sortingOrder = look::kEmojiOrder + 1;
  letter->Text = label;
  return letter;
}

// The card and the emoji share one parent, so a single tween scales both. It starts at 0.3 and
// OutBack carries it slightly past full size before it settles.
void AddClue(engine::Transform& root, const WordTraceRecord& level) {
  engine::GameObject* clue = engine::GameObject::Create("Clue", &root);
  clue->transform().SetLocalPosition({0, kClueY, 0});
  AddSprite(clue->transform(), "Card", guess_art::Card(kClueSize * 1.3f, engine::Color::Hex(0xfff1a3)),
            look::kCardOrder);
  AddSprite(clue->transform(), "Emoji", emoji_art::Picture(level.clue, kClueSize).full, look::kEmojiOrder);
  clue->transform().SetLocalScale(glm::vec3(0.3f, 0.3f, 1));
  engine::Tweens::Scale(clue->transform(), glm::vec3(1), 0.45f)->SetEase(engine::Ease::OutBack);
}

}  // namespace

WordTraceRecord ReadWordTrace(const nlohmann::json& record) {
  WordTraceRecord level;
  level.word = engine::RequireString(record, "word", kWhere);
  level.clue = engine::RequireString(record, "clue", kWhere);
  // size() counts bytes, which equals letters only because the next check admits nothing but A to
  // Z. An accented word such as "ÉTÉ" is 5 bytes in UTF-8, so it passes here and is refused there.
  if (level.word.size() < 3 || level.word.size() > 7)
    throw engine::ContentError(kWhere, "word", "must have 3 to 7 letters");
  if (!std::all_of(level.word.begin(), level.word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    throw engine::ContentError(kWhere, "word", "must be capital letters A to Z");
  return level;
}

// Takes the record as it is: the length and letter checks live in ReadWordTrace, so a record
// filled in by hand must already keep those rules.
engine::GameObject* BuildWordTraceLevel(const WordTraceRecord& level, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("WordTrace", parent);
  engine::TextLabel* prompt = AddLabel(root->transform(), "Prompt", {0, look::kPromptY, 0});
  prompt->gameObject().SetTag("INSTRUCTIONS");
  prompt->text = "SLIDE TO SPELL IT!";
  AddClue(root->transform(), level);
  engine::TextLabel* spelled = AddLabel(root->transform(), "Spelled", {0, kSpelledY, 0});
  spelled->fontSize = 1.1f;

  const float radius = RadiusFor(level.word.size());
  engine::GameObject* board = engine::GameObject::Create("Board", &root->transform());
  board->transform().SetLocalPosition({0, kBoardY, 0});
  // Two steps below the card order, which the trail uses, so the line is drawn over the board.
  AddSprite(board->transform(), "Back", guess_art::LetterBoard(2 * radius + kBoardMargin), look::kCardOrder - 2);
  // Sits under the board with no offset, so the two share a centre and a shake of the board
  // carries along whatever hangs in the circle.
  engine::GameObject* circle = engine::GameObject::Create("BigCircle", &board->transform());

  auto* game = root->AddComponent<GuessWordMiniGame>();
  game->WordAnswer = level.word;
  game->Radius = radius;
  game->BigCircle = &circle->transform();
  game->LetterTile = MakeTile;

  auto* view = root->AddComponent<WordTraceView>();
  view->game = game;
  view->spelled = spelled;
  view->board = &board->transform();
  view->trail = GuessLine::Make(board->transform(), look::kCardOrder);
  // Both ends get the game's selection colour, so the line has one even tint. With zero points it
  // stays invisible until the first letter is picked.
  view->trail->startColor = view->trail->endColor = game->ColorSelected;
  view->trail->SetPositionCount(0);
  return root;
}

engine::GameObject* BuildWordTraceLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildWordTraceLevel(ReadWordTrace(record), parent);
}

}  // namespace guess
