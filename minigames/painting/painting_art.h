#pragma once
// The painting games' pictures. Two kinds: the 256 x 256 copies the games
// read pixel by pixel (frame, dirt, goal look, brush marks), and the same
// drawings as shown on screen, rasterised at the screen's own pixels and
// keeping their pixels for the mask look. Both are shared while something
// shows them, and read from the art cache again after.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace painting_art {

// The drawings come from the installed sprite library's content folder.
// Throws engine::ContentError naming the drawing when it is missing or broken.
std::shared_ptr<const engine::RenderTexture> Readable(const std::string& path);
std::shared_ptr<const engine::RgbaImage> Stamp(const std::string& path, int pixels);
// A drawing `worldSize` units across, at the library's pixels per unit.
engine::SpritePtr Shown(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot = {0.5f, 0.5f});

// At launch: the same pictures drawn into the art cache on a worker thread,
// so a level reads them from disk when it is built and the launch keeps
// none of them in memory.
void WarmReadable(const std::string& path);
void WarmStamp(const std::string& path, int pixels);
void WarmShown(const std::string& path, glm::vec2 worldSize);

inline constexpr glm::ivec2 kReadablePixels{256, 256};

inline constexpr const char* kFoamStamp = "art/painting/foam_stamp.svg";
inline constexpr const char* kSpongeStamp = "art/painting/sponge_stamp.svg";
inline constexpr const char* kSponge = "art/painting/sponge.svg";
inline constexpr const char* kPictureShadow = "art/painting/picture_shadow.svg";
inline constexpr const char* kMirror = "art/painting/makeup/mirror.svg";
inline constexpr const char* kRazor = "art/painting/shave/razor.svg";
inline constexpr const char* kRazorTrail = "art/painting/shave/razor_trail.svg";
inline constexpr const char* kHand = "art/painting/nails/hand.svg";
inline constexpr const char* kPolishMask = "art/painting/nails/polish_mask.svg";
inline constexpr const char* kPolishBrush = "art/painting/nails/polish_brush.svg";
inline constexpr const char* kPuff = "art/painting/powder_puff.svg";

}  // namespace painting_art
