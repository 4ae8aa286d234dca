/*
 * Builds small scenes in a fresh World, advances them step by step and records which contact hooks
 * fired and on which step. A test places objects with the box and ball helpers, may attach a
 * ContactProbe to one, calls Steps, then reads the probe or the bodies. The helpers share the
 * fixture's one world, so objects from one call can touch those from another.
 */
#pragma once
// A world with 2D physics, one fixed step per frame, and probes that count hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"

namespace physics2d_test {

using namespace engine;

class ContactProbe : public Behaviour {
 public:
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  Collision2D lastEnter, lastExit;
  Collider2D* lastTriggerOther = nullptr;
  // -1 means the hook has not fired yet.
  long long enterStep = -1, firstStayStep = -1;

  void OnCollisionEnter2D(Collision2D& c) override {
    ++collisionEnter;
    // Copied by value, so a test can still read it long after the hook has returned.
    lastEnter = c;
    enterStep = world().time().fixedStepCount();
  }
  void OnCollisionStay2D(Collision2D&) override {
    // The old count is tested, so the first stay stores its step and later ones leave it alone.
    if (collisionStay++ == 0) firstStayStep = world().time().fixedStepCount();
  }
  void OnCollisionExit2D(Collision2D& c) override {
    ++collisionExit;
    lastExit = c;
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    ++triggerEnter;
    lastTriggerOther = &other;
  }
  void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
  void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }

 protected:
  bool WantsTick() const override { return false; }
};

struct Physics2DTest : ::testing::Test {
  Physics2DTest() { Log::SetQuiet(true); }

  // Each frame of exactly one fixed step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(Time::kFixedDeltaTime);
  }

  // With no Rigidbody2D on the object the collider stays static; DynamicBox adds the body to turn
  // the same object into a moving one.
  BoxCollider2D* StaticBox(const std::string& name, glm::vec2 at, glm::vec2 size) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition({at, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }

  Rigidbody2D* DynamicBox(const std::string& name, glm::vec2 at, glm::vec2 size) {
    BoxCollider2D* box = StaticBox(name, at, size);
    return box->gameObject().AddComponent<Rigidbody2D>();
  }

  Rigidbody2D* DynamicBall(const std::string& name, glm::vec2 at, float radius) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition({at, 0});
    o->AddComponent<CircleCollider2D>()->radius = radius;
    return o->AddComponent<Rigidbody2D>();
  }

  Physics2D& physics() { return Physics2D::Of(world); }

  World world;
};

}  // namespace physics2d_test
