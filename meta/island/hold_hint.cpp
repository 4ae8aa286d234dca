/*
 * Fades a text and a pressing hand in and out as hold events arrive. Awake makes the
 * subscriptions, so the MetaEvents instance must exist by then. OnHeld and OnReleased flip
 * showing_ and start the fades; the coin balance picks the text and whether the hand shows, and
 * the current object's measurements place it.
 */
#include "meta/island/hold_hint.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"

void HoldHint::Awake() {
  if (MetaEvents* events = MetaEvents::instance.get()) {
    onHolded_.To(*events, &MetaEvents::OnHolded, [this] { OnHeld(); });
    onEndHold_.To(*events, &MetaEvents::OnEndHold, [this] { OnReleased(); });
    onSetObject_.To(*events, &MetaEvents::OnSetObject, [this](FillerObject* object) {
      if (object) PlaceHandOn(*object);
    });
  }
}

void HoldHint::OnEnable() {
  RefreshText();
  PlaceHand();
  FadeTo(1, 0.25f, 0.15f);
  showing_ = true;
  // The pulse loops without end, so enabling again must not stack a second one on it. It takes
  // 0.45 s from scale 1 to 0.86 and the same back.
  if (hand && !(press_ && press_->IsActive())) {
    hand->transform().SetLocalScale({1, 1, 1});
    press_ = engine::Tweens::Scale(hand->transform(), glm::vec3(0.86f, 0.86f, 1), 0.45f);
    press_->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void HoldHint::OnDestroy() {
  onHolded_.Cancel();
  onEndHold_.Cancel();
  onSetObject_.Cancel();
}

void HoldHint::OnHeld() {
  // OnHolded comes every frame of a hold; without this flag each one would kill the fade and start
  // it over.
  if (!showing_) return;
  showing_ = false;
  FadeTo(0, 0.15f, 0);
}

void HoldHint::OnReleased() {
  RefreshText();
  PlaceHand();
  showing_ = true;
  FadeTo(1, 0.3f, kReappearDelay);
}

void HoldHint::FadeTo(float alpha, float seconds, float delay) {
  if (!group) return;
  // Two fades must not drive the same alpha. A hold begun within 1.2 s of a release also drops the
  // fade-in still waiting out its delay.
  if (fade_) fade_->Kill();
  fade_ = engine::Tweens::Fade(*group, alpha, seconds);
  fade_->SetDelay(delay);
}

void HoldHint::RefreshText() {
  const MainMetaController* controller = MainMetaController::instance.get();
  if (!controller) return;
  const bool canBuild = controller->_currentCoins > 0;
  if (text) text->text = canBuild ? "HOLD TO BUILD" : "WIN LEVELS TO EARN COINS";
  // No hand asking for a hold that cannot build anything.
  if (hand) hand->gameObject().SetActive(canBuild);
}

void HoldHint::PlaceHand() {
  const MainMetaController* controller = MainMetaController::instance.get();
  if (!controller || controller->islands().empty()) return;
  const Island& island = *controller->GetCurrentIsland();
  // The index is -1 before the first part is begun and can pass the last part once the island is
  // completed; neither has an object to point at.
  if (island._activePartIndex < 0 || island._activePartIndex >= island.partCount()) return;
  const FillerObject* object = island._islandPart[static_cast<std::size_t>(island._activePartIndex)]->fillerObject();
  if (object) PlaceHandOn(*object);
}

void HoldHint::PlaceHandOn(const FillerObject& object) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::ui::Canvas* canvas = hand ? hand->canvas() : nullptr;
  if (!camera || !canvas) return;
  const glm::vec3 target{object.transform().position().x, object._yStartPosition + object._objectHeight * handHeight,
                         object.transform().position().z};
  hand->SetAnchor({0, 0});
  // Pixels become canvas units: at a scale factor of 2, pixel 600 lies 300 units from the anchor.
  hand->anchoredPosition = glm::vec2(camera->WorldToScreenPoint(target)) / canvas->scaleFactor();
}
