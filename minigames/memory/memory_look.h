#pragma once
// The look the memory games share: where the prompt sits, how big the
// pieces are, the card colours and the drawing order.
#include <array>

#include "engine/core/camera.h"
#include "engine/text/text_label.h"

namespace minigames::memory_look {

inline constexpr float kPromptY = 6.4f;
// The pairs grid: one cell per card, centred a little below the middle.
inline constexpr float kCardFaceShare = 0.88f;  // of the cell, for the face on a card
inline constexpr float kGridCentreY = -0.7f;
// Remember the order: the row to remember (which becomes the answer
// slots), and the row the faces slide down to.
inline constexpr float kShownRowY = 1.6f;
inline constexpr float kShuffledRowY = -4.4f;
inline constexpr float kTimerY = 4.35f;
inline constexpr float kTimerSize = 1.9f;
inline constexpr float kFaceCardShare = 0.94f;  // of the cell, for the round card behind a face
inline constexpr float kFaceShare = 1.0f;       // of the cell, for the face on it

// Sorting orders (world layer). A face's parts take kPartsOrder + 0..11.
inline constexpr int kSlotOrder = 5;
inline constexpr int kCardOrder = 10;
inline constexpr int kPartsOrder = 20;
inline constexpr int kTimerOrder = 60;
inline constexpr int kLabelOrder = 150;
inline constexpr int kSparkleOrder = 170;

// Face cards take turns through the house's soft party colours.
inline constexpr std::array<unsigned, 5> kFaceCardColours = {0xcde7ff, 0xffd6ec, 0xd9f6e2, 0xfff1a3, 0xe9e1ff};

inline void StylePrompt(engine::TextLabel& label) {
  label.font = engine::FontFace::Title;
  label.fontSize = 0.82f;
  label.outlineWidth = 0.11f;
  label.shadow = true;
  label.maxWidth = 10.4f;
  label.sortingOrder = kLabelOrder;
}

}  // namespace minigames::memory_look
