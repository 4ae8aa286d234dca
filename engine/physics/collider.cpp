/*
 * Intersects rays with box and triangle-mesh colliders and computes their world-space bounds. A
 * collider is registered with the current Physics only while enabled. The box test moves the ray
 * into the box's local space and converts the hit back, while the mesh test moves each triangle
 * into world space. Both report a world-space hit, or nothing on a miss.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::OnEnable() { Physics::Current().Register(this); }
void Collider::OnDisable() { Physics::Current().Unregister(this); }

namespace {

// Slab test in the box's local frame. Returns entry distance and the axis hit.
bool IntersectLocalBox(glm::vec3 o, glm::vec3 d, glm::vec3 bmin, glm::vec3 bmax, float& tEnter, int& axis,
                       float& sign) {
  float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
  axis = 0;
  sign = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray nearly parallel to this slab never crosses its planes, so it misses unless its origin
    // lies between them. Skipping the rest also avoids dividing by almost zero.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < bmin[i] || o[i] > bmax[i]) return false;
      continue;
    }
    float a = (bmin[i] - o[i]) / d[i];
    float b = (bmax[i] - o[i]) / d[i];
    float s = -1;
    // With a negative direction the bmax plane is met first, so its face is the entry and the
    // normal is positive. For a box from -1 to 1, o = 5 and d = -1 give a = 6 and b = 4, swapped
    // to entry 4 with sign 1.
    if (a > b) {
      std::swap(a, b);
      s = 1;
    }
    if (a > t0) {
      t0 = a;
      axis = i;
      sign = s;
    }
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  if (t1 < 0) return false;
  // An origin inside the box has a negative t0, which becomes a hit at the origin itself.
  tEnter = std::max(t0, 0.f);
  return true;
}

}  // namespace

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  const glm::mat4 toLocal = transform().worldToLocal();
  const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
  // A w of 0 keeps translation out of the direction. It is not renormalized, so t is no world
  // distance; that is measured below from the transformed point.
  const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
  const glm::vec3 half = size * 0.5f;
  float t;
  int axis;
  float sign;
  if (!IntersectLocalBox(o, d, center - half, center + half, t, axis, sign)) return std::nullopt;
  const glm::vec3 localPoint = o + d * t;
  const glm::vec3 worldPoint = transform().TransformPoint(localPoint);
  const float distance = glm::length(worldPoint - ray.origin);
  if (distance > maxDistance) return std::nullopt;
  glm::vec3 localNormal(0);
  localNormal[axis] = sign;
  // Texture coordinate on the hit face: the two other axes, 0..1 across the box.
  const int u = axis == 0 ? 2 : 0;
  const int v = axis == 1 ? 2 : 1;
  // A box with no extent on an axis yields 0 there instead of dividing by zero.
  auto frac = [&](int i) { return size[i] > 0 ? (localPoint[i] - (center[i] - half[i])) / size[i] : 0.f; };
  RaycastHit hit;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.point = worldPoint;
  hit.normal = glm::normalize(transform().rotation() * localNormal);
  hit.distance = distance;
  hit.textureCoord = {frac(u), frac(v)};
  return hit;
}

void BoxCollider::WorldBounds(glm::vec3& mn, glm::vec3& mx) const {
  const glm::mat4 m = transform().localToWorld();
  const glm::vec3 half = size * 0.5f;
  mn = glm::vec3(std::numeric_limits<float>::infinity());
  mx = -mn;
  // Bits 0, 1 and 2 of i pick the side on x, y and z, so i = 5 is (+x, -y, +z). Rotation can make
  // any corner the extreme one.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner =
        center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
    mn = glm::min(mn, w);
    mx = glm::max(mx, w);
  }
}

glm::vec2 MeshCollider::TextureCoordAt(std::size_t firstIndex, float u, float v) const {
  // Without a uv for each vertex, the raw barycentric weights are returned.
  if (uv.size() < vertices.size()) return {u, v};
  const glm::vec2 a = uv[static_cast<std::size_t>(triangles[firstIndex])];
  const glm::vec2 b = uv[static_cast<std::size_t>(triangles[firstIndex + 1])];
  const glm::vec2 c = uv[static_cast<std::size_t>(triangles[firstIndex + 2])];
  return a * (1 - u - v) + b * u + c * v;
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
  const glm::mat4 toWorld = transform().localToWorld();
  std::optional<RaycastHit> best;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec3 a = glm::vec3(toWorld * glm::vec4(vertices.at(static_cast<std::size_t>(triangles[i])), 1));
    const glm::vec3 b = glm::vec3(toWorld * glm::vec4(vertices.at(static_cast<std::size_t>(triangles[i + 1])), 1));
    const glm::vec3 c = glm::vec3(toWorld * glm::vec4(vertices.at(static_cast<std::size_t>(triangles[i + 2])), 1));
    // Möller–Trumbore, both faces count (a line strip has no inside).
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // The ray is parallel to the triangle, or the triangle has no area.
    if (std::abs(det) < 1e-12f) continue;
    const glm::vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) continue;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1) continue;
    const float t = glm::dot(e2, q) / det;
    // Keeps the nearest hit; on a tie the earlier triangle stays.
    if (t < 0 || t > maxDistance || (best && t >= best->distance)) continue;
    RaycastHit hit;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(glm::cross(e1, e2));
    hit.distance = t;
    hit.textureCoord = TextureCoordAt(i, u, v);
    best = hit;
  }
  return best;
}

void MeshCollider::SetQuad(glm::vec2 size) {
  const glm::vec2 h = size * 0.5f;
  vertices = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
  uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles share the diagonal 0-2 and wind the same way, so Raycast gives either half the
  // same normal.
  triangles = {0, 1, 2, 0, 2, 3};
}

void MeshCollider::WorldBounds(glm::vec3& mn, glm::vec3& mx) const {
  const glm::mat4 m = transform().localToWorld();
  mn = glm::vec3(std::numeric_limits<float>::infinity());
  mx = -mn;
  // With no vertices the bounds stay inverted, mn at +infinity and mx at -infinity.
  for (const glm::vec3& v : vertices) {
    const glm::vec3 w = glm::vec3(m * glm::vec4(v, 1));
    mn = glm::min(mn, w);
    mx = glm::max(mx, w);
  }
}

}  // namespace engine
