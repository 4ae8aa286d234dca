/*
 * Builds the emoji meter's element tree in code and wires its parts into an
 * EmojiProgressionWidget, which drives them from then on. The badge holds the shine, frame, emoji
 * and sparkles, while the title, bar and tier banner hang from the meter itself. The shine and
 * banner start inactive and wait for the widget to switch them on. Until UpdateEmojiWidget runs,
 * the title is empty, the emoji has no picture and the number reads "0%".
 */
#include "ui/emoji/emoji_meter_view.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "game/utilities/rotator.h"
#include "ui/emoji/emoji_flipbook.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/emoji/sparkle_burst.h"
#include "ui/kit/kit.h"

namespace emoji {

namespace ui = engine::ui;

namespace {

constexpr glm::vec2 kMeterSize{760, 440};
constexpr glm::vec2 kFrameSize{240, 248};
constexpr glm::vec2 kBarSize{620, 64};

// The meter's own drawings live with its tiers under content/emoji.
engine::GameObject& AddShine(ui::RectTransform& badge) {
  // Larger than the 240x248 frame, so the rays reach out past its edge.
  ui::Image& shine = kit::Image(badge, "emoji/shine.svg", {540, 540});
  shine.color = engine::Color::Hex(0xffd54a, 0.75f);  // gold rays that still read on cream
  shine.gameObject().AddComponent<RotatorObject>()->Speed = -40;
  // The widget switches this on when a tier fills and off again in UpdateEmojiWidget.
  shine.gameObject().SetActive(false);
  return shine.gameObject();
}

// The punch sits on the badge, so the frame and emoji scale together while the title and bar keep
// still. The widget replays it with Restart.
ui::TweenAnimation& AddPunch(ui::RectTransform& badge) {
  auto* punch = badge.gameObject().AddComponent<ui::TweenAnimation>();
  punch->kind = ui::TweenAnimation::Kind::PunchScale;
  punch->from = {1, 1, 1};
  punch->to = {1.35f, 1.35f, 1};
  punch->duration = 0.55f;
  punch->realTime = true;
  return *punch;
}

SparkleBurst& AddSparkles(ui::RectTransform& badge) {
  // A zero-size layer at the badge's centre: the burst creates its sparkles as children here and
  // sends them outwards from this point.
  ui::RectTransform& layer = kit::Element(badge, "Sparkles", {0, 0});
  auto* burst = layer.gameObject().AddComponent<SparkleBurst>();
  burst->sprite = kit::UiSprite("sparkle.svg", {96, 96});
  return *burst;
}

EmojiFlipbook& AddEmoji(ui::RectTransform& badge) {
  ui::RectTransform& rect = kit::Element(badge, "Emoji", {180, 180});
  rect.anchoredPosition = {0, -2};
  auto* text = rect.gameObject().AddComponent<ui::Text>();
  text->fontSize = 118;
  text->shadow = true;  // sits the emoji in the cartoon world
  text->shadowColor = engine::Color::Hex(0x3a2a5d, 0.22f);
  text->shadowOffset = {0, -5};
  // The flipbook lives on the emoji's own element because its squash kills tweens on its object
  // and resets the scale to 1. On the badge it would cut off the tier punch.
  auto* flipbook = rect.gameObject().AddComponent<EmojiFlipbook>();
  flipbook->target = text;
  return *flipbook;
}

// A gold pill across the top of the badge, hidden until a tier opens.
engine::GameObject& AddTierBanner(ui::RectTransform& meter) {
  ui::Image& pill = kit::Pill(meter, {420, 100}, kit::Tone::Gold);
  pill.gameObject().SetName("TierBanner");
  pill.rectTransform().SetAnchor({0.5f, 1});
  pill.rectTransform().anchoredPosition = {0, -30};
  // The banner is only decoration, so it must not catch touches meant for what lies under it.
  pill.raycastTarget = false;
  ui::Text& label = kit::Label(pill.rectTransform(), "NEW TIER!", engine::FontFace::Numbers, 56, engine::Color::White(),
                               7, kit::Colors(kit::Tone::Gold).textOutline);
  label.rectTransform().anchoredPosition = {0, 6};
  label.shadow = true;
  ui::TweenAnimation& pop = kit::PopIn(pill.rectTransform(), 0.4f);
  // Switching the banner on is what starts its pop, so the widget turns it off and on to replay
  // it.
  pop.playOnEnable = true;
  pill.gameObject().SetActive(false);
  return pill.gameObject();
}

}  // namespace

// The pointers in the result do not own anything; they are usable only while the elements under
// the parent exist.
EmojiMeter CreateEmojiMeter(ui::RectTransform& parent) {
  EmojiMeter meter;
  ui::RectTransform& rect = kit::Element(parent, "EmojiMeter", kMeterSize);

  ui::RectTransform& badge = kit::Element(rect, "Badge", kFrameSize);
  badge.SetAnchor({0.5f, 1});
  // Half the frame's height, 124, below the meter's top edge. The title then sits at 248 + 46 =
  // 294 below that edge, and the bar at 64 / 2 + 8 = 40 above the bottom one.
  badge.anchoredPosition = {0, -kFrameSize.y / 2};
  engine::GameObject& shine = AddShine(badge);
  kit::Image(badge, "emoji/emoji_frame.svg", kFrameSize);
  EmojiFlipbook& icon = AddEmoji(badge);
  SparkleBurst& sparkles = AddSparkles(badge);

  ui::Text& title = kit::TitleText(rect, "", 60);
  title.rectTransform().SetAnchor({0.5f, 1});
  title.rectTransform().sizeDelta = {kMeterSize.x, 84};
  title.rectTransform().anchoredPosition = {0, -kFrameSize.y - 46};
  title.minFontSize = 40;

  kit::ProgressBarView& bar = kit::ProgressBar(rect, kBarSize, kit::Tone::Green);
  auto& barRect = *bar.GetComponent<ui::RectTransform>();
  barRect.SetAnchor({0.5f, 0});
  barRect.anchoredPosition = {0, kBarSize.y / 2 + 8};
  ui::Text& number = kit::Label(barRect, "0%", engine::FontFace::Numbers, 46, engine::Color::White(), 7, kit::kInk);
  number.rectTransform().Stretch(0, 0, 0, 0);
  number.rectTransform().anchoredPosition = {0, 2};

  auto* widget = rect.gameObject().AddComponent<EmojiProgressionWidget>();
  widget->progressionNumberText = &number;
  widget->progressionTitleText = &title;
  widget->progressionIcon = &icon;
  widget->progressionFillBar = &bar;
  widget->shineRotator = &shine;
  widget->scaleTween = &AddPunch(badge);
  widget->sparkles = &sparkles;
  widget->tierBanner = &AddTierBanner(rect);

  meter.widget = widget;
  meter.rect = &rect;
  meter.badge = &badge;
  return meter;
}

}  // namespace emoji
