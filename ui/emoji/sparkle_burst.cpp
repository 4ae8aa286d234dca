/*
 * Throws a ring of small sparkles out from the element's centre, then fades them away. The first
 * Play creates the images and later ones reuse them, each relaunched from a full reset of its
 * size, place, scale, angle and colour. The tweens ignore the game's time scale, and the fade's
 * end switches each sparkle off.
 */
#include "ui/emoji/sparkle_burst.h"

#include <cmath>

#include "engine/random/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tweens.h"

namespace ui = engine::ui;

namespace {
// Warm party colours from the confetti set, so the sparkles read on cream and on sky.
const engine::Color kTints[] = {engine::Color::Hex(0xffd93b), engine::Color::Hex(0xffffff),
                                engine::Color::Hex(0xff9a1f), engine::Color::Hex(0xff6fc8),
                                engine::Color::Hex(0x2ed3c6)};
}  // namespace

void SparkleBurst::MakeSparkles() {
  auto* self = GetComponent<ui::RectTransform>();
  // Without a RectTransform nothing is made and Play does nothing. Once the sparkles exist, later
  // changes to count or sprite do not rebuild them.
  if (!self || !sparkles_.empty()) return;
  for (int i = 0; i < count; ++i) {
    ui::RectTransform& rect = ui::CreateElement("Sparkle", *self);
    auto* image = rect.gameObject().AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    rect.gameObject().SetActive(false);
    sparkles_.push_back(image);
  }
}

void SparkleBurst::Play() {
  MakeSparkles();
  for (std::size_t i = 0; i < sparkles_.size(); ++i) Launch(*sparkles_[i], static_cast<int>(i));
}

void SparkleBurst::Launch(ui::Image& sparkle, int index) {
  ui::RectTransform& rect = sparkle.rectTransform();
  engine::GameObject& object = rect.gameObject();
  // Stop the previous burst first, or its fade could finish during this one and hide the sparkle.
  engine::TweenSystem::Current().KillTweensOf(object);
  object.SetActive(true);

  // Each sparkle gets an equal slice of the full circle, shifted by up to 0.3 of a slice. With a
  // count of 10, index 3 lands between 97.2 and 118.8 degrees, so neighbours never cross.
  const float turn = 6.2831853f * (static_cast<float>(index) + engine::Random::Range(-0.3f, 0.3f)) /
                     static_cast<float>(std::max(1, count));
  const float radius = engine::Random::Range(innerRadius, outerRadius);
  const float size = engine::Random::Range(minSize, maxSize);
  const float delay = engine::Random::Range(0.f, 0.12f);
  rect.sizeDelta = {size, size};
  rect.anchoredPosition = {0, 0};
  rect.transform().SetLocalScale(glm::vec3(0.2f));
  rect.transform().SetLocalEulerAngles({0, 0, engine::Random::Range(0.f, 90.f)});
  // The five tints repeat, so index 5 has the first again. Setting the colour also brings back the
  // opacity lost to the last fade.
  sparkle.color = kTints[static_cast<std::size_t>(index) % std::size(kTints)];

  const glm::vec2 rest{std::cos(turn) * radius, std::sin(turn) * radius};
  engine::Tweens::AnchorPos(rect, rest, seconds * 0.55f)
      ->SetEase(engine::Ease::OutCubic)
      ->SetDelay(delay)
      ->SetUpdate(true);
  engine::Tweens::Scale(rect.transform(), 1.f, seconds * 0.35f)
      ->SetEase(engine::Ease::OutBack)
      ->SetDelay(delay)
      ->SetUpdate(true);
  engine::Tweens::Rotate(rect.transform(), {0, 0, engine::Random::Range(120.f, 240.f)}, seconds)
      ->SetDelay(delay)
      ->SetUpdate(true);
  // Starts as the outward move ends and finishes with the rotation: with seconds at 1 and a delay
  // of 0.1, it runs from 0.65 to 1.1.
  engine::Tweens::Fade(sparkle, 0.f, seconds * 0.45f)
      ->SetDelay(delay + seconds * 0.55f)
      ->SetUpdate(true)
      ->OnComplete([handle = object.handle()] {
        if (engine::GameObject* o = handle.get()) o->SetActive(false);
      });
}

// Counts sparkles still waiting out their delay too, as Launch activates them at once.
int SparkleBurst::Visible() const {
  int n = 0;
  for (const ui::Image* s : sparkles_) n += s->gameObject().activeSelf();
  return n;
}
