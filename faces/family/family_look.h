#pragma once
// The look of a family level in one place: sizes, colours and drawing order.
// Faces never overlap, so every face shares one band of sorting orders:
// lines, then cards, then the face parts in the art's layer order, then the
// race overlays, badges and labels; stamps and the tutorial hand above all.
// Lines run under every card, so a line from the back row never cuts across
// a front-row face; only the plug under the finger stays on top.
#include "engine/core/camera.h"
#include "faces/model/face_slots.h"

namespace faces::look {

// World units. The face drawings are rasterised once at kFaceArtSize and
// shown at scale 1, so a face is drawn pixel for pixel.
inline constexpr float kFaceArtSize = 3.0f;
inline constexpr float kCardDiameter = 2.75f;
inline constexpr float kCardRim = 0.09f;         // ink ring around a card
inline constexpr float kCardShadowDrop = 0.14f;  // the card's shadow sits this far below
inline constexpr float kLineWidth = 0.32f;
inline constexpr float kLineRim = 0.055f;      // white on each side of a line
inline constexpr float kLineCasing = 0.06f;    // ink around the white
inline constexpr float kKnobDiameter = 0.62f;  // the plug at the end of a dragged line
inline constexpr float kColliderDepth = 1.0f;

// Sorting orders (world layer).
inline constexpr int kLineCasingOrder = 4;  // and the white rim one above
inline constexpr int kLineOrder = 6;
inline constexpr int kShadowOrder = 8;
inline constexpr int kGlowOrder = 9;
inline constexpr int kCardOrder = 10;
inline constexpr int kKnobOrder = 42;
inline constexpr int kOutlineOrder = 95;
inline constexpr int kPartsOrder = 100;
inline constexpr int kBadgeOrder = 130;
inline constexpr int kSignOrder = 135;
inline constexpr int kLabelOrder = 150;
inline constexpr int kStampOrder = 200;
inline constexpr int kEffectOrder = 210;
inline constexpr int kHandOrder = 300;

constexpr int PartOrder(int slot) { return kPartsOrder + SlotSortingOrder(slot); }
constexpr int MysteryOrder() { return kPartsOrder; }
constexpr int RaceOrder(int index) { return kPartsOrder + kRaceOverlaySortingOrder + index; }

// Colours of the house palette.
inline engine::Color Ink() { return engine::Color::Hex(0x3a2a5d); }
inline engine::Color InkShadow() { return engine::Color::Hex(0x3a2a5d, 0.22f); }
inline engine::Color Cream() { return engine::Color::Hex(0xfffbf1); }
inline engine::Color CreamShade() { return engine::Color::Hex(0xffe9bb); }
inline engine::Color SlotFill() { return engine::Color::Hex(0xe9e1ff); }
inline engine::Color Gold() { return engine::Color::Hex(0xffcc2e); }
inline engine::Color GoldDeep() { return engine::Color::Hex(0xe58f00); }
inline engine::Color Pink() { return engine::Color::Hex(0xff6fc8); }
inline engine::Color GlowYellow() { return engine::Color::Hex(0xfff27a, 0.85f); }
inline engine::Color White() { return engine::Color::White(); }
// Candidate cards by gender, so fathers and mothers part at a glance.
inline engine::Color FatherCard() { return engine::Color::Hex(0xcde7ff); }
inline engine::Color FatherCardShade() { return engine::Color::Hex(0x86c5ff); }
inline engine::Color MotherCard() { return engine::Color::Hex(0xffd6ec); }
inline engine::Color MotherCardShade() { return engine::Color::Hex(0xffa0d2); }

}  // namespace faces::look
