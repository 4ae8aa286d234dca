#pragma once
// A material names a look and carries its parameters: floats, colours and
// sprites, addressed by name or by a precomputed id (PropertyToID), so a
// behaviour animating a fill every frame hashes the name only once.
//
// Looks understood by the sprite renderer:
//   kDefaultShader  the sprite as is
//   kFillShader     filled from a world height up: below the line the full
//                   sprite, above it the empty look (the "_EmptyTex" sprite, or
//                   the full sprite tinted "_EmptyColor"). The line sits at
//                   _StartFillPositionY + _MeshHeight * _FillAmount (world y).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/sprite.h"

namespace engine {

class Material {
 public:
  static constexpr std::string_view kDefaultShader = "Sprites/Default";
  static constexpr std::string_view kFillShader = "Parents/Fill";
  static constexpr std::string_view kMaskShader = "Parents/Mask";

  explicit Material(std::string shader = std::string(kDefaultShader)) : shader_(std::move(shader)) {}

  // Stable across runs and platforms (FNV-1a of the name).
  static int PropertyToID(std::string_view name);

  const std::string& shader() const { return shader_; }

  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  // Missing properties read as fallback.
  float GetFloat(int id, float fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const { return GetFloat(PropertyToID(name), fallback); }
  bool HasFloat(int id) const { return floats_.count(id) > 0; }

  void SetColor(int id, Color value) { colors_[id] = value; }
  void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
  Color GetColor(int id, Color fallback = Color::White()) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const {
    return GetColor(PropertyToID(name), fallback);
  }

  void SetSprite(int id, SpritePtr sprite) { sprites_[id] = std::move(sprite); }
  void SetSprite(std::string_view name, SpritePtr sprite) { SetSprite(PropertyToID(name), std::move(sprite)); }
  SpritePtr GetSprite(int id) const;
  SpritePtr GetSprite(std::string_view name) const { return GetSprite(PropertyToID(name)); }

  // Under the mask look: the picture to draw for `sprite`, whose texture must
  // keep its pixels (otherwise the sprite comes back as it is).
  SpritePtr MaskedSprite(const SpritePtr& sprite) const;

 private:
  struct MaskedCache;
  void Compose(const Sprite& sprite, const Texture& mask, bool reveal) const;

  std::string shader_;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, SpritePtr> sprites_;
  mutable std::shared_ptr<MaskedCache> masked_;
};

// The fill look's property ids.
namespace fill_property {
inline const int kStartFillPositionY = Material::PropertyToID("_StartFillPositionY");
inline const int kMeshHeight = Material::PropertyToID("_MeshHeight");
inline const int kFillAmount = Material::PropertyToID("_FillAmount");
inline const int kEmptyTex = Material::PropertyToID("_EmptyTex");
inline const int kEmptyColor = Material::PropertyToID("_EmptyColor");
}  // namespace fill_property

// The mask look's property ids.
namespace mask_property {
inline const int kMaskTex = Material::PropertyToID("_MaskTex");
inline const int kMaskMode = Material::PropertyToID("_MaskMode");
inline constexpr float kDirt = 0;
inline constexpr float kReveal = 1;
}  // namespace mask_property

}  // namespace engine
