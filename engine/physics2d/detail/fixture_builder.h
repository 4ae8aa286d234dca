#pragma once
// Turns a collider's local shapes into Box2D fixtures on a body. Every shape is
// checked first: Box2D asserts, and so aborts the game, on a polygon too small
// or too thin, which a scale of zero or a careless outline easily makes.
#include <box2d/b2_body.h>
#include <box2d/b2_shape.h>

#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/polygon_decomposition.h"

namespace engine::physics2d_detail {

struct FixtureMaterial {
  float friction = 0;
  float restitution = 0;
  float density = 0;
  bool sensor = false;
};

class FixtureBuilder final : public ShapeSink {
 public:
  FixtureBuilder(b2Body& body, const Affine2& toBody, const FixtureMaterial& material, Collider2D& owner)
      : body_(body), toBody_(toBody), material_(material), owner_(owner) {}

  void AddPolygon(std::span<const glm::vec2> convexCorners) override;
  void AddCircle(glm::vec2 center, float radius) override;
  void AddEdge(glm::vec2 a, glm::vec2 b) override;

  std::vector<b2Fixture*> TakeFixtures() { return std::move(fixtures_); }
  int skippedShapes() const { return skipped_; }

 private:
  void AddBodyPolygon(const Outline2D& corners);
  void Create(const b2Shape& shape);

  b2Body& body_;
  Affine2 toBody_;
  FixtureMaterial material_;
  Collider2D& owner_;
  std::vector<b2Fixture*> fixtures_;
  int skipped_ = 0;
};

}  // namespace engine::physics2d_detail
