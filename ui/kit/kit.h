#pragma once
// The game's styled interface kit: every screen and popup is built from these
// pieces so the whole game shares one look (cream panels, chunky pill buttons,
// outlined display text, the house colours).
//
// Sizes and positions are canvas units (reference pixels of the 1080x1920
// portrait canvas). Every factory makes a child element of `parent`, centred
// in it, and returns its parts; place it afterwards through the RectTransform
// (SetAnchor, anchoredPosition...). Sprites come from art::Sprites(), so a
// sprite library must be installed first.
//
//   kit::WireFeedback();                                 // once: click sound + light tap
//   auto& dim   = kit::Dim(popupRoot);                   // dark backdrop, swallows presses
//   auto& panel = kit::Panel(popupRoot, {860, 900});
//   kit::Ribbon(panel, "Settings", kit::Tone::Blue);     // straddles the panel's top edge
//   kit::KitButton ok = kit::PillButton(panel, "Continue", kit::Tone::Green);
//   ok.rect->SetAnchor({0.5f, 0});
//   ok.rect->anchoredPosition = {0, 150};
//   ok.button->onClick.Add([] { ... });
//   kit::KitButton close = kit::CloseButton(panel);      // red X on the top-right corner
//   popup->tweens.push_back(&kit::PopIn(panel));         // OutBack pop on Show
//
// Colours
//   Tone                 Green (main action), Blue (secondary), Orange (rewarded
//                        video, warnings), Red (close, danger), Purple (level
//                        plate), Grey (disabled), Gold (coins).
//   Colors(tone)         main / shade / highlight / textOutline.
//   Palette(tone)        recolour map for the placeholder art.
//   kInk, kInkSoft, kCream, kBodyText
//
// Elements (each returns the new element's parts)
//   Element(parent, name, size)            bare rect
//   Image(parent, file, size, tone?)       a sprite from content/art/ui at that size
//   Panel(parent, size)                    9-sliced cream popup panel
//   Pill(parent, size, tone)               a bare pill face (switch looks, badges): no button
//   Ribbon(parent, title, tone)            title ribbon over a panel's top edge
//   Label(parent, text, face, size, color, outline, outlineColor)
//   TitleText(parent, text, size)          uppercase League Spartan, ink outline, shadow
//   BodyText(parent, text, size)           Quicksand in ink, wrapped, for sentences on cream
//   CoinIcon(parent, size)
//   LevelPlate(parent, text)               purple 3-sliced "LEVEL 12" plate
//   ProgressBar(parent, size, tone)        back + fill; SetProgress(0..1)
//   Dim(parent)                            full-screen darkening, blocks presses (bleeds
//                                          past a safe-area parent to the screen edges)
//
// Buttons (KitButton: button, rect, face, label, icon)
//   PillButton(parent, label, tone, size)  3-sliced pill, uppercase outlined label
//   RewardedButton(parent, label, size)    orange pill with the video badge
//   RoundButton(parent, iconFile, tone, size)
//   CloseButton(panel)                     red round X on the panel's top-right corner
//   IconButton(parent, iconFile, size)     a bare full-colour icon that clicks
//   SetGreyedOut(button, tone, greyed)     grey face + not interactable, or back
//
// Motion and feedback
//   PopIn(rect)      authored TweenAnimation: scale 0.6 -> 1, OutBack, real time
//   Punch(rect)      a quick punch-scale (a reward landing, a counter ticking)
//   WireFeedback()   every button and toggle plays "click" and a light haptic tap
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/camera.h"
#include "engine/render/palette.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
class TweenAnimation;
}  // namespace engine::ui

namespace kit {

namespace ui = engine::ui;
using engine::Color;

// ---- Colours ---------------------------------------------------------------

enum class Tone { Green, Blue, Orange, Red, Purple, Grey, Gold };

struct ToneColors {
  Color main, shade, highlight, textOutline;
};

const ToneColors& Colors(Tone tone);
engine::Palette Palette(Tone tone);

inline const Color kInk = Color::Hex(0x3a2a5d);
inline const Color kInkSoft = Color::Hex(0x5b4a86);
inline const Color kCream = Color::Hex(0xfffbf1);
inline const Color kBodyText = kInk;

// Where a panel's content may go: the frame plus the content padding.
inline constexpr float kPanelInset = 84;

// ---- Elements --------------------------------------------------------------

ui::RectTransform& Element(ui::RectTransform& parent, std::string name, glm::vec2 size);

// "coin.svg" or "art/ui/coin.svg"; the tone recolours placeholder art.
engine::SpritePtr UiSprite(std::string_view file, glm::vec2 size, std::optional<Tone> tone = std::nullopt);
ui::Image& Image(ui::RectTransform& parent, std::string_view file, glm::vec2 size,
                 std::optional<Tone> tone = std::nullopt);

ui::RectTransform& Panel(ui::RectTransform& parent, glm::vec2 size);
ui::Image& Pill(ui::RectTransform& parent, glm::vec2 size, Tone tone);
ui::RectTransform& Ribbon(ui::RectTransform& panel, std::string_view title, Tone tone = Tone::Red);

ui::Text& Label(ui::RectTransform& parent, std::string text, engine::FontFace face = engine::FontFace::Numbers,
                float size = 56, Color color = Color::White(), float outline = 8, Color outlineColor = kInk);
ui::Text& TitleText(ui::RectTransform& parent, std::string_view text, float size = 80);
ui::Text& BodyText(ui::RectTransform& parent, std::string text, float size = 44);

ui::Image& CoinIcon(ui::RectTransform& parent, float size = 96);
ui::Text& LevelPlate(ui::RectTransform& parent, std::string_view text);

ui::Image& Dim(ui::RectTransform& parent, float opacity = 0.62f);

// ---- Buttons ---------------------------------------------------------------

struct KitButton {
  ui::Button* button = nullptr;
  ui::RectTransform* rect = nullptr;
  ui::Image* face = nullptr;
  ui::Text* label = nullptr;  // pills
  ui::Image* icon = nullptr;  // round buttons, rewarded pills, icon buttons
  // What the face was drawn from, so SetGreyedOut can redraw it in grey.
  std::string faceFile;
  glm::vec2 faceSpriteSize{0};
};

inline constexpr glm::vec2 kPillSize{480, 168};
inline constexpr glm::vec2 kRoundSize{168, 176};

KitButton PillButton(ui::RectTransform& parent, std::string_view label, Tone tone = Tone::Green,
                     glm::vec2 size = kPillSize);
KitButton RewardedButton(ui::RectTransform& parent, std::string_view label, glm::vec2 size = kPillSize);
KitButton RoundButton(ui::RectTransform& parent, std::string_view iconFile, Tone tone = Tone::Blue,
                      glm::vec2 size = kRoundSize);
// A round button's word across its foot, so an icon the player has not learnt
// yet still says what it does ("BUILD" under the island).
ui::Text& FootLabel(KitButton& button, std::string_view word);
KitButton CloseButton(ui::RectTransform& panel);
KitButton IconButton(ui::RectTransform& parent, std::string_view iconFile, float size = 96);
// Greys the face out and stops presses (or restores the tone).
void SetGreyedOut(const KitButton& button, Tone tone, bool greyed);

// ---- Motion and feedback ---------------------------------------------------

ui::TweenAnimation& PopIn(ui::RectTransform& rect, float duration = 0.35f, float delay = 0);
void Punch(ui::RectTransform& rect, float amount = 0.18f, float duration = 0.35f);
void WireFeedback();

// Uppercases ASCII letters (display text is all caps).
std::string Upper(std::string_view text);

}  // namespace kit

#include "ui/kit/progress_bar.h"

namespace kit {
ProgressBarView& ProgressBar(ui::RectTransform& parent, glm::vec2 size = {720, 64}, Tone tone = Tone::Green);
}  // namespace kit
