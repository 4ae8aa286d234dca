/*
 * Builds the drag hint and animates it from a single clock. Update advances the time and wraps it
 * at the cycle length, and PoseAt derives the hand's place, size and opacity and the ghost line
 * from that time and the two faces' current positions, so any moment can be posed directly.
 * Activating the object restarts the cycle through OnEnable.
 */
#include "faces/family/tutorial_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "faces/family/face.h"
#include "faces/family/family_art.h"
#include "faces/family/family_look.h"

namespace faces {
namespace {

// The cycle, in seconds: appear, press, drag, let go, fade, rest.
constexpr float kAppearEnd = 0.3f;
constexpr float kPressEnd = 0.5f;
constexpr float kDragEnd = 1.6f;
constexpr float kReleaseEnd = 1.85f;
// From here to the end of the 2.6 second cycle the hand stays invisible, which makes the rest.
constexpr float kFadeEnd = 2.25f;

// The share of the span already passed, held within 0 to 1: at 1.05 seconds the drag from 0.5 to
// 1.6 is half done. The two ends must differ, since their difference is the divisor.
float Phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.f, 1.f); }

// The fingertip rests a little below and right of a face's centre, as a thumb would.
glm::vec3 TouchPoint(const Face& face) { return face.transform().position() + glm::vec3(0.25f, -0.35f, 0); }

}  // namespace

TutorialHand* TutorialHand::Build(engine::Transform& parent, Face& from, Face& to) {
  engine::GameObject* root = engine::GameObject::Create("Tutorial", &parent);
  engine::GameObject* ghost = engine::GameObject::Create("GhostLine", &root->transform());
  auto* line = ghost->AddComponent<engine::LineRenderer>();
  line->width = look::kLineWidth * 0.8f;
  line->startColor = line->endColor = engine::Color::Hex(0xffffff, 0.8f);
  line->sortingOrder = look::kHandOrder - 1;
  engine::GameObject* hand = engine::GameObject::Create("Hand", &root->transform());
  auto* sprite = hand->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = family_art::Hand();
  sprite->sortingOrder = look::kHandOrder;

  auto* hint = root->AddComponent<TutorialHand>();
  hint->from_ = &from;
  hint->to_ = &to;
  hint->hand_ = &hand->transform();
  hint->handSprite_ = sprite;
  hint->ghost_ = line;
  root->SetActive(false);
  return hint;
}

void TutorialHand::OnEnable() {
  // Posing at once keeps the pose from the last showing from appearing again.
  time_ = 0;
  PoseAt(0);
}

void TutorialHand::Update() {
  // The remainder carries over: 2.55 plus a frame of 0.1 gives 0.05, not 0.
  time_ = std::fmod(time_ + world().time().deltaTime(), kCycleSeconds);
  PoseAt(time_);
}

void TutorialHand::PoseAt(float t) {
  if (!from_ || !to_) return;
  const glm::vec3 a = TouchPoint(*from_);
  const glm::vec3 b = to_->transform().position();
  const float drag = engine::Evaluate(engine::Ease::InOutSine, Phase(t, kPressEnd, kDragEnd));
  const glm::vec3 tip = a + (b - a) * drag;
  const float appear = engine::Evaluate(engine::Ease::OutBack, Phase(t, 0, kAppearEnd));
  // Rises to 1 before the drag, holds through it, and falls back to 0 during the release.
  const float press = Phase(t, kAppearEnd, kPressEnd) - Phase(t, kDragEnd, kReleaseEnd);
  // Half opaque at 0.15 seconds, full from 0.3 to 1.85, half again at 2.05.
  const float alpha = t < kAppearEnd ? Phase(t, 0, kAppearEnd) : 1 - Phase(t, kReleaseEnd, kFadeEnd);
  // Grows from 0.6 to 1, briefly past it because OutBack overshoots; a full press shrinks the hand
  // to 0.88.
  const float scale = (0.6f + 0.4f * appear) * (1 - 0.12f * press);
  hand_->SetPosition({tip.x, tip.y, 0});
  hand_->SetLocalScale({scale, scale, 1});
  handSprite_->color.a = alpha;
  // The ghost line runs from the father to the fingertip while the finger is down.
  const bool down = t >= kPressEnd && t < kFadeEnd;
  // The drag test keeps a line of almost no length from showing.
  ghost_->SetEnabled(down && drag > 0.01f);
  ghost_->SetPositions({{a.x, a.y, 0}, {tip.x, tip.y, 0}});
  ghost_->color.a = alpha;
}

}  // namespace faces
