/*
 * Makes the pieces the reaction games share: sprites from the library, the instruction and counter
 * labels, and the burst for a hit. Burst starts its pieces and returns; each grows by a tween and
 * is destroyed on its own timer, so the caller has nothing to keep or clear up.
 */
#include "minigames/reaction/reaction_art.h"

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "game/art/game_art.h"

namespace minigames::reaction_art {
namespace {

constexpr float kInstructionsY = 6.4f;
// PreloadReactionLevels loads the burst at this size from a constant of its own. Change both
// together, or the preload makes a drawing of the wrong size.
constexpr float kBurstSize = 2.6f;
constexpr float kBurstSeconds = 0.3f;
constexpr int kSparkles = 5;

void Grow(engine::GameObject& piece, float from, float to, float seconds) {
  piece.transform().SetLocalScale({from, from, 1});
  engine::Tweens::Scale(piece.transform(), {to, to, 1}, seconds)->SetEase(engine::Ease::OutBack);
  // The extra 0.05 seconds let the tween finish first: a burst of 0.3 seconds is destroyed after
  // 0.35.
  engine::World::Current().Destroy(&piece, seconds + 0.05);
}

}  // namespace

engine::SpritePtr Sprite(const char* path, glm::vec2 size, const engine::Palette& palette) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World(path, size, palette);
}

void AddInstructions(engine::Transform& root, const char* text) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = text;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

// The label is returned without text; the caller sets it and updates it as play goes on.
engine::TextLabel* AddCounter(engine::Transform& root, glm::vec2 at) {
  engine::GameObject* counter = engine::GameObject::Create("Counter", &root);
  counter->transform().SetLocalPosition({at, 0});
  auto* label = counter->AddComponent<engine::TextLabel>();
  label->font = engine::FontFace::Title;
  label->fontSize = 0.62f;
  label->outlineWidth = 0.09f;
  label->shadow = true;
  label->sortingOrder = kLabelOrder;
  return label;
}

void Burst(engine::Transform& parent, glm::vec3 at) {
  engine::GameObject* star = engine::GameObject::Create("Burst", &parent);
  star->transform().SetPosition(at);
  auto* renderer = star->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = Sprite(kBurst, {kBurstSize, kBurstSize});
  renderer->sortingOrder = kBurstOrder;
  Grow(*star, 0.4f, 1.2f, kBurstSeconds);
  // Loaded once, before the loop, and shared by the sparkles.
  const engine::SpritePtr sparkle = Sprite("art/ui/sparkle.svg", {0.6f, 0.6f});
  for (int i = 0; i < kSparkles; ++i) {
    engine::GameObject* bit = engine::GameObject::Create("Sparkle", &parent);
    // A random point in a circle, so both the direction and the distance vary, up to 1.6 units
    // from the hit.
    const glm::vec2 away = engine::Random::insideUnitCircle() * 1.6f;
    bit->transform().SetPosition(at);
    auto* look = bit->AddComponent<engine::SpriteRenderer>();
    look->sprite = sparkle;
    look->sortingOrder = kBurstOrder + 1;
    engine::Tweens::Move(bit->transform(), at + glm::vec3(away, 0), kBurstSeconds)->SetEase(engine::Ease::OutQuad);
    // Scale and position are separate tweens of the same length, so a sparkle reaches full size as
    // it arrives.
    Grow(*bit, 0.3f, 1.0f, kBurstSeconds);
  }
}

}  // namespace minigames::reaction_art
