#pragma once
// The emoji meter as the victory and fail screens show it, in the house style:
//
//   emoji::EmojiMeter meter = emoji::CreateEmojiMeter(panel);
//   meter.rect->anchoredPosition = {0, 120};
//   meter.widget->UpdateEmojiWidget();
//
// Sprites come from art::Sprites(), so a sprite library must be installed.
namespace engine::ui {
class RectTransform;
}
class EmojiProgressionWidget;

namespace emoji {

struct EmojiMeter {
  EmojiProgressionWidget* widget = nullptr;
  engine::ui::RectTransform* rect = nullptr;   // the whole meter, 760x440
  engine::ui::RectTransform* badge = nullptr;  // the round frame with the emoji
};

EmojiMeter CreateEmojiMeter(engine::ui::RectTransform& parent);

}  // namespace emoji
