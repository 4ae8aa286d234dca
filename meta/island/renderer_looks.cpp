/*
 * Turns a look into a material and dresses a renderer with it. The look travels inside the
 * material as the kLookProperty number, written by MakeLookMaterial and read back by LookOf, so
 * ApplyMaterial needs no separate look argument. MaterialFor and the sprite and tint arrays are
 * indexed by FillType's values, so the order in MakeIslandMaterials must follow that enum.
 */
#include "meta/island/renderer_looks.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"

namespace island {

std::shared_ptr<engine::Material> MakeLookMaterial(FillType type) {
  auto material = std::make_shared<engine::Material>(
      std::string(type == FillType::Filler ? engine::Material::kFillShader : engine::Material::kDefaultShader));
  material->SetFloat(kLookProperty, static_cast<float>(type));
  return material;
}

IslandMaterials MakeIslandMaterials() {
  return {MakeLookMaterial(FillType::Locked), MakeLookMaterial(FillType::Filler), MakeLookMaterial(FillType::Full)};
}

FillType LookOf(const engine::Material& material) {
  // A material without the property counts as Full, as does a value that rounds to 2 or more.
  const auto look = std::lround(material.GetFloat(kLookProperty, static_cast<float>(FillType::Full)));
  if (look <= 0) return FillType::Locked;
  return look == 1 ? FillType::Filler : FillType::Full;
}

const engine::Material& MaterialFor(const IslandMaterials& materials, FillType type) {
  const auto& material = materials.at(static_cast<std::size_t>(type));
  if (!material) throw std::logic_error("island materials: a look has no material");
  return *material;
}

void ApplyMaterial(engine::SpriteRenderer& renderer, const engine::Material& material) {
  // Copied so that setting the locked sprite below cannot leak into other renderers given the same
  // material.
  auto own = std::make_shared<engine::Material>(material);
  const FillType look = LookOf(material);
  if (const auto* looks = renderer.GetComponent<RendererLooks>()) {
    const auto index = static_cast<std::size_t>(look);
    if (looks->sprites[index]) renderer.sprite = looks->sprites[index];
    renderer.color = looks->tints[index];
    const auto& locked = looks->sprites[static_cast<std::size_t>(FillType::Locked)];
    if (look == FillType::Filler && locked) own->SetSprite(engine::fill_property::kEmptyTex, locked);
  }
  renderer.material = std::move(own);
}

void ContentBounds(const engine::SpriteRenderer& renderer, glm::vec3& min, glm::vec3& max) {
  renderer.WorldBounds(min, max);
  const auto* looks = renderer.GetComponent<RendererLooks>();
  if (!looks) return;
  // Both edges start from the original bottom: bounds 2 to 6 with shares 0.25 and 0.75 give 3 to
  // 5.
  const float height = max.y - min.y;
  const float bottom = min.y;
  min.y = bottom + height * looks->contentBottom;
  max.y = bottom + height * looks->contentTop;
}

}  // namespace island
