#pragma once
// Small scene pieces every painting level is made of.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace painting {

engine::SpriteRenderer& AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order);
// The level's header line, tagged "INSTRUCTIONS" so the flow can praise a win there.
void AddInstructions(engine::Transform& root, const std::string& text, float y, int order);

}  // namespace painting
