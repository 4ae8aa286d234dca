/*
 * Assembles a swipe level: two trigger zones, a pool of inactive faces and a Swiper that ties them
 * together. Only sizes, colours and draw order are settled here; the zones and faces get their
 * pictures in Swiper's Awake, which picks one of the drawn levels. A swiped face flies into a
 * zone's collider, whose SwipeController reports the result to the Swiper, so both zones need
 * their pointer back to it.
 */
#include "minigames/reaction/swipe_level_builder.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/seam/start_minigame_event.h"
#include "minigames/common/face_figure.h"
#include "minigames/reaction/picture_view.h"
#include "minigames/reaction/reaction_art.h"
#include "minigames/reaction/reaction_records.h"
#include "minigames/reaction/swipe_controller.h"
#include "minigames/reaction/swipe_face.h"
#include "minigames/reaction/swiper.h"

namespace minigames {
namespace {

constexpr glm::vec2 kZoneSize{3.4f, 5.8f};
constexpr float kZoneY = -0.6f;
constexpr float kZoneFaceY = 0.9f;  // the zone's face sits in its upper half, over the arrow
constexpr float kZoneFaceSize = 2.4f;
constexpr float kCardSize = 2.9f;
constexpr float kFaceOnCard = 2.3f;
constexpr float kArrowsY = -2.6f;
constexpr float kCounterY = 3.3f;
// The zone's calm colour (the glow is drawn white and tinted).
const engine::Color kZoneCalm = engine::Color::Hex(0xbfe6ff);

faces::Person DrawPersonOf(faces::Person::Gender gender) {
  // The catalogue draws either gender; a few more draws find the one asked for.
  faces::Person person = DrawPerson();
  // After 25 draws in all the last person is kept even if the gender is wrong, so the level still
  // gets a face and the loop cannot run forever.
  for (int tries = 0; tries < 24 && person.gender != gender; ++tries) person = DrawPerson();
  return person;
}

Swiper::Level DrawLevel(const SwiperLevelData& data) {
  Swiper::Level level{DrawPersonOf(data.left), DrawPersonOf(data.right)};
  // Two faces with the same sprites could not be told apart, so the right one is drawn again, up
  // to 24 times; the left one stays. When the left face has no first body part the pair is kept as
  // it is.
  for (int tries = 0; tries < 24 && level.left.SameSprites(level.right) && level.left.bodyParts[0]; ++tries)
    level.right = DrawPersonOf(data.right);
  return level;
}

// The controller comes back without its swiper, and until the caller sets that it ignores every
// face that enters.
SwipeController* AddZone(engine::Transform& root, const char* name, float x) {
  engine::GameObject* zone = engine::GameObject::Create(name, &root);
  zone->transform().SetLocalPosition({x, kZoneY, 0});
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  // The collider has the size of the drawn zone, so a face is judged when its card meets the
  // visible edge.
  trigger->size = {kZoneSize, 2};
  auto* frame = zone->AddComponent<engine::SpriteRenderer>();
  frame->sprite = reaction_art::Sprite(reaction_art::kSwipeZone, kZoneSize);
  frame->sortingOrder = reaction_art::kBackOrder;
  engine::GameObject* glow = engine::GameObject::Create("Glow", &zone->transform());
  auto* sr = glow->AddComponent<engine::SpriteRenderer>();
  sr->sprite = reaction_art::Sprite(reaction_art::kSwipeZoneGlow, kZoneSize);
  sr->sortingOrder = reaction_art::kBackOrder + 1;
  // Set before the controller's Start, which stores this colour as the one to return to after a
  // right face has left.
  sr->color = kZoneCalm;
  engine::GameObject* faceHolder = engine::GameObject::Create("WinFace", &zone->transform());
  faceHolder->transform().SetLocalPosition({0, kZoneFaceY, 0});
  auto* winFace = faceHolder->AddComponent<PictureView>();
  winFace->size = kZoneFaceSize;
  winFace->sortingOrder = reaction_art::kCardOrder;
  auto* controller = zone->AddComponent<SwipeController>();
  controller->winFace = winFace;
  controller->sr = sr;
  return controller;
}

SwipeFace* AddPooledFace(engine::Transform& pool, int index, const engine::SpritePtr& card) {
  engine::GameObject* face = engine::GameObject::Create(fmt::format("FaceToSwipe {}", index), &pool);
  face->SetTag(kSwiperFaceTag);
  // No trigger flag here: the zone is the trigger, and it finds faces by the tag set above.
  face->AddComponent<engine::BoxCollider>()->size = {kCardSize, kCardSize, 2};
  auto* back = face->AddComponent<engine::SpriteRenderer>();
  back->sprite = card;
  // Later faces lie above earlier ones, so the one waiting covers those flying off.
  back->sortingOrder = reaction_art::kFaceOrder + 14 * index;
  auto* view = face->AddComponent<PictureView>();
  view->size = kFaceOnCard;
  view->sortingOrder = reaction_art::kFaceOrder + 14 * index + 1;
  auto* swipe = face->AddComponent<SwipeFace>();
  // An untilted card clears the zone at 5.25 + 1.45 = 6.7, so a flight of 8 carries it right
  // through and the zone gets its exit. A shorter flight could end inside the zone.
  swipe->flightX = 8.0f;
  // Stays off until Swiper hands it out through Ready, which switches it on.
  face->SetActive(false);
  return swipe;
}

}  // namespace

engine::GameObject* BuildSwipeLevel(const nlohmann::json& record, engine::Transform* parent) {
  // Read before any object is made, so a record that is refused leaves no half-built level under
  // the parent.
  const SwiperData data = ReadSwiperData(record);
  engine::GameObject* root = engine::GameObject::Create("SwipeLevel", parent);
  reaction_art::AddInstructions(root->transform(), kSwipeInstructions);
  root->AddComponent<StartMinigameEvent>();
  auto* swiper = root->AddComponent<Swiper>();
  swiper->left = AddZone(root->transform(), "Left", -kSwipeZoneX);
  swiper->right = AddZone(root->transform(), "Right", kSwipeZoneX);
  // Without these the zones would judge nothing, and the level could be neither won nor lost.
  swiper->left->swiper = swiper;
  swiper->right->swiper = swiper;
  engine::GameObject* hint = engine::GameObject::Create("Arrows", &root->transform());
  hint->transform().SetLocalPosition({0, kArrowsY, 0});
  auto* arrows = hint->AddComponent<engine::SpriteRenderer>();
  arrows->sprite = reaction_art::Sprite(reaction_art::kSwipeArrows, {3.0f, 1.0f});
  arrows->sortingOrder = reaction_art::kCardOrder;
  engine::GameObject* pool = engine::GameObject::Create("Pool", &root->transform());
  const engine::SpritePtr card = reaction_art::Sprite(reaction_art::kSwipeCard, {kCardSize, kCardSize});
  // One face a round keeps Swiper's round % pooler.size() from coming back to a face already used.
  for (int i = 0; i < data.rounds; ++i) swiper->pooler.push_back(AddPooledFace(pool->transform(), i, card));
  // Every level is drawn although one is played, because Swiper picks its index from the saved
  // cycle only in Awake.
  for (const SwiperLevelData& level : data.levels) swiper->levels.push_back(DrawLevel(level));
  swiper->rounds = data.rounds;
  swiper->RoundLabel = reaction_art::AddCounter(root->transform(), {0, kCounterY});
  swiper->SwipeThreshold = data.SwipeThreshold;
  return root;
}

}  // namespace minigames
