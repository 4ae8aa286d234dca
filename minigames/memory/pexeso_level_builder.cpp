/*
 * Turns a level record into a playable pairs board. The layouts are checked first, then the root,
 * prompt and board are made, and Pexeso is handed its layouts, its faces and two callbacks: one
 * makes a card, the other plays the found-pair effect. The cards themselves are not made here but
 * when cardTemplate is called.
 */
#include "minigames/memory/pexeso_level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/content/content_error.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/art/game_art.h"
#include "minigames/common/face_figure.h"
#include "minigames/memory/memory_art.h"
#include "minigames/memory/memory_faces.h"
#include "minigames/memory/memory_look.h"
#include "minigames/memory/pexeso_card.h"

namespace minigames {
namespace {

namespace look = memory_look;

const std::filesystem::path kWhere = "pexeso level record";
constexpr float kPressDepth = 1.0f;
constexpr float kCardPressShare = 0.9f;  // of the cell: a press in the gap between cards turns none

PexesoCard* MakeCard(engine::Transform& board, const faces::Person& person, float cell) {
  const engine::SpritePtr back = memory_art::CardBack(cell);
  const engine::SpritePtr front = memory_art::CardFront(cell);
  engine::GameObject* object = engine::GameObject::Create("Card", &board);
  object->SetTag("PEXESO");
  auto* picture = object->AddComponent<engine::SpriteRenderer>();
  picture->sprite = back;
  picture->sortingOrder = look::kCardOrder;
  auto* box = object->AddComponent<engine::BoxCollider>();
  // The press area is smaller than the cell: a cell of 2.5 gives a box 2.25 across, leaving 0.25
  // between neighbours.
  box->size = {cell * kCardPressShare, cell * kCardPressShare, kPressDepth};
  engine::GameObject* face =
      BuildFaceFigure(object->transform(), cell * look::kCardFaceShare, look::kPartsOrder, person);
  // The face sits a touch high, clear of the card's lip.
  face->transform().SetLocalPosition({0, cell * 0.025f, 0});
  // Hidden from the start because the card begins back up, and ShowSide touches the figure only
  // when the side shown changes.
  face->SetActive(false);
  auto* card = object->AddComponent<PexesoCard>();
  card->otherSide = back;
  card->frontSide = front;
  card->face = face;
  return card;
}

// The stars hang under the level root rather than under a card, so they don't shrink or vanish
// with it. Without a sprite there is nothing to show and no star is made.
void Sparkles(engine::Transform& root, glm::vec3 at, const engine::SpritePtr& sparkle) {
  if (!sparkle) return;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* star = engine::GameObject::Create("Sparkle", &root);
    // Angles of 1.2, 3.3 and 5.4 radians: about 120 degrees apart, on a circle of radius 0.7 round
    // the point.
    const float angle = 1.2f + 2.1f * static_cast<float>(i);
    star->transform().SetPosition(at + glm::vec3(std::cos(angle) * 0.7f, std::sin(angle) * 0.7f, 0));
    star->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* sprite = star->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = sparkle;
    sprite->color = engine::Color::Hex(0xffd93b);
    sprite->sortingOrder = look::kSparkleOrder;
    // After the pair has swollen, as it shrinks away.
    engine::Tweens::Scale(star->transform(), {1, 1, 1}, 0.3f)->SetDelay(0.55f)->SetEase(engine::Ease::OutBack);
    // The growth ends at 0.55 + 0.3 = 0.85 s, so a star stands at full size for about 0.4 s before
    // it goes.
    engine::World::Current().Destroy(star, 1.25);
  }
}

void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, look::kPromptY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kPexesoInstructions;
  look::StylePrompt(*label);
}

}  // namespace

std::vector<PexesoLayout> ReadPexesoLayouts(const nlohmann::json& record) {
  const nlohmann::json& levels = engine::RequireField(record, "levels", kWhere);
  if (!levels.is_array() || levels.empty()) throw engine::ContentError(kWhere, "levels", "must be a non-empty list");
  std::vector<PexesoLayout> layouts;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string where = fmt::format("levels[{}]", i);
    const nlohmann::json& entry = levels[i];
    // The shape and number types are checked before the values are read as int; [2, 2.5] or [2] is
    // refused here with the entry's index in the error.
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() || !entry[1].is_number_integer())
      throw engine::ContentError(kWhere, where, "must be [rows, columns]");
    PexesoLayout layout{entry[0].get<int>(), entry[1].get<int>()};
    if (layout.rows < 1 || layout.rows > kPexesoMaxSide || layout.columns < 1 || layout.columns > kPexesoMaxSide)
      throw engine::ContentError(kWhere, where, fmt::format("rows and columns must be 1 to {}", kPexesoMaxSide));
    // The product is taken before the remainder: 3 x 3 gives 9 and is refused, 2 x 3 gives 6 and
    // passes. The range check above has already capped it at 16.
    if (layout.rows * layout.columns % 2 != 0)
      throw engine::ContentError(kWhere, where, "an odd number of cards leaves one without a pair");
    layouts.push_back(layout);
  }
  return layouts;
}

engine::GameObject* BuildPexesoLevel(const nlohmann::json& record, engine::Transform* parent) {
  // Read before any object is created, so a bad record throws without leaving a half-built level
  // under the parent.
  std::vector<PexesoLayout> layouts = ReadPexesoLayouts(record);
  engine::GameObject* root = engine::GameObject::Create("PexesoLevel", parent);
  AddInstructions(root->transform());
  engine::GameObject* board = engine::GameObject::Create("Board", &root->transform());
  board->transform().SetLocalPosition({0, look::kGridCentreY, 0});

  auto* pexeso = board->AddComponent<Pexeso>();
  int mostPairs = 0;
  // Pair i shows sprites[i], so the largest layout decides how many faces are needed: 2 x 2, 3 x 4
  // and 4 x 4 need 2, 6 and 8, so 8 are drawn. This must come before the layouts are moved away
  // below.
  for (const PexesoLayout& l : layouts) mostPairs = std::max(mostPairs, l.rows * l.columns / 2);
  pexeso->levels = std::move(layouts);
  pexeso->sprites = DrawDistinctPersons(mostPairs);
  pexeso->cardTemplate = [](engine::Transform& into, const faces::Person& person, float cell) {
    PexesoCard* card = nullptr;
    // Instantiate is given a function that returns a game object, so the card itself comes out
    // through the captured `card`.
    engine::World::Current().Instantiate(
        [&](engine::Transform* p) {
          card = MakeCard(*p, person, cell);
          return &card->gameObject();
        },
        &into);
    return card;
  };
  const engine::SpritePtr sparkle = art::WorldSprite("art/ui/sparkle.svg", {0.7f, 0.7f});
  engine::Transform* root_ = &root->transform();
  // The effect keeps a plain pointer to the root, so it must not be called after the root is gone.
  // The sprite is loaded once and shared by each burst.
  pexeso->PairFx = [root_, sparkle](glm::vec3 at) { Sparkles(*root_, at, sparkle); };
  return root;
}

// Looks at the root's direct children only, which is where BuildPexesoLevel puts the board; a
// Pexeso nested deeper is not found.
Pexeso* FindPexeso(const engine::GameObject& level) {
  for (engine::Transform* child : level.transform().children())
    if (auto* pexeso = child->gameObject().GetComponent<Pexeso>()) return pexeso;
  return nullptr;
}

}  // namespace minigames
