#pragma once
// Builds an image-guess level from its record:
//   {"builder": "image_guess", "picture": "🦙", "title": "LLAMA",
//    "left": {"name": "LLAMA", "correct": true}, "right": {"name": "ALPACA", "correct": false}}
// The picture is an emoji drawn large in a frame.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "guess/image/guess_image_controller.h"

namespace guess {

inline constexpr const char* kImageGuessBuilderName = "image_guess";

struct ImageGuessRecord {
  std::string picture, title;
  ButtonGuessImageData left, right;
};

// Throws engine::ContentError naming the field that cannot be used.
ImageGuessRecord ReadImageGuess(const nlohmann::json& record);

engine::GameObject* BuildImageGuessLevel(const ImageGuessRecord& level, engine::Transform* parent);
engine::GameObject* BuildImageGuessLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace guess
