/*
 * Places objects in a tree by storing local values only and working out world values through the
 * parent chain on each call, with nothing cached. World setters convert their argument back into
 * the parent's space. Parent and child links are changed together in SetParent, which also lets
 * the owner report a changed active state. Points go through full matrices, while rotation and
 * scale are each combined on their own.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"

namespace engine {
namespace {

glm::quat FromEulerDegrees(glm::vec3 d) {
  const glm::vec3 r = glm::radians(d);
  // z first, then x, then y: the order a 2D game expects for a plain z spin.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float Wrap360(float degrees) {
  // The remainder keeps the sign of its input, so -90 becomes 270. A tiny negative such as -0.0001
  // would land at 359.9999 and is snapped to 0.
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  if (d >= 359.9995f) d = 0.f;
  return d;
}

}  // namespace

glm::vec3 Transform::localEulerAngles() const {
  // Inverse of FromEulerDegrees (y * x * z order).
  const glm::mat3 m = glm::mat3_cast(localRotation_);
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-m[2][1], -1.f, 1.f);
  const float x = std::asin(sx);
  float y, z;
  // Close to x = 90 or -90 degrees, y and z turn about the same axis and can't be told apart, so z
  // is set to 0 and y takes the whole turn.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = FromEulerDegrees(degrees); }

void Transform::Rotate(glm::vec3 degrees) { localRotation_ = localRotation_ * FromEulerDegrees(degrees); }

glm::mat4 Transform::localToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.f), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(glm::vec3 worldPosition) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(glm::quat worldRotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1.f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starts at newParent itself, so an object can't become its own parent either. A cycle would
  // make the upward walks endless, and the throw comes before anything has changed.
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("SetParent would make " + owner_.name() + " its own ancestor");
  // These four readings depend on the old parent chain and must be taken before the links change.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides the new parent's scale out per axis: a world scale of 6 under a parent at 2 gives a
    // local 3. A parent axis of 0 yields 0 instead of a division by zero.
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
  }
  // Comes last, as it can run OnEnable and OnDisable hooks, which should see the final links and
  // placement.
  owner_.OnHierarchyActiveMaybeChanged(wasActive);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("child index " + std::to_string(index) + " out of range on " + owner_.name());
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->owner_.name() == childName) return c;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

}  // namespace engine
