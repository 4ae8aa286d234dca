/*
 * Creates the child objects the painting levels have in common, a sprite layer and the header
 * text, each placed under the given parent with an explicit sorting order.
 */
#include "minigames/painting/painting_scene_parts.h"

#include "engine/text/text_label.h"

namespace painting {

// The sprite may be null for a layer that gets its picture later. The renderer is returned so the
// caller can set its material, position or visibility.
engine::SpriteRenderer& AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return *renderer;
}

void AddInstructions(engine::Transform& root, const std::string& text, float y, int order) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, y, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = text;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = order;
}

}  // namespace painting
