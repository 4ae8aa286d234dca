#pragma once
// The reaction games' drawings and the pieces every one of them shows: the
// instructions across the top and the burst where a face was hit.
#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/render/palette.h"
#include "engine/render/sprite.h"

namespace engine {
class TextLabel;
}

namespace minigames::reaction_art {

inline constexpr const char* kTapBadge = "art/minigames/reaction/tap_badge.svg";
inline constexpr const char* kBurst = "art/minigames/reaction/burst.svg";
inline constexpr const char* kSwipeZone = "art/minigames/reaction/swipe_zone.svg";
inline constexpr const char* kSwipeZoneGlow = "art/minigames/reaction/swipe_zone_glow.svg";
inline constexpr const char* kSwipeArrows = "art/minigames/reaction/swipe_arrows.svg";
inline constexpr const char* kSwipeCard = "art/minigames/reaction/swipe_card.svg";
inline constexpr const char* kStopFrame = "art/minigames/reaction/stop_frame.svg";
inline constexpr const char* kEqualNormal = "art/minigames/reaction/equal_normal.svg";
inline constexpr const char* kEqualWin = "art/minigames/reaction/equal_win.svg";
inline constexpr const char* kEqualLose = "art/minigames/reaction/equal_lose.svg";
inline constexpr const char* kButtonPlay = "art/minigames/reaction/button_play.svg";
inline constexpr const char* kButtonPause = "art/minigames/reaction/button_pause.svg";

// Sorting bands shared by the three games.
inline constexpr int kBackOrder = 5;
inline constexpr int kCardOrder = 20;
inline constexpr int kFaceOrder = 40;  // a face's parts take the orders just above
inline constexpr int kSignOrder = 70;
inline constexpr int kBurstOrder = 90;
inline constexpr int kLabelOrder = 150;

// A drawing sized in world units; null with no sprite library (headless logic).
engine::SpritePtr Sprite(const char* path, glm::vec2 size, const engine::Palette& palette = {});

// The line across the top the level flow turns into its praise on a win.
void AddInstructions(engine::Transform& root, const char* text);

// A small label for how far the player has got ("3 left", "2 / 6").
engine::TextLabel* AddCounter(engine::Transform& root, glm::vec2 at);

// A star burst and a few sparkles that grow and fade where a face was hit.
void Burst(engine::Transform& parent, glm::vec3 at);

}  // namespace minigames::reaction_art
