#pragma once
// The drawings of find the differences, at the sizes the level shows them.
// Each returns null when no sprite library is installed (headless logic).
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "faces/model/face_catalogue.h"
#include "minigames/differences/differences_data.h"

namespace minigames::differences_art {

engine::SpritePtr Frame(unsigned backdrop);
// The ring for an area of this aspect (width / height): round or wide.
engine::SpritePtr Ring(float aspect);
glm::vec2 RingShape(float aspect);  // the ring drawing's own width / height, in units of its height
engine::SpritePtr Miss();
engine::SpritePtr ProgressTodo();
engine::SpritePtr ProgressFound();
engine::SpritePtr Sparkle();
// One face part at the pictures' face size; null for a part the catalogue lacks.
engine::SpritePtr Part(const faces::FaceCatalogue& catalogue, const faces::ArtRef& ref);

// Everything the pictures of a record show, for the preload.
std::vector<engine::SpriteRequest> Requests(const FindTheDifferencesData& data, const faces::FaceCatalogue& catalogue);
// The same for one picture only (with the frame art every picture shares).
std::vector<engine::SpriteRequest> Requests(const FindTheDifferencesData& data, std::size_t picture,
                                            const faces::FaceCatalogue& catalogue);

}  // namespace minigames::differences_art
