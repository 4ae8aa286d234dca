/*
 * Builds the end-of-level stamp and plays its landing. Template returns a function that creates a
 * root with the stamp as an offset child; Start makes that child large, tilted and transparent and
 * tweens it into place, and the end of the scale tween calls Landed for the sound and effects. The
 * `win` flag picks the sprite, the tilt and the landing, so it must be set before Start runs.
 */
#include "faces/family/result_stamp.h"

#include "engine/audio/audio_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "faces/family/family_art.h"
#include "faces/family/family_effects.h"
#include "faces/family/family_look.h"

namespace faces {
namespace {

constexpr float kDropScale = 2.6f;
constexpr float kSlamSeconds = 0.22f;

}  // namespace

engine::Template ResultStamp::Template(bool win, glm::vec3 stampOffset) {
  // Both values are captured by copy, because the function runs after this call has returned.
  return [win, stampOffset](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(win ? "WinStamp" : "FailStamp", parent);
    engine::GameObject* stamp = engine::GameObject::Create("Stamp", &root->transform());
    stamp->transform().SetLocalPosition(stampOffset);
    auto* sprite = stamp->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = win ? family_art::StampWin() : family_art::StampFail();
    sprite->sortingOrder = look::kStampOrder;
    stamp->AddComponent<ResultStamp>()->win = win;
    return root;
  };
}

void ResultStamp::Start() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  engine::Transform& t = transform();
  // The stamp starts at 2.6 times its size and shrinks to 1, which reads as falling towards the
  // level.
  t.SetLocalScale({kDropScale, kDropScale, 1});
  t.SetLocalEulerAngles({0, 0, win ? 18.f : -18.f});
  if (sprite) {
    // The fade takes 0.6 of the slam, 0.132 of 0.22 seconds, so the stamp is opaque before it
    // lands.
    sprite->color.a = 0;
    engine::Tweens::Float([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 1,
                          kSlamSeconds * 0.6f)
        ->SetTarget(gameObject().handle());
  }
  engine::Tweens::Rotate(t, {0, 0, 0}, kSlamSeconds)->SetEase(engine::Ease::InQuad);
  // The rotation lasts equally long, so the stamp is upright when the landing effects start.
  engine::Tweens::Scale(t, {1, 1, 1}, kSlamSeconds)->SetEase(engine::Ease::InCubic)->OnComplete([this] { Landed(); });
}

void ResultStamp::Landed() {
  engine::Transform& t = transform();
  engine::Tweens::PunchScale(t, {0.18f, 0.18f, 0}, 0.35f, 5, 0.6f);
  if (win) {
    engine::AudioSystem::Shared().Play("win");
    effects::ConfettiBurst(t.position() + glm::vec3(0, -0.4f, 0), effects::LevelOf(t));
    effects::SparkleBurst(t.position(), 26, effects::LevelOf(t));
  } else {
    engine::AudioSystem::Shared().Play("whoosh");
    engine::Tweens::PunchPosition(t, {0.35f, 0, 0}, 0.5f, 9, 0.7f)->SetDelay(0.05f);
  }
}

}  // namespace faces
