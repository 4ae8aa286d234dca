#pragma once
// The look the guess puzzles share: where the prompt sits, how it reads,
// and the drawing order of cards, lines and pictures.
#include "engine/text/text_label.h"

namespace guess::look {

constexpr float kPromptY = 6.4f;
// Lines run under the cards, so they plug into the buttons and the question.
constexpr int kLineOrder = -2;
constexpr int kCardOrder = 0;
constexpr int kEmojiOrder = 2;
constexpr int kLabelOrder = 20;

inline void StylePrompt(engine::TextLabel& label) {
  label.font = engine::FontFace::Title;
  label.fontSize = 0.82f;
  label.outlineWidth = 0.11f;
  label.shadow = true;
  label.maxWidth = 10.4f;
  label.sortingOrder = kLabelOrder;
}

}  // namespace guess::look
