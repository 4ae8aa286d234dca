#pragma once
// An orthographic camera looking down +z. Converts between screen pixels
// (origin bottom-left), viewport (0..1) and world units.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Clear() { return {0, 0, 0, 0}; }
  static Color Hex(unsigned rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  bool operator==(const Color&) const = default;
};

class Camera : public Behaviour {
 public:
  // The first enabled camera on an object tagged "MainCamera", or null.
  static Camera* main();

  float orthographicSize = 5;  // half the visible height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Hex(0x6fc3ff);

  float aspect() const;                                  // screen width / height
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;  // screen.z: distance in front of the camera
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;   // z: distance in front of the camera
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

  // The world keeps its main camera: it must hear when one comes or goes.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace engine
