#include "engine/physics2d/detail/body_sync.h"

#include "engine/core/float_bits.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/detail/box2d_bridge.h"

namespace engine::physics2d_detail {
namespace {

// Bit equality: exact, and a NaN equals itself so a bad value is reported once, not every step.
bool Same(float a, float b) { return SameBits(a, b); }
bool Same(glm::vec2 a, glm::vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

}  // namespace

TransformPose ReadTransformPose(const Transform& transform) {
  const glm::vec3 p = transform.position();
  TransformPose pose{{p.x, p.y}, ZAngle(transform.rotation()), true};
  pose.finite = IsFinite(pose.position) && std::isfinite(pose.angle);
  return pose;
}

void RecordPose(const b2Body& body, const Transform& transform, BodyPose& pose) {
  pose.bodyPosition = ToGlm(body.GetPosition());
  pose.bodyAngle = body.GetAngle();
  const TransformPose now = ReadTransformPose(transform);
  pose.transformPosition = now.position;
  pose.transformAngle = now.angle;
}

void PushTransformIfMoved(b2Body& body, const Transform& transform, BodyPose& pose) {
  const TransformPose now = ReadTransformPose(transform);
  if (Same(now.position, pose.transformPosition) && Same(now.angle, pose.transformAngle)) return;
  if (!now.finite) {
    // Box2D would assert on it; keep the body where it is and say so once per bad move.
    Log::Errorf("Physics2D: '{}' was moved to a position that is not a number; its body stays put",
                transform.gameObject().name());
    pose.transformPosition = now.position;
    pose.transformAngle = now.angle;
    return;
  }
  body.SetTransform(ToB2(now.position), now.angle);
  body.SetAwake(true);
  RecordPose(body, transform, pose);
}

void PullTransformIfMoved(const b2Body& body, Transform& transform, BodyPose& pose) {
  const glm::vec2 p = ToGlm(body.GetPosition());
  const float angle = body.GetAngle();
  const bool moved = !Same(p, pose.bodyPosition);
  const bool turned = !Same(angle, pose.bodyAngle);
  if (!moved && !turned) return;
  if (moved) transform.SetPosition({p.x, p.y, transform.position().z});
  // Only a real turn rewrites the rotation, so a tilt about x or y on a body that never spins survives.
  if (turned) transform.SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
  RecordPose(body, transform, pose);
}

}  // namespace engine::physics2d_detail
