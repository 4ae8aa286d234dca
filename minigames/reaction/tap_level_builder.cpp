/*
 * Builds a tap level: a root with a TapTap, a round counter and a template from which faces are
 * made during play. The badge sprites are made once and kept inside the template, so each new face
 * only picks one of them. Pictures, rounds and timing come from the record, while the face size is
 * fixed here and handed to TapTap as well.
 */
#include "minigames/reaction/tap_level_builder.h"

#include <array>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/seam/start_minigame_event.h"
#include "minigames/reaction/picture_view.h"
#include "minigames/reaction/reaction_art.h"
#include "minigames/reaction/reaction_records.h"
#include "minigames/reaction/tap_tap.h"

namespace minigames {
namespace {

// Used for the badge, the collider and TapTap's faceSize alike, so what is seen, what can be hit
// and what the game reckons with stay equal.
constexpr float kFaceSize = 2.8f;
constexpr float kFaceOnBadge = 0.86f;  // the face inside its badge's ring
constexpr glm::vec2 kCounterAt{0, 5.1f};
// Badge colours from the house's party colours.
constexpr std::array<unsigned, 5> kBadgeColours = {0xff4f6d, 0x33b6ff, 0x5ccf2e, 0xffd93b, 0x8a63ff};

// The returned function owns the badges and makes one new face under the given parent at each
// call. The list must not be empty, since a badge is picked from it by index. Position and picture
// are left to the caller.
engine::Template FaceTemplate(std::vector<engine::SpritePtr> badges) {
  return [badges = std::move(badges)](engine::Transform* parent) {
    engine::GameObject* face = engine::GameObject::Create("TapFace", parent);
    face->SetLayer(kTapFaceLayer);
    auto* collider = face->AddComponent<engine::BoxCollider>();
    collider->size = {kFaceSize, kFaceSize, 0.5f};
    auto* badge = face->AddComponent<engine::SpriteRenderer>();
    badge->sprite = badges[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(badges.size())))];
    badge->sortingOrder = reaction_art::kCardOrder;
    auto* view = face->AddComponent<PictureView>();
    // 2.8 * 0.86 is about 2.4, which leaves a rim of about 0.2 around the face.
    view->size = kFaceSize * kFaceOnBadge;
    view->sortingOrder = reaction_art::kFaceOrder;
    return face;
  };
}

}  // namespace

engine::GameObject* BuildTapLevel(const nlohmann::json& record, engine::Transform* parent) {
  const TapTapData data = ReadTapTapData(record);
  engine::GameObject* root = engine::GameObject::Create("TapLevel", parent);
  reaction_art::AddInstructions(root->transform(), kTapInstructions);
  root->AddComponent<StartMinigameEvent>();
  std::vector<engine::SpritePtr> badges;
  for (unsigned colour : kBadgeColours)
    badges.push_back(reaction_art::Sprite(reaction_art::kTapBadge, {kFaceSize, kFaceSize},
                                          engine::Palette::FromMain(engine::Color::Hex(colour))));
  auto* tap = root->AddComponent<TapTap>();
  // The badges move into the template, so the local list is not to be used after this.
  tap->Face = FaceTemplate(std::move(badges));
  tap->sprites = DrawPictures(data.pictures);
  tap->Rounds = data.Rounds;
  tap->Stay = data.Stay;
  tap->faceSize = kFaceSize;
  tap->RoundsLabel = reaction_art::AddCounter(root->transform(), kCounterAt);
  engine::Transform* effects = &root->transform();
  // The callback is kept by a component on this same root, so the captured transform is there as
  // long as its keeper.
  tap->TapFx = [effects](glm::vec3 at) { reaction_art::Burst(*effects, at); };
  return root;
}

}  // namespace minigames
