/*
 * Turns each fill step reported by the coins-left label into a flying coin. OnFillObject borrows a
 * coin from the pool, moves it under the label and starts two tweens, one for position and one for
 * scale. The end of the position tween leads to OnCompleteFly, which refreshes both numbers and
 * gives the coin back. Several coins can be in the air at once, so nothing about a single flight
 * is kept in the button.
 */
#include "meta/island/coin_button.h"

#include <string>

#include "engine/random/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/coins/coins_pool.h"
#include "meta/coins/ui_space.h"
#include "meta/island/coins_left_ui.h"
#include "meta/island/filler_object.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"

void CoinButton::Start() {
  UpdateButtonCoinsText();
  if (_coinsLeftUI) onFillLeftCoins_.To(*_coinsLeftUI, &CoinsLeftUI::OnFillLeftCoins, [this] { OnFillObject(); });
}

void CoinButton::OnDestroy() { onFillLeftCoins_.Cancel(); }

void CoinButton::UpdateButtonCoinsText() {
  if (_coinsText) _coinsText->text = std::to_string(MainMetaController::Require()._currentCoins);
}

void CoinButton::UpdateLeftCoinsText() {
  if (_coinsLeftUI) _coinsLeftUI->UpdateLeftCoinsText();
}

void CoinButton::OnFillObject() {
  if (!_coinsLeftUI || !_coinsPool) return;
  const FillerObject* object = _coinsLeftUI->currentFillerObject();
  // A step that leaves nothing to pay stops here, before CoinStartFly is raised.
  if (!object || object->_currentCost <= 0) return;
  MetaEvents::Require().CoinStartFly();
  UpdateButtonCoinsText();
  PunchIcon();
  engine::ui::RectTransform* coin = _coinsPool->GetObjFromPool();
  // Each axis is drawn on its own, so the landing spots fill a square around the label and not a
  // circle.
  const int dx = engine::Random::Range(-kLandingSpread, kLandingSpread);
  const int dy = engine::Random::Range(-kLandingSpread, kLandingSpread);
  const float landingScale = engine::Random::Range(0.4f, 0.8f);
  auto* label = _coinsLeftUI->GetComponent<engine::ui::RectTransform>();
  // Under the label from where the pool holds it, so it flies from the
  // display to the label and moves with the label while it flies.
  const glm::vec2 start = coins::LocalPointIn(*coin, *label);
  // start has to be measured before this, because the new parent changes what the coin's position
  // is relative to.
  coin->transform().SetParent(&label->transform(), false);
  coins::PlaceAtLocalPosition(*coin, start);
  coin->transform().SetAsLastSibling();
  coin->transform().SetLocalScale(glm::vec3(_initialScaleCoins));
  // The callback holds handles because the button or the coin may be destroyed during the flight;
  // the landing is then skipped.
  engine::Tweens::AnchorPos(*coin, {static_cast<float>(dx), static_cast<float>(dy)}, kFlightSeconds)
      ->SetEase(engine::Ease::InOutQuad)
      ->OnComplete([self = handle<CoinButton>(), landing = coin->handle<engine::ui::RectTransform>()] {
        CoinButton* button = self.get();
        engine::ui::RectTransform* landed = landing.get();
        if (button && landed) button->OnCompleteFly(landed);
      });
  // Shorter than the flight, so the coin has its final size for the last 0.2 seconds.
  engine::Tweens::Scale(coin->transform(), glm::vec3(landingScale), kShrinkSeconds);
}

// More steps may have happened since take-off; both texts read the current amounts, not those of
// this coin's step.
void CoinButton::OnCompleteFly(engine::ui::RectTransform* bufCoin) {
  UpdateLeftCoinsText();
  UpdateButtonCoinsText();
  // The shrink tween is over by now, so nothing overwrites this reset before the coin is used
  // again.
  bufCoin->transform().SetLocalScale({1, 1, 1});
  _coinsPool->ReturnObjToPool(bufCoin);
}

void CoinButton::PunchIcon() {
  // One squeeze at a time: a punch started mid-punch would settle off size.
  if (!_coinIcon || (iconPunch_ && iconPunch_->IsPlaying())) return;
  iconPunch_ = engine::Tweens::PunchScale(_coinIcon->transform(), {0.25f, 0.25f, 0}, 0.18f, 2, 0.5f);
}
