/*
 * Builds the kit's non-button pieces: panels, ribbons, texts, plates, the backdrop and the
 * progress bar. Nearly all start from Element, which makes a sized child, and then add an image or
 * text to it. Sprites go through UiSprite, which resolves the file name and applies the tone's
 * palette. Stretchable art is sliced, so its borders keep their shape while the middle takes up
 * the size.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "ui/kit/kit.h"

namespace kit {

namespace {
// A name with a slash is taken as a full path; a bare one such as "coin.svg" becomes
// "art/ui/coin.svg".
std::string ArtPath(std::string_view file) {
  if (file.find('/') != std::string_view::npos) return std::string(file);
  return "art/ui/" + std::string(file);
}

ui::Image& SlicedImage(ui::RectTransform& rect, engine::SpritePtr sprite, glm::vec4 border) {
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->sprite = std::move(sprite);
  image->type = ui::ImageType::Sliced;
  image->borderOverride = border;
  return *image;
}
}  // namespace

ui::RectTransform& Element(ui::RectTransform& parent, std::string name, glm::vec2 size) {
  ui::RectTransform& rect = ui::CreateElement(std::move(name), parent);
  rect.sizeDelta = size;
  return rect;
}

engine::SpritePtr UiSprite(std::string_view file, glm::vec2 size, std::optional<Tone> tone) {
  // Without a tone the palette is empty, so no recolouring is asked for.
  return art::Sprites().Ui(ArtPath(file), size, tone ? Palette(*tone) : engine::Palette{});
}

ui::Image& Image(ui::RectTransform& parent, std::string_view file, glm::vec2 size, std::optional<Tone> tone) {
  ui::RectTransform& rect = Element(parent, std::string(file), size);
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->sprite = UiSprite(file, size, tone);
  image->raycastTarget = false;  // decoration: presses go to whatever it sits on
  return *image;
}

ui::RectTransform& Panel(ui::RectTransform& parent, glm::vec2 size) {
  ui::RectTransform& rect = Element(parent, "Panel", size);
  // The sprite is requested at one fixed size whatever the panel measures; slicing with 64-unit
  // borders fits it to the rect.
  SlicedImage(rect, UiSprite("panel.svg", {900, 1000}), {64, 64, 64, 64});
  return rect;
}

ui::RectTransform& Ribbon(ui::RectTransform& panel, std::string_view title, Tone tone) {
  ui::RectTransform& rect = Element(panel, "Ribbon", {760, 200});
  // The band (y 24..150 of 200) straddles the panel's top edge.
  rect.SetAnchor({0.5f, 1});
  // The band's middle is y 87, 13 above the drawing's centre at 100, so lowering the ribbon by 13
  // puts that middle on the panel's edge.
  rect.anchoredPosition = {0, -13};
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->sprite = UiSprite("panel_header.svg", {760, 200}, tone);
  image->raycastTarget = false;
  ui::Text& text = TitleText(rect, title, 76);
  ui::RectTransform& box = text.rectTransform();
  box.sizeDelta = {500, 110};
  box.anchoredPosition = {0, 16};  // title centre (380, 84) of the drawing
  // Raises the floor that Label derived, which is 41.8 for size 76.
  text.minFontSize = 44;
  return rect;
}

ui::Text& Label(ui::RectTransform& parent, std::string text, engine::FontFace face, float size, Color color,
                float outline, Color outlineColor) {
  ui::RectTransform& rect = Element(parent, "Label", {parent.size().x, size * 1.5f});
  auto* label = rect.gameObject().AddComponent<ui::Text>();
  label->text = std::move(text);
  label->font = face;
  label->fontSize = size;
  label->color = color;
  label->outlineWidth = outline;
  label->outlineColor = outlineColor;
  label->bestFit = true;
  // Best fit may shrink text to 55% of its size but not below 16: size 56 can drop to 30.8, while
  // size 20 stops at 16 instead of 11.
  label->minFontSize = std::max(16.f, size * 0.55f);
  return *label;
}

ui::Text& TitleText(ui::RectTransform& parent, std::string_view text, float size) {
  ui::Text& title = Label(parent, Upper(text), engine::FontFace::Title, size, Color::White(), 10, kInk);
  title.shadow = true;
  return title;
}

ui::Text& BodyText(ui::RectTransform& parent, std::string text, float size) {
  ui::Text& body = Label(parent, std::move(text), engine::FontFace::Body, size, kBodyText, 0);
  // Replaces Label's box with one inside the panel's padding: an 860-wide parent leaves 692. The
  // floor of 100 keeps the width usable in a narrow parent. The height, 3.4 times the font size,
  // leaves room for a few lines.
  body.rectTransform().sizeDelta = {std::max(100.f, parent.size().x - 2 * kPanelInset), size * 3.4f};
  body.wrap = true;
  body.lineSpacing = 1.1f;
  return body;
}

ui::Image& CoinIcon(ui::RectTransform& parent, float size) { return Image(parent, "coin.svg", {size, size}); }

ui::Text& LevelPlate(ui::RectTransform& parent, std::string_view text) {
  ui::RectTransform& rect = Element(parent, "LevelPlate", {400, 112});
  SlicedImage(rect, UiSprite("level_label.svg", {400, 112}, Tone::Purple), {56, 0, 56, 0}).raycastTarget = false;
  ui::Text& label = Label(rect, Upper(text), engine::FontFace::Numbers, 58, Color::White(), 8, kInk);
  label.rectTransform().sizeDelta = {330, 90};
  // The drawing is 112 tall with its centre at 56, so text centred at 50 sits 6 higher.
  label.rectTransform().anchoredPosition = {0, 6};  // text centre (200, 50) of the drawing
  label.shadow = true;
  return label;
}

ui::Image& Dim(ui::RectTransform& parent, float opacity) {
  ui::RectTransform& rect = ui::CreateElement("Dim", parent);
  // Past the parent's edges, so a popup built inside the safe area still
  // darkens (and blocks) the notch and the home-bar strip.
  constexpr float kBleed = -400;
  rect.Stretch(kBleed, kBleed, kBleed, kBleed);
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->color = Color{0.10f, 0.06f, 0.20f, opacity};  // a deep ink, never plain black
  image->raycastTarget = true;                         // the game behind takes no presses
  return *image;
}

ProgressBarView& ProgressBar(ui::RectTransform& parent, glm::vec2 size, Tone tone) {
  ui::RectTransform& rect = Element(parent, "ProgressBar", size);
  // A bar 32 tall gives k = 0.5: the fill is then 24 tall and inset by 4.
  const float k = size.y / 64;  // the track is drawn 64 tall
  ui::Image& back = SlicedImage(rect, UiSprite("progress_bar_back.svg", {720 * k, size.y}), {32 * k, 0, 32 * k, 0});
  back.raycastTarget = false;

  ui::RectTransform& fill = ui::CreateElement("Fill", rect);
  const float fillHeight = 48 * k;
  fill.SetAnchor({0, 0.5f});
  // With the pivot on the left edge, a wider fill grows to the right only.
  fill.pivot = {0, 0.5f};
  fill.anchoredPosition = {8 * k, 0};
  fill.sizeDelta = {0, fillHeight};
  const float f = fillHeight / 48;
  SlicedImage(fill, UiSprite("progress_bar_fill.svg", {704 * f, fillHeight}, tone), {24 * f, 0, 24 * f, 0})
      .raycastTarget = false;

  auto* view = rect.gameObject().AddComponent<ProgressBarView>();
  view->back = &back;
  view->fill = &fill;
  // Matches the fill's left offset above; change the two together.
  view->fillInset = 8 * k;
  // Comes last, once the view has its parts and inset, so the bar starts out empty.
  view->SetProgress(0);
  return *view;
}

}  // namespace kit
