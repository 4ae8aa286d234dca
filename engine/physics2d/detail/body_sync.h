#pragma once
// Keeps a Box2D body and its Transform in agreement (see BodyPose).
#include <box2d/b2_body.h>

#include "engine/core/transform.h"
#include "engine/physics2d/body_pose.h"

namespace engine::physics2d_detail {

struct TransformPose {
  glm::vec2 position{0};
  float angle = 0;
  bool finite = true;
};

TransformPose ReadTransformPose(const Transform& transform);
// Remembers the current body and Transform poses as agreed.
void RecordPose(const b2Body& body, const Transform& transform, BodyPose& pose);
// Teleports the body when game code moved the Transform since they last agreed.
void PushTransformIfMoved(b2Body& body, const Transform& transform, BodyPose& pose);
// Writes the body's pose to the Transform (world position keeping z, spin about z)
// when the simulation moved it since they last agreed.
void PullTransformIfMoved(const b2Body& body, Transform& transform, BodyPose& pose);

}  // namespace engine::physics2d_detail
