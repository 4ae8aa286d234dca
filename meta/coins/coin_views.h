#pragma once
// The coin pieces as the screens use them, built in the house style:
//
//   coins::CoinCounter counter = coins::CreateCoinCounter(safeArea);
//   counter.rect->SetAnchor({1, 1});
//   counter.rect->pivot = {1, 1};
//   counter.rect->anchoredPosition = {-40, -40};
//   coins::CreateCoinFlyIn(canvas, *counter.icon);   // coins land on the counter's icon
//
// Sprites come from art::Sprites(), so a sprite library must be installed.
#include "engine/ui/rect_transform.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

class CoinWidget;
class CoinFeedback;

namespace coins {

struct CoinCounter {
  CoinWidget* widget = nullptr;
  engine::ui::RectTransform* rect = nullptr;  // the whole counter, 300x96
  engine::ui::RectTransform* icon = nullptr;  // the coin at its left end
  engine::ui::Text* text = nullptr;
};

// A dark pill with a coin on its left end and the outlined balance.
CoinCounter CreateCoinCounter(engine::ui::RectTransform& parent);

// The fly-in layer over the whole canvas (drawn above everything on it) with
// quantity coins of coinSize that land on landOn.
CoinFeedback& CreateCoinFlyIn(engine::ui::Canvas& canvas, engine::ui::RectTransform& landOn, int quantity = 40,
                              float coinSize = 72);

}  // namespace coins
