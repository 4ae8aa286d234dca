/*
 * Builds the object tree of a level and hands FindTheDifferences the callbacks it draws through.
 * BuildDifferencesLevel makes the fixed parts: the title, the progress row, two empty picture
 * parents and a hidden miss marker. The cards, faces and spots come later, when the game component
 * calls buildPicture for the level it has chosen. From then on the game decides what happened, and
 * ShowProgress, ShowMiss and Sparkle only display it.
 */
#include "minigames/differences/differences_level_builder.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "faces/model/face_slots.h"
#include "minigames/differences/difference.h"
#include "minigames/differences/differences_art.h"
#include "minigames/differences/differences_catalogue.h"
#include "minigames/differences/differences_look.h"
#include "minigames/differences/differences_picture.h"
#include "minigames/differences/find_the_differences.h"

namespace minigames {
namespace {

namespace look = differences_look;

// Spots sit nearer the camera than their card, so a press on a spot never
// reaches the card behind it.
constexpr float kSpotDepth = -0.5f;
// Much thinner than the 0.5 between a spot and its card, so the two colliders stay apart in depth.
constexpr float kColliderDepth = 0.1f;

engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// Makes one child for each filled slot, layered by the slot's sorting order rather than by
// creation order. The face is shifted by the same kFaceOffset that CanvasToPicture adds, which
// keeps the spots lined up with the drawing; change both together. Without a catalogue the parts
// are still created, but with no sprite.
void AddFace(engine::Transform& picture, const PictureParts& parts, const faces::FaceCatalogue* catalogue) {
  engine::GameObject* face = engine::GameObject::Create("Face", &picture);
  face->transform().SetLocalPosition({look::kFaceOffset, 0});
  for (int slot = 0; slot < faces::Person::kSlotCount; ++slot) {
    const std::optional<faces::ArtRef>& ref = parts[static_cast<std::size_t>(slot)];
    if (!ref) continue;
    engine::GameObject* part = engine::GameObject::Create(fmt::format("Part {}", slot), &face->transform());
    AddSprite(*part, catalogue ? differences_art::Part(*catalogue, *ref) : nullptr,
              look::kFaceOrder + faces::SlotSortingOrder(slot));
  }
}

// The area in the picture's units: its centre and size.
std::pair<glm::vec2, glm::vec2> PictureArea(const glm::vec4& area) {
  // Canvas y runs down and picture y runs up, so b lies below a and the difference needs glm::abs.
  // For [150, 236, 362, 306] the corners are about (-1.37, 0.81) and (1.37, -0.09), which gives a
  // centre near (0, 0.36) and a size near 2.73 by 0.90.
  const glm::vec2 a = look::CanvasToPicture({area.x, area.y});
  const glm::vec2 b = look::CanvasToPicture({area.z, area.w});
  return {(a + b) / 2.f, glm::abs(b - a)};
}

void AddSpot(engine::Transform& picture, const DifferenceSpot& spot, int index) {
  const auto [centre, size] = PictureArea(spot.area);
  engine::GameObject* object = engine::GameObject::Create(fmt::format("Difference {}", index), &picture);
  object->transform().SetLocalPosition({centre, kSpotDepth});
  // The slack is added on both sides, hence the doubling: a 2.73 by 0.90 area takes taps over 2.97
  // by 1.14.
  object->AddComponent<engine::BoxCollider>()->size = {size + glm::vec2(2 * look::kTapSlack), kColliderDepth};
  auto* difference = object->AddComponent<Difference>();

  engine::GameObject* tick = engine::GameObject::Create("Tick", &object->transform());
  // The ring is drawn for the aspect of the area plus its margin, then scaled from the size
  // RingShape reports to the size wanted here. Ring and RingShape must be given the same aspect,
  // or the scale would not fit the sprite.
  const glm::vec2 ringed = size + glm::vec2(2 * look::kRingMargin);
  const float aspect = ringed.x / ringed.y;
  const glm::vec2 shape = differences_art::RingShape(aspect);
  tick->transform().SetLocalScale({ringed.x / shape.x, ringed.y / shape.y, 1});
  AddSprite(*tick, differences_art::Ring(aspect), look::kRingOrder);
  // Hidden from the start; the Difference gets it through Tick.
  tick->SetActive(false);
  difference->Tick = tick;
}

void BuildPicture(const FindDifferencesData& data, int picture, engine::Transform& parent,
                  const faces::FaceCatalogue* catalogue) {
  engine::GameObject* card = engine::GameObject::Create("Card", &parent);
  AddSprite(*card, differences_art::Frame(data.backdrop), look::kCardOrder);
  card->AddComponent<engine::BoxCollider>()->size = {look::kCardSize, kColliderDepth};
  card->AddComponent<DifferencesPicture>();
  AddFace(parent, PicturePartsOf(data, picture), catalogue);
  // Every spot goes on both copies, whichever one shows the change, so the player can tap either.
  // The order matters: FindTheDifferences pairs spot i of one picture with spot i of the other.
  for (std::size_t i = 0; i < data.differences.size(); ++i) AddSpot(parent, data.differences[i], static_cast<int>(i));
}

// Sets the style only. The wording depends on the number of differences, and
// FindTheDifferences::ModifyTitle fills it in.
engine::TextLabel* AddTitle(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Title", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, look::kTitleY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.6f;
  label->sortingOrder = look::kLabelOrder;
  return label;
}

// One dot a difference, centred under the title; found ones turn green and
// bounce.
void ShowProgress(engine::Transform& row, int found, int total) {
  // Only missing dots are created, so the first call, with nothing found, makes the whole row and
  // later calls reuse it. The row must have no other children, since both the count and
  // GetChild(i) take each child for a dot.
  const int dots = static_cast<int>(row.childCount());
  for (int i = dots; i < total; ++i) {
    engine::GameObject* dot = engine::GameObject::Create(fmt::format("Dot {}", i), &row);
    // Centres the row on x = 0: five dots sit at -1.56, -0.78, 0, 0.78 and 1.56.
    const float x = (static_cast<float>(i) - static_cast<float>(total - 1) / 2) * look::kProgressGap;
    dot->transform().SetLocalPosition({x, 0, 0});
    AddSprite(*dot, differences_art::ProgressTodo(), look::kLabelOrder);
  }
  for (int i = 0; i < total; ++i) {
    auto* sprite = row.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>();
    const bool isFound = i < found;
    // Only the newest find bounces; with found at 0 no dot does.
    if (isFound && i == found - 1) engine::Tweens::PunchScale(*row.GetChild(i), {0.45f, 0.45f, 0}, 0.35f, 6);
    sprite->sprite = isFound ? differences_art::ProgressFound() : differences_art::ProgressTodo();
  }
}

// A ring of gold sparkles bursts out of a found spot and fades.
void Sparkle(engine::Transform& root, glm::vec3 at) {
  constexpr int kSparkles = 6;
  constexpr float kReach = 1.1f;
  constexpr float kLife = 0.45f;
  const engine::SpritePtr sprite = differences_art::Sparkle();
  for (int i = 0; i < kSparkles; ++i) {
    engine::GameObject* sparkle = engine::GameObject::Create("Sparkle", &root);
    // Placed in world space first, because the target below is worked out from the local position
    // this produces.
    sparkle->transform().SetPosition({at.x, at.y, at.z - 0.1f});
    auto* renderer = AddSprite(*sparkle, sprite, look::kMissOrder);
    renderer->color = engine::Color::Hex(0xffd93b);
    // Spreads the six sparkles 60 degrees apart, with the whole ring turned by 0.4 radians.
    const float angle = 6.2831853f * static_cast<float>(i) / kSparkles + 0.4f;
    const glm::vec3 to = sparkle->transform().localPosition() + glm::vec3(std::cos(angle), std::sin(angle), 0) * kReach;
    engine::Tweens::LocalMove(sparkle->transform(), to, kLife)->SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(sparkle->transform(), 0.2f, kLife)->SetEase(engine::Ease::InQuad);
    // Uses the same time as the two tweens, so a sparkle goes as its movement ends.
    engine::World::Current().Destroy(sparkle, kLife);
  }
}

engine::GameObject* AddMissMarker(engine::Transform& root) {
  engine::GameObject* miss = engine::GameObject::Create("Miss", &root);
  AddSprite(*miss, differences_art::Miss(), look::kMissOrder);
  miss->SetActive(false);
  return miss;
}

// The cross pops up where the finger missed and goes again.
void ShowMiss(engine::GameObject& miss, glm::vec3 at) {
  // Two quick misses share one marker. Without this, the delayed hide of the first would still be
  // running and would cut the second cross short.
  engine::TweenSystem::Current().KillTweensOf(miss);
  miss.transform().SetPosition({at.x, at.y, at.z + kSpotDepth});
  miss.transform().SetLocalScale({0.4f, 0.4f, 1});
  miss.SetActive(true);
  engine::Tweens::Scale(miss.transform(), 1.f, 0.18f)->SetEase(engine::Ease::OutBack);
  // The delay takes the marker as its target so that KillTweensOf can find it. The callback holds
  // a handle rather than a pointer, and tests it in case the marker is gone by then.
  engine::Handle<engine::GameObject> marker = miss.handle();
  engine::Tweens::Delay(0.55f)->SetTarget(marker)->OnComplete([marker] {
    if (marker) marker->SetActive(false);
  });
}

}  // namespace

engine::GameObject* BuildDifferencesLevel(const nlohmann::json& record, engine::Transform* parent) {
  // Reading and checking come before any object is created, so a bad record throws without leaving
  // a half-built level behind. Every level is checked, not just the one about to be played. With
  // no catalogue the check is skipped.
  FindTheDifferencesData data = ReadFindTheDifferencesData(record);
  const faces::FaceCatalogue* catalogue = DifferencesCatalogue();
  if (catalogue)
    for (std::size_t i = 0; i < data.Levels.size(); ++i)
      CheckPictureParts(data.Levels[i], *catalogue, static_cast<int>(i));

  engine::GameObject* root = engine::GameObject::Create("DifferencesLevel", parent);
  engine::TextLabel* title = AddTitle(root->transform());
  engine::GameObject* progress = engine::GameObject::Create("Progress", &root->transform());
  progress->transform().SetLocalPosition({0, look::kProgressY, 0});
  engine::GameObject* face1 = engine::GameObject::Create("Picture 1", &root->transform());
  face1->transform().SetLocalPosition({look::kPicture1, 0});
  engine::GameObject* face2 = engine::GameObject::Create("Picture 2", &root->transform());
  face2->transform().SetLocalPosition({look::kPicture2, 0});
  engine::GameObject* miss = AddMissMarker(root->transform());

  auto* game = root->AddComponent<FindTheDifferences>();
  // FindTheDifferences::Awake reads the data, the parents, the title and the callbacks, so they
  // must all be set before it runs.
  game->LevelsData = std::move(data);
  game->Face1Transorm = &face1->transform();
  game->Face2Transorm = &face2->transform();
  game->Title = title;
  // Captures the catalogue as a plain pointer, so the catalogue has to outlive the level.
  game->buildPicture = [catalogue](const FindDifferencesData& level, int picture, engine::Transform& into) {
    BuildPicture(level, picture, into, catalogue);
  };
  engine::Transform* row = &progress->transform();
  game->ShowProgress = [row](int found, int total) { ShowProgress(*row, found, total); };
  game->ShowMiss = [miss](glm::vec3 at) { ShowMiss(*miss, at); };
  engine::Transform* effects = &root->transform();
  game->ShowFound = [effects](glm::vec3 at) { Sparkle(*effects, at); };
  return root;
}

}  // namespace minigames
