/*
 * Turns moments in play into short-lived visuals and sounds: tweens on a face's child drawings,
 * particle bursts, a fading halo and a text hint. The helpers in the unnamed namespace do the
 * tween and particle set-up, and the public functions combine them. Bursts, halos and hints are
 * parented to the transform that LevelOf finds rather than to the face, so they do not take on the
 * face's scale. Each spawned object also arranges its own removal, by destroyWhenFinished or by a
 * tween's completion callback.
 */
#include "faces/family/family_effects.h"

#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "faces/family/disc.h"
#include "faces/family/face.h"
#include "faces/family/family_art.h"
#include "faces/family/family_look.h"
#include "faces/family/family_manager.h"

namespace faces::effects {
namespace {

// Line pieces and colliders follow the world, not the face's drawings.
bool IsDrawing(const engine::Transform& child) {
  const std::string& name = child.gameObject().name();
  // rfind from position 0 can match only at the start, so this is a prefix test: "Line2" is left
  // out, "Outline" is not.
  return name != Face::kLineColliderName && name.rfind("Line", 0) != 0;
}

// Kills the object's running tweens first, so quick repeats do not pull on the same scale
// together. That also ends a Shake still running on it.
void Punch(engine::Transform& t, glm::vec3 punch, float duration) {
  engine::TweenSystem::Current().KillTweensOf(t.gameObject(), true);
  engine::Tweens::PunchScale(t, punch, duration, 6, 0.5f);
}

void Shake(engine::Transform& t) {
  engine::TweenSystem::Current().KillTweensOf(t.gameObject(), true);
  engine::Tweens::PunchPosition(t, {0.18f, 0, 0}, 0.3f, 8, 0.6f);
}

// Only creates the system; the caller configures it and then calls Play. The z of the given point
// is dropped.
engine::ParticleSystem* Burst(glm::vec3 at, const char* name, engine::Transform* level) {
  engine::GameObject* object = engine::GameObject::Create(name, level);
  object->transform().SetPosition({at.x, at.y, 0});
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->sortingOrder = look::kEffectOrder;
  particles->destroyWhenFinished = true;
  return particles;
}

// Has to run after the preset's Configure call, so that these values are the ones that stay.
void OneShot(engine::ParticleSystem& p, int count) {
  p.looping = false;
  p.emissionRate = 0;
  p.duration = 0.1f;
  p.bursts = {{0, count}};
}

}  // namespace

// The nearest manager wins over the outermost parent, because a level can itself sit under other
// objects, as the sub-levels of a row do.
engine::Transform* LevelOf(engine::Transform& t) {
  if (auto* manager = t.gameObject().GetComponentInParent<FamilyManager>()) return &manager->transform();
  engine::Transform* root = &t;
  while (root->parent()) root = root->parent();
  return root;
}

void PunchFace(Face& face, float amount, float duration) {
  for (engine::Transform* child : face.transform().children())
    if (IsDrawing(*child)) Punch(*child, {amount, amount, 0}, duration);
}

void SparkleBurst(glm::vec3 at, int count, engine::Transform* level) {
  // The two sprites are checked separately, so a missing one drops only its own effect.
  if (engine::SpritePtr sparkle = family_art::Sparkle()) {
    engine::ParticleSystem* p = Burst(at, "Sparkles", level);
    engine::ConfigureSparkles(*p, sparkle);
    OneShot(*p, count);
    // Warm colours that read on the pale sky, drawn plainly rather than added.
    p->blend = engine::BlendMode::Alpha;
    p->startColors = {look::Gold(), engine::Color::Hex(0xff9a1f), look::Pink(), look::White()};
    p->startSpeed = {1.5f, 3.5f};
    p->drag = 3;
    p->shapeRadius = 0.6f;
    p->Play();
  }
  if (engine::SpritePtr puff = family_art::Puff()) {
    engine::ParticleSystem* p = Burst(at, "Puff", level);
    engine::ConfigurePopPuff(*p, puff);
    // Order 9 is below the cards' 10, so the puff comes out from behind a card while the sparkles,
    // at 210, stay in front.
    p->sortingOrder = look::kGlowOrder;
    p->Play();
  }
}

void ConfettiBurst(glm::vec3 at, engine::Transform* level) {
  auto pieces = family_art::ConfettiPieces();
  // Leaving before Burst means no empty object is created.
  if (pieces.empty()) return;
  engine::ParticleSystem* p = Burst(at, "Confetti", level);
  engine::ConfigureConfetti(*p, std::move(pieces));
  p->spreadAngle = 110;
  p->Play();
}

void Connected(Face& parent, Face& slot) {
  (void)parent;
  engine::AudioSystem::Shared().Play("click");
  PunchFace(slot, 0.08f, 0.25f);
}

namespace {
// The dropped face itself is skipped, so it never counts as its own rival; handles that no longer
// resolve are skipped too.
bool SameGenderAsAParentOf(const Face& parent, const Face& slot) {
  for (const engine::Handle<Face>& other : slot.parents)
    if (other && other.get() != &parent && other->current_person.gender == parent.current_person.gender) return true;
  return false;
}

// One hint per slot at a time: a new one replaces the last.
void ShowHint(const Face& slot, std::string_view text) {
  engine::Transform* level = LevelOf(const_cast<Face&>(slot).transform());
  // The look-up is by name under the level, so a hint over another slot of the same level is
  // replaced as well.
  if (engine::Transform* old = level->Find("GenderHint")) engine::World::Current().Destroy(&old->gameObject());
  engine::GameObject* hint = engine::GameObject::Create("GenderHint", level);
  const float radius = slot.transform().lossyScale().x * look::kCardDiameter / 2;
  // At scale 1 the radius is 2.75 / 2 = 1.375, which puts the hint 1.825 above the slot's centre.
  hint->transform().SetPosition(slot.transform().position() + glm::vec3(0, radius + 0.45f, 0));
  auto* label = hint->AddComponent<engine::TextLabel>();
  label->text = std::string(text);
  label->font = engine::FontFace::Title;
  label->fontSize = 0.62f;
  label->outlineWidth = 0.09f;
  label->color = look::Pink();
  label->shadow = true;
  label->sortingOrder = look::kEffectOrder;
  hint->transform().SetLocalScale({0.6f, 0.6f, 1});
  engine::Tweens::Scale(hint->transform(), {1, 1, 1}, 0.25f)->SetEase(engine::Ease::OutBack);
  // This tween moves nothing and serves as a timer. The callback holds a handle, not a pointer,
  // because a newer hint may have destroyed this one before the time is up.
  engine::Tweens::Float([] { return 0.f; }, [](float) {}, 1, kHintSeconds)
      ->SetTarget(hint->handle())
      ->OnComplete([object = hint->handle()] {
        if (object) engine::World::Current().Destroy(object.get());
      });
}
}  // namespace

void Refused(Face& parent, const Face* slot) {
  for (engine::Transform* child : parent.transform().children())
    if (IsDrawing(*child)) Shake(*child);
  if (slot && SameGenderAsAParentOf(parent, *slot))
    ShowHint(*slot, parent.current_person.gender == Person::Gender::Male ? "Needs a mother!" : "Needs a father!");
}

// The disc starts at the card's size, hidden behind it, and grows to 1.5 times while its alpha
// falls from 0.85 to 0. Both tweens last 0.35 seconds, so it is already invisible when the
// callback destroys it.
void PopRing(Face& face) {
  engine::Transform* level = LevelOf(face.transform());
  const float size = face.transform().lossyScale().x * look::kCardDiameter;
  Disc* ring = Disc::Add(*level, "PopRing", size, engine::Color::Hex(0xffffff, 0.85f), look::kGlowOrder);
  ring->transform().SetPosition(face.transform().position());
  engine::LineRenderer* line = &ring->renderer();
  engine::Tweens::Scale(ring->transform(), {1.5f, 1.5f, 1}, 0.35f)->SetEase(engine::Ease::OutCubic);
  engine::Tweens::Float([line] { return line->color.a; }, [line](float a) { line->color.a = a; }, 0, 0.35f)
      ->SetTarget(ring->gameObject().handle())
      ->OnComplete([object = ring->gameObject().handle()] {
        if (object) engine::World::Current().Destroy(object.get());
      });
}

void ChildShown(Face& slot) {
  engine::AudioSystem::Shared().Play("pop");
  PunchFace(slot, 0.22f, 0.45f);
  PopRing(slot);
  SparkleBurst(slot.transform().position(), 18, LevelOf(slot.transform()));
}

// The negative amount makes the drawings dip inwards first, where ChildShown makes them swell.
void ChildCleared(Face& slot) { PunchFace(slot, -0.08f, 0.25f); }

}  // namespace faces::effects
