/*
 * Assembles the coin counter and the fly-in layer from UI elements and wires their components
 * together. The two meet only through the landing element handed to CreateCoinFlyIn; the numbers
 * travel through the wallet, which the fly-in tells of each landing and the counter's widget
 * listens to.
 */
#include "meta/coins/coin_views.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_factory.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_widget.h"
#include "meta/coins/coins_ui.h"
#include "ui/kit/kit.h"

namespace coins {

namespace ui = engine::ui;

namespace {

constexpr glm::vec2 kCounterSize{300, 96};
constexpr float kCoinIconSize = 112;

// The plate behind the number: the bar track's dark pill, a little see-through.
void AddPlate(ui::RectTransform& counter) {
  // 264 wide and fixed to the right edge, so it begins 36 in from the counter's left, behind the
  // coin.
  ui::RectTransform& plate = kit::Element(counter, "Plate", {kCounterSize.x - 36, 72});
  plate.SetAnchor({1, 0.5f});
  plate.pivot = {1, 0.5f};
  auto* image = plate.gameObject().AddComponent<ui::Image>();
  // Keeps the 720 by 64 proportions at a height of 72, which makes the sprite 810 wide.
  image->sprite = kit::UiSprite("progress_bar_back.svg", {720 * 72 / 64.f, 72});
  image->type = ui::ImageType::Sliced;
  // The 36 at each side is half the height, so the round ends keep their shape while only the
  // middle stretches to the plate's width.
  image->borderOverride = glm::vec4{36, 0, 36, 0};
  image->color = engine::Color{1, 1, 1, 0.92f};
  // Decoration only: it must not catch touches meant for something else.
  image->raycastTarget = false;
}

ui::TweenAnimation& AddPulse(ui::RectTransform& rect) {
  // Each landing snaps the counter big and lets it ease back, so a stream of
  // coins keeps it swollen and it settles after the last one.
  auto* pulse = rect.gameObject().AddComponent<ui::TweenAnimation>();
  pulse->kind = ui::TweenAnimation::Kind::Scale;
  pulse->from = {1.16f, 1.16f, 1};
  pulse->to = {1, 1, 1};
  pulse->duration = 0.22f;
  pulse->ease = engine::Ease::OutQuad;
  pulse->realTime = true;
  return *pulse;
}

}  // namespace

CoinCounter CreateCoinCounter(ui::RectTransform& parent) {
  CoinCounter counter;
  ui::RectTransform& rect = kit::Element(parent, "CoinCounter", kCounterSize);
  rect.gameObject().AddComponent<CoinsUI>();
  AddPlate(rect);

  ui::Image& icon = kit::CoinIcon(rect, kCoinIconSize);
  ui::RectTransform& iconRect = icon.rectTransform();
  iconRect.SetAnchor({0, 0.5f});
  iconRect.anchoredPosition = {kCoinIconSize / 2 - 8, 2};

  ui::Text& text = kit::Label(rect, "0", engine::FontFace::Numbers, 60, engine::Color::White(), 8, kit::kInk);
  ui::RectTransform& textRect = text.rectTransform();
  textRect.SetAnchor({1, 0.5f});
  textRect.pivot = {1, 0.5f};
  // 158 wide, ending 28 short of the right edge, so the number occupies 114 to 272 of the
  // counter's 300 and leaves the left end to the coin.
  textRect.sizeDelta = {kCounterSize.x - kCoinIconSize - 30, 84};
  textRect.anchoredPosition = {-28, 2};
  text.alignment = ui::TextAnchor::MiddleCenter;
  text.shadow = true;

  auto* widget = rect.gameObject().AddComponent<CoinWidget>();
  widget->coinText = &text;
  widget->scaleAnimation = &AddPulse(rect);

  counter.widget = widget;
  counter.rect = &rect;
  counter.icon = &iconRect;
  counter.text = &text;
  return counter;
}

// The fields are filled in after the component is added, and CoinFeedback::Start reads them, so
// they have to be set before it runs.
CoinFeedback& CreateCoinFlyIn(ui::Canvas& canvas, ui::RectTransform& landOn, int quantity, float coinSize) {
  ui::RectTransform& layer = ui::CreateElement("CoinFlyIn", canvas.rectTransform());
  // The layer must fill the canvas: world points are converted relative to the canvas centre and
  // then used as positions in this layer, which agree only while the two share a centre and a
  // size.
  layer.Stretch();
  layer.transform().SetAsLastSibling();

  ui::Image& coin = kit::CoinIcon(layer, coinSize);
  coin.gameObject().SetName("FlyingCoin");

  // Sits on the layer and not on the coin, because Start deactivates the template's object.
  auto* effect = layer.gameObject().AddComponent<CoinFeedback>();
  effect->canvas = &canvas.rectTransform();
  effect->entryTemplate = &coin.rectTransform();
  effect->quantity = quantity;
  effect->finalLocation = &landOn;
  return *effect;
}

}  // namespace coins
