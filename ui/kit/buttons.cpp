/*
 * Builds the kit's buttons from an image face, a button component and an optional label or icon.
 * Pill and round buttons record the drawing behind their face, which lets SetGreyedOut repaint
 * them in another tone later. Offsets are measured on the reference drawings and scaled to the
 * requested size.
 */
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui/kit/kit.h"

namespace kit {

namespace {
// These names also tell SetGreyedOut which faces can be redrawn in a tone.
constexpr const char* kPillFile = "button_pill.svg";
constexpr const char* kRoundFile = "button_round.svg";

// The pill drawing is 480x168 with 84-unit round ends; drawn at another
// height it is rasterised at that height so the ends stay round.
glm::vec2 PillSpriteSize(float height) { return {480 * height / 168, height}; }
// Left and right borders scale with the height: a pill 84 tall has 42-unit ends.
glm::vec4 PillBorder(float height) { return {84 * height / 168, 0, 84 * height / 168, 0}; }

KitButton MakeButton(ui::RectTransform& parent, std::string name, glm::vec2 size) {
  KitButton b;
  b.rect = &Element(parent, std::move(name), size);
  b.face = b.rect->gameObject().AddComponent<ui::Image>();
  b.button = b.rect->gameObject().AddComponent<ui::Button>();
  return b;
}

// Redraws the face from the recorded file and size, so both must be set first. The label's outline
// follows the tone, if there is a label.
void PaintFace(const KitButton& b, Tone tone) {
  b.face->sprite = UiSprite(b.faceFile, b.faceSpriteSize, tone);
  if (b.label) b.label->outlineColor = Colors(tone).textOutline;
}
}  // namespace

ui::Image& Pill(ui::RectTransform& parent, glm::vec2 size, Tone tone) {
  ui::RectTransform& rect = Element(parent, "Pill", size);
  auto* face = rect.gameObject().AddComponent<ui::Image>();
  face->sprite = UiSprite(kPillFile, PillSpriteSize(size.y), tone);
  face->type = ui::ImageType::Sliced;
  face->borderOverride = PillBorder(size.y);
  face->raycastTarget = false;
  return *face;
}

KitButton PillButton(ui::RectTransform& parent, std::string_view label, Tone tone, glm::vec2 size) {
  KitButton b = MakeButton(parent, "Button " + std::string(label), size);
  const float k = size.y / 168;
  b.faceFile = kPillFile;
  b.faceSpriteSize = PillSpriteSize(size.y);
  b.face->type = ui::ImageType::Sliced;
  b.face->borderOverride = PillBorder(size.y);

  b.label = &Label(*b.rect, Upper(label), engine::FontFace::Numbers, 62 * k, Color::White(), 8 * k);
  ui::RectTransform& box = b.label->rectTransform();
  // At the standard 480x168 the label box is 390x112, which keeps text off the round ends.
  box.sizeDelta = {size.x - 90 * k, 112 * k};
  box.anchoredPosition = {0, 12 * k};  // on the face, above the lip (label centre y 72 of 168)
  b.label->shadow = true;
  b.label->shadowOffset = {0, -4 * k};
  // Comes after the label is made, so that its outline gets the tone's colour too.
  PaintFace(b, tone);
  return b;
}

KitButton RewardedButton(ui::RectTransform& parent, std::string_view label, glm::vec2 size) {
  KitButton b = PillButton(parent, label, Tone::Orange, size);
  const float k = size.y / 168;
  const float iconSize = 88 * k;
  b.icon = &Image(*b.rect, "icon_video.svg", {iconSize, iconSize});
  ui::RectTransform& icon = b.icon->rectTransform();
  icon.SetAnchor({0, 0.5f});
  icon.anchoredPosition = {100 * k, 12 * k};  // the badge sits on the pill's left end
  ui::RectTransform& box = b.label->rectTransform();
  // At 480 wide the icon spans 96 to 184 from the left edge. The label narrows to 280 and moves
  // right by 50, so it starts at 190, just clear of the icon.
  box.sizeDelta.x = size.x - 200 * k;
  box.anchoredPosition.x = 50 * k;
  return b;
}

KitButton RoundButton(ui::RectTransform& parent, std::string_view iconFile, Tone tone, glm::vec2 size) {
  KitButton b = MakeButton(parent, "Button " + std::string(iconFile), size);
  b.faceFile = kRoundFile;
  b.faceSpriteSize = size;
  PaintFace(b, tone);
  const float iconSize = 96 * size.x / 168;
  b.icon = &Image(*b.rect, iconFile, {iconSize, iconSize});
  // The face centre lies 8 units above the middle of the 176-tall drawing, so the icon is raised
  // by the same share.
  b.icon->rectTransform().anchoredPosition = {0, 8 * size.y / 176};  // face centre (84, 80) of 168x176
  return b;
}

ui::Text& FootLabel(KitButton& button, std::string_view word) {
  ui::Text& label = Label(*button.rect, Upper(word), engine::FontFace::Numbers, 50, Color::White(), 8, kInk);
  label.rectTransform().SetAnchor({0.5f, 0});
  label.rectTransform().anchoredPosition = {0, 4};
  label.raycastTarget = false;
  // Stored in the button, so a later SetGreyedOut recolours this label's outline as well.
  button.label = &label;
  return label;
}

KitButton CloseButton(ui::RectTransform& panel) {
  KitButton b = RoundButton(panel, "icon_close.svg", Tone::Red, {124, 130});
  b.rect->SetAnchor({1, 1});
  b.rect->anchoredPosition = {-22, -26};  // over the panel's top-right corner
  b.rect->gameObject().SetName("Close");
  return b;
}

KitButton IconButton(ui::RectTransform& parent, std::string_view iconFile, float size) {
  KitButton b = MakeButton(parent, "Button " + std::string(iconFile), {size, size});
  // An icon file is neither the pill nor the round face, so SetGreyedOut tints this button instead
  // of redrawing it.
  b.faceFile = std::string(iconFile);
  b.faceSpriteSize = {size, size};
  b.face->sprite = UiSprite(iconFile, {size, size});
  b.face->preserveAspect = true;
  return b;
}

void SetGreyedOut(const KitButton& b, Tone tone, bool greyed) {
  if (!b.button) return;
  b.button->interactable = !greyed;
  if (b.faceFile == kPillFile || b.faceFile == kRoundFile) {
    PaintFace(b, greyed ? Tone::Grey : tone);
  } else if (b.face) {
    b.face->color = greyed ? Color{0.7f, 0.7f, 0.75f, 1} : Color::White();
  }
}

}  // namespace kit
