#pragma once
// 3D colliders for picking and triggers. Layers filter ray casts through a
// bit mask (bit n = layer n).
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/camera.h"

namespace engine {

struct RaycastHit;

class Collider : public Behaviour {
 public:
  bool isTrigger = false;

  // Where the ray enters this collider, if it does within maxDistance.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
  // World-space bounds, for trigger overlap.
  virtual void WorldBounds(glm::vec3& min, glm::vec3& max) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  glm::vec2 textureCoord{0};  // on the face that was hit, 0..1
};

// An oriented box: center and size in the object's local space.
class BoxCollider : public Collider {
 public:
  glm::vec3 center{0};
  glm::vec3 size{1};

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  void WorldBounds(glm::vec3& min, glm::vec3& max) const override;
};

// Triangles in the object's local space, e.g. a line baked into a strip.
class MeshCollider : public Collider {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three indices per triangle
  // One texture coordinate per vertex (v = 0 at the bottom). A hit reports
  // them interpolated; without them it reports the triangle's own (u, v).
  std::vector<glm::vec2> uv;

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  void WorldBounds(glm::vec3& min, glm::vec3& max) const override;

  // A flat rectangle of size world units centred on the object, facing the
  // camera, with uvs 0..1 from its bottom-left corner: a picture to paint on.
  void SetQuad(glm::vec2 size);

 private:
  glm::vec2 TextureCoordAt(std::size_t firstIndex, float u, float v) const;
};

}  // namespace engine
