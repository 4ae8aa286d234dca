/*
 * Builds the nail game's object tree in code: a hand, five nails under it, a brush and a header
 * line. AddNail makes one nail with its polish, sliding mask and touch box, adds its detector to
 * the manager's list and returns the polish renderer. NailGameTemplate stores that renderer in the
 * matching manager slot. Polish sprites stay unset here, since NailGameManager::Init fills them in
 * later.
 */
#include "minigames/painting/nail_level_builder.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/game_art.h"
#include "minigames/painting/nail_brush.h"
#include "minigames/painting/nail_game_manager.h"
#include "minigames/painting/nail_layout.h"
#include "minigames/painting/painting_art.h"
#include "minigames/painting/painting_scene_parts.h"

namespace nails {
namespace {

constexpr float kHandY = -1.6f;
constexpr int kHandOrder = 10;
constexpr int kFirstPolishOrder = 30;  // each nail its own order, so its mask touches only it
constexpr float kInstructionsY = 5.4f;
constexpr float kTouchMargin = 1.6f;  // the nail's collider is this much larger than the nail

// Gives null when no art is installed, so the objects, colliders and links between components are
// still built, just without pictures.
engine::SpritePtr Art(const char* path, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
  return art::Installed() ? painting_art::Shown(path, size, pivot) : nullptr;
}

// The index counts from 0 while the object names count from 1, so index 0 is the thumb and is
// called "Nail1".
engine::Handle<engine::SpriteRenderer> AddNail(engine::Transform& hand, int index, NailGameManager& game) {
  const NailSpot& spot = kNails[static_cast<std::size_t>(index)];
  engine::GameObject* nail = engine::GameObject::Create("Nail" + std::to_string(index + 1), &hand);
  nail->transform().SetLocalPosition({spot.centre, 0});
  nail->transform().SetLocalEulerAngles({0, 0, spot.tilt});
  const int order = kFirstPolishOrder + index;

  engine::GameObject* polishObject = engine::GameObject::Create("Polish", &nail->transform());
  auto* polish = polishObject->AddComponent<engine::SpriteRenderer>();
  polish->sortingOrder = order;
  polish->maskInteraction = engine::MaskInteraction::VisibleInsideMask;

  // The mask's parent is where it ends, covering the nail; it starts a nail's
  // length lower, covering nothing.
  engine::GameObject* end = engine::GameObject::Create("MaskEnd", &nail->transform());
  engine::GameObject* maskObject = engine::GameObject::Create("Mask", &end->transform());
  // The offset is in the nail's own tilted space, so the mask travels along the nail and not
  // straight up the screen. The middle nail is 1.25 tall, so its mask starts 1.3125 units down.
  maskObject->transform().SetLocalPosition({0, -spot.size.y * 1.05f, 0});
  auto* mask = maskObject->AddComponent<engine::SpriteMask>();
  mask->sprite = Art(painting_art::kPolishMask, {spot.size.x * 1.2f, spot.size.y * 1.2f});
  mask->isCustomRangeActive = true;
  // The range closes on this polish's own order: the third nail has index 2 and order 32, so its
  // mask gets back 31 and front 32.
  mask->backSortingOrder = order - 1;
  mask->frontSortingOrder = order;
  auto* control = maskObject->AddComponent<NailMaskControl>();

  auto* box = nail->AddComponent<engine::BoxCollider>();
  box->size = {spot.size.x * kTouchMargin, spot.size.y * kTouchMargin, 0.2f};
  auto* detect = nail->AddComponent<DetectNailPaint>();
  detect->NailMaskControl = control->handle<::NailMaskControl>();
  detect->Direction = DetectNailPaint::DirectionNail::Up;
  // The list has to be filled before NailGameManager::Start runs, because Start subscribes to its
  // entries and takes the total from its size.
  game.DetectNailPaints.push_back(detect->handle<DetectNailPaint>());
  return polish->handle<engine::SpriteRenderer>();
}

}  // namespace

engine::Template NailGameTemplate() {
  return [](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("NailGame", parent);
    auto* game = root->AddComponent<NailGameManager>();
    painting::AddInstructions(root->transform(), "Paint her nails!", kInstructionsY, kFirstPolishOrder + 20);
    engine::GameObject* hand = engine::GameObject::Create("Hand", &root->transform());
    hand->transform().SetLocalPosition({0, kHandY, 0});
    auto* look = hand->AddComponent<engine::SpriteRenderer>();
    look->sprite = Art(painting_art::kHand, {kHandSize, kHandSize});
    look->sortingOrder = kHandOrder;
    // Same thumb-first order as kNails and NailData::All, so slot i, spot i and polish i all mean
    // the same nail. Changing one order alone would put polishes on the wrong nails.
    engine::Handle<engine::SpriteRenderer>* slots[] = {&game->Nail1, &game->Nail2, &game->Nail3, &game->Nail4,
                                                       &game->Nail5};
    for (int i = 0; i < kNailCount; ++i) *slots[i] = AddNail(hand->transform(), i, *game);

    engine::GameObject* brush = engine::GameObject::Create("Brush", &root->transform());
    auto* follower = brush->AddComponent<NailBrush>();
    auto* brushLook = brush->AddComponent<engine::SpriteRenderer>();
    brushLook->sprite = Art(painting_art::kPolishBrush, {2.2f, 2.2f}, {0.5f, 0.06f});
    // Order 40 draws the brush over the polishes, which use 30 to 34, and under the header line at
    // 50.
    brushLook->sortingOrder = kFirstPolishOrder + 10;
    brushLook->SetEnabled(false);
    follower->look = brushLook->handle<engine::SpriteRenderer>();
    return root;
  };
}

}  // namespace nails
