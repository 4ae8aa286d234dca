/*
 * Builds the scene object of a face from the inside out: the root with its mystery sprite, line
 * and collider, then the card as a stack of discs, then the Face component and its part renderers.
 * What covers what is decided by sorting orders from the look constants, not by the order of
 * creation. The root is scaled once to the wanted size, and the card, parts and badge are children
 * that follow that scale. The caller gets a Face with its part renderers in place, which MakeFace
 * needs before it can show a person.
 */
#include "faces/family/face_view.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "faces/family/disc.h"
#include "faces/family/family_art.h"
#include "faces/family/family_look.h"
#include "faces/family/line_style.h"

namespace faces {
namespace {

// Card pieces are in the face's own units (the units of its drawings), so a
// card grows with its face.
void AddCard(engine::Transform& face, CardStyle style, Person::Gender gender) {
  const float unit = 1;
  engine::GameObject* card = engine::GameObject::Create("Card", &face);
  engine::Transform& t = card->transform();
  const float d = look::kCardDiameter * unit;
  const float rim = look::kCardRim * unit;
  const float lip = 0.10f * unit;
  Disc::Add(t, "Shadow", d + 2 * rim, look::InkShadow(), look::kShadowOrder, {0, -look::kCardShadowDrop * unit, 0});
  // The answer's card has a wider border, built from discs that shrink as their order rises, so
  // each leaves a ring of the one beneath. Over a diameter d, gold reaches d + 0.26, its shine d +
  // 0.12 and the inner rim d, which leaves 0.07 of gold and 0.06 of shine on each side before the
  // shine's small upward shift.
  if (style == CardStyle::Answer) {
    Disc::Add(t, "Glow", d + 0.9f * unit, look::GlowYellow(), look::kGlowOrder);
    Disc::Add(t, "Rim", d + 2 * rim + 0.26f * unit, look::Ink(), look::kCardOrder);
    Disc::Add(t, "Gold", d + 0.26f * unit, look::Gold(), look::kCardOrder + 1);
    Disc::Add(t, "GoldShine", d + 0.12f * unit, engine::Color::Hex(0xfff1a3), look::kCardOrder + 2,
              {0, 0.05f * unit, 0});
    Disc::Add(t, "InnerRim", d, look::Ink(), look::kCardOrder + 3);
  } else {
    Disc::Add(t, "Rim", d + 2 * rim, look::Ink(), look::kCardOrder);
  }
  const bool slot = style == CardStyle::Slot;
  const bool father = gender == Person::Gender::Male;
  engine::Color shade = slot ? engine::Color::Hex(0xc9b8f5) : look::CreamShade();
  engine::Color face_ = slot ? look::SlotFill() : look::Cream();
  // Only candidates are tinted by gender; a slot or an answer keeps the colours chosen just above,
  // whatever gender was passed.
  if (style == CardStyle::Candidate) {
    shade = father ? look::FatherCardShade() : look::MotherCardShade();
    face_ = father ? look::FatherCard() : look::MotherCard();
  }
  // On an answer card the inner rim already fills the full diameter, so the lip and face shrink by
  // a rim's width on each side to keep that ring visible.
  Disc::Add(t, "Lip", d - (style == CardStyle::Answer ? 2 * rim : 0), shade, look::kCardOrder + 4);
  // The face disc is 0.10 smaller across than the lip and sits 0.05 higher. Its radius is 0.05
  // less, so the two top edges meet and the whole 0.10 of lip shows at the bottom.
  Disc::Add(t, "Face", d - lip - (style == CardStyle::Answer ? 2 * rim : 0), face_, look::kCardOrder + 5,
            {0, lip / 2, 0});
}

void AddParts(Face& face) {
  // Parts are pushed in slot order because MakeFace pairs faceParts[i] with bodyParts[i]. Adding
  // them in another order would put sprites on the wrong renderers and at the wrong depth.
  for (int slot = 0; slot < Person::kSlotCount; ++slot) {
    engine::GameObject* part = engine::GameObject::Create(fmt::format("Part {}", slot), &face.transform());
    part->AddComponent<engine::SpriteRenderer>()->sortingOrder = look::PartOrder(slot);
    face.faceParts.push_back(part);
  }
}

// A heart pinned to the answer's card: this is the child to explain. It beats
// a few times and then rests, so a level the player is thinking over is a
// still screen.
void AddHeartBadge(engine::Transform& face) {
  engine::GameObject* heart = engine::GameObject::Create("Heart", &face);
  heart->transform().SetLocalPosition({0.98f, 1.0f, 0});
  heart->transform().SetLocalEulerAngles({0, 0, -12});
  auto* sprite = heart->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = family_art::Heart();
  sprite->sortingOrder = look::kBadgeOrder;
  engine::Tweens::Scale(heart->transform(), {1.12f, 1.12f, 1}, 0.55f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(6, engine::LoopType::Yoyo);
}

}  // namespace

Face* BuildFaceObject(engine::Transform& parent, const std::string& name, const FaceLook& options) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->SetTag(options.tag);
  object->SetLayer(Face::kFaceLayer);
  // options.size is in world units while the art has a fixed size, so the ratio of the two is the
  // scale. A size of twice kFaceArtSize gives 2, and the card doubles along with the drawing.
  const float scale = options.size / look::kFaceArtSize;
  object->transform().SetLocalPosition(options.localPosition);
  object->transform().SetLocalScale({scale, scale, 1});

  auto* mystery = object->AddComponent<engine::SpriteRenderer>();
  mystery->sprite = family_art::Mystery();
  mystery->sortingOrder = look::MysteryOrder();
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->width = look::kLineWidth;
  line->startColor = line->endColor = Face::LineBlack();
  line->sortingOrder = look::kLineOrder;
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = {look::kCardDiameter, look::kCardDiameter, look::kColliderDepth / scale};

  AddCard(object->transform(), options.card, options.gender);
  Face* face = object->AddComponent<Face>();
  AddParts(*face);
  LineStyle::Attach(*face, *line);
  if (options.card == CardStyle::Answer) AddHeartBadge(object->transform());
  return face;
}

}  // namespace faces
