#pragma once
// Where find the differences sits on the portrait screen (20 units high,
// 11.25 across): the title and the progress row under the top bar, then the
// two framed pictures one above the other.
#include <glm/glm.hpp>

namespace minigames::differences_look {

inline constexpr float kTitleY = 6.62f;
inline constexpr float kProgressY = 5.7f;
inline constexpr float kProgressDot = 0.62f;
inline constexpr float kProgressGap = 0.78f;
inline constexpr glm::vec2 kPicture1{0, 1.8f};
inline constexpr glm::vec2 kPicture2{0, -5.6f};
inline constexpr glm::vec2 kCardSize{10.4f, 7.0f};
// The face canvas is drawn this wide and raised: the drawings leave the top
// of the canvas empty above the hair, and the face looks centred this way.
inline constexpr float kFaceSize = 6.6f;
inline constexpr glm::vec2 kFaceOffset{0, 0.55f};
inline constexpr float kMissSize = 0.9f;
// A ring sits this far outside its spot's area, so it circles the change
// rather than covering it.
inline constexpr float kRingMargin = 0.1f;
// Spots take taps a little beyond their drawn area: a finger is wider than
// the change it points at.
inline constexpr float kTapSlack = 0.12f;

inline constexpr int kCardOrder = 10;
inline constexpr int kFaceOrder = 20;  // the face's 12 slots take 20..31
inline constexpr int kRingOrder = 40;
inline constexpr int kMissOrder = 45;
inline constexpr int kLabelOrder = 150;

// A point of the face canvas (512 across, y down) in the picture's units.
inline glm::vec2 CanvasToPicture(glm::vec2 canvas) {
  return kFaceOffset + glm::vec2(canvas.x / 512.f - 0.5f, 0.5f - canvas.y / 512.f) * kFaceSize;
}

}  // namespace minigames::differences_look
