#pragma once
// The look the crowd and sorting levels share: the prompt, the card under
// every face, and the drawing order. Faces never overlap while they rest, so
// they share one band of orders; a held face is lifted above them all.
#include "engine/core/camera.h"
#include "engine/text/text_label.h"

namespace minigames::sorting_look {

inline constexpr float kPromptY = 6.4f;

inline constexpr int kTrayOrder = 2;
inline constexpr int kSlotOrder = 4;
inline constexpr int kGoalOrder = 6;
inline constexpr int kCardOrder = 10;
inline constexpr int kPartsOrder = 20;  // + the art's own layer order, up to 12 more
inline constexpr int kFoundOrder = 40;
inline constexpr int kTickOrder = 170;  // above a lifted face
inline constexpr int kLabelOrder = 150;

// The family puzzle's cream, so a crowd face reads as one of its faces.
inline engine::Color CardCream() { return engine::Color::Hex(0xfff5df); }
inline engine::Color Ink() { return engine::Color::Hex(0x3a2a5d); }

inline void StylePrompt(engine::TextLabel& label) {
  label.font = engine::FontFace::Title;
  label.fontSize = 0.82f;
  label.outlineWidth = 0.11f;
  label.shadow = true;
  label.maxWidth = 10.4f;
  label.sortingOrder = kLabelOrder;
}

}  // namespace minigames::sorting_look
