/*
 * Turns objects by speed times frame time, so the rate doesn't depend on the frame rate.
 */
#include "game/utilities/rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Rotator::Update() {
  const float step = engine::Time::Current().deltaTime() * speed;
  engine::Transform& t = transform();
  // With speed 90 and the default weights, half a second adds 45 degrees about z; a negative
  // weight reverses its axis.
  t.SetLocalEulerAngles(t.localEulerAngles() + glm::vec3(axisX, axisY, axisZ) * step);
}

void RotatorObject::Update() { transform().Rotate({0, 0, Speed * engine::Time::Current().deltaTime()}); }
