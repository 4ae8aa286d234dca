/*
 * Runs bodies through whole fixed steps and compares where they end up with values worked out by
 * hand. The tests build bodies with the fixture's helpers, change them through Rigidbody2D or the
 * Transform, call Steps, and read the result from the body, the Transform or a ContactProbe. Table
 * tests reuse one spot in the world and destroy each body before the next. A step lasts 0.02 s, so
 * 50 steps make one second, and many expected numbers rest on that.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "physics2d_fixture.h"

namespace physics2d_test {
namespace {

constexpr float kDt = static_cast<float>(Time::kFixedDeltaTime);

TEST_F(Physics2DTest, DynamicBoxFallsAndRestsOnStaticGroundWithOneEnterOnEachSide) {
  BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
  auto* groundProbe = ground->gameObject().AddComponent<ContactProbe>();
  Rigidbody2D* crate = DynamicBox("crate", {0, 3}, {1, 1});
  // Sets the depth to 5 after the body exists; writing the simulated position back must change x
  // and y and leave z alone.
  crate->transform().SetPosition({0, 3, 5});
  auto* crateProbe = crate->gameObject().AddComponent<ContactProbe>();

  // The crate falls 2 m, which takes about 32 steps, so most of the 100 are spent at rest on the
  // ground.
  Steps(100);

  const glm::vec3 p = crate->transform().position();
  EXPECT_NEAR(p.y, 1.0f, 0.03f);  // ground top at 0.5, half the crate above it
  EXPECT_NEAR(p.x, 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(p.z, 5.f);  // the simulation is flat; the object's depth stays
  EXPECT_NEAR(crate->linearVelocity().y, 0.f, 0.05f);
  EXPECT_EQ(crateProbe->collisionEnter, 1);
  EXPECT_EQ(groundProbe->collisionEnter, 1);
  EXPECT_EQ(crateProbe->collisionExit, 0);
  EXPECT_GT(crateProbe->collisionStay, 20);
  EXPECT_EQ(crateProbe->firstStayStep, crateProbe->enterStep + 1);  // no stay on the step it began
  EXPECT_EQ(crateProbe->triggerEnter, 0);

  // Each side sees the other as "collider" and itself as "otherCollider".
  const Collision2D& hitGround = crateProbe->lastEnter;
  EXPECT_EQ(hitGround.collider, ground);
  EXPECT_EQ(hitGround.otherCollider, crate->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hitGround.rigidbody, nullptr);
  EXPECT_EQ(hitGround.otherRigidbody, crate);
  EXPECT_EQ(&hitGround.gameObject(), &ground->gameObject());
  ASSERT_GE(hitGround.contactCount(), 1);
  EXPECT_NEAR(hitGround.contacts[0].normal.y, 1.f, 1e-3f);  // the crate is pushed up
  EXPECT_NEAR(hitGround.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_GT(hitGround.relativeVelocity.y, 5.f);  // it fell 2 m: the ground came up at it at ~6 m/s

  // The ground's view of the same hit has the other body filled in and both the normal and the
  // relative velocity turned round.
  const Collision2D& hitCrate = groundProbe->lastEnter;
  EXPECT_EQ(hitCrate.rigidbody, crate);
  ASSERT_GE(hitCrate.contactCount(), 1);
  EXPECT_NEAR(hitCrate.contacts[0].normal.y, -1.f, 1e-3f);
  EXPECT_LT(hitCrate.relativeVelocity.y, -5.f);
}

struct GravityCase {
  const char* name;
  std::function<void(Rigidbody2D&)> setup;
  float fallInUnitsOfFreeFall;
};

TEST_F(Physics2DTest, FallDistanceFollowsGravityScaleBodyTypeAndSimulation) {
  // The last number multiplies plain free fall. The disabled case checks that a value set while
  // the body is switched off is still in force after it comes back.
  const GravityCase cases[] = {
      {"default", [](Rigidbody2D&) {}, 1},
      {"gravity scale 0", [](Rigidbody2D& b) { b.SetGravityScale(0); }, 0},
      {"gravity scale 2", [](Rigidbody2D& b) { b.SetGravityScale(2); }, 2},
      {"kinematic", [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Kinematic); }, 0},
      {"static", [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Static); }, 0},
      {"not simulated", [](Rigidbody2D& b) { b.SetSimulated(false); }, 0},
      {"set while disabled",
       [](Rigidbody2D& b) {
         b.SetEnabled(false);
         b.SetGravityScale(0.5f);
         b.SetEnabled(true);
       },
       0.5f},
  };
  constexpr int kSteps = 50;
  // Box2D integrates velocity, then position, each step.
  const float freeFall = 9.81f * kDt * kDt * kSteps * (kSteps + 1) / 2;
  for (const GravityCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* body = DynamicBall(c.name, {0, 0}, 0.5f);
    c.setup(*body);
    Steps(kSteps);
    EXPECT_NEAR(-body->transform().position().y, freeFall * c.fallInUnitsOfFreeFall, 1e-3f * freeFall);
    // Several cases leave their ball at the origin, where the next one starts; without this the
    // two would push each other apart.
    world.DestroyImmediate(&body->gameObject());
  }
}

struct PushCase {
  const char* name;
  std::function<void(Rigidbody2D&)> push;
  glm::vec2 velocity;
  float spinRadians;
};

TEST_F(Physics2DTest, ForcesImpulsesAndTorquesChangeVelocityByMass) {
  // A 1x1 box of 2 kg has an inertia of 2 * (1 + 1) / 12 = 1/3 about its centre.
  const PushCase cases[] = {
      {"impulse",
       [](Rigidbody2D& b) {
         b.AddForce({4, 0}, ForceMode2D::Impulse);
       },
       {2, 0},
       0},
      // A force lasts one step: Box2D clears it after each.
      {"force",
       [](Rigidbody2D& b) {
         b.AddForce({100, 0});
       },
       {100 / 2.f * kDt, 0},
       0},
      {"impulse off centre",
       [](Rigidbody2D& b) {
         b.AddForceAtPosition({0, 2}, {0.5f, 0}, ForceMode2D::Impulse);
       },
       {0, 1},
       3},
      {"torque impulse", [](Rigidbody2D& b) { b.AddTorque(1, ForceMode2D::Impulse); }, {0, 0}, 3},
      {"torque", [](Rigidbody2D& b) { b.AddTorque(50); }, {0, 0}, 50 * 3 * kDt},
      {"automatic mass from density",
       [](Rigidbody2D& b) {
         b.GetComponent<Collider2D>()->density = 4;
         b.SetUseAutoMass(true);
         b.AddForce({4, 0}, ForceMode2D::Impulse);
       },
       {1, 0},
       0},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* body = DynamicBox(c.name, {0, 0}, {1, 1});
    body->SetGravityScale(0);
    // Drag would slow the spin over the three steps and miss the expected value.
    body->SetAngularDrag(0);
    body->SetMass(2);
    Steps(1);  // a density change is picked up at the next step
    c.push(*body);
    Steps(3);
    EXPECT_NEAR(body->linearVelocity().x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(body->linearVelocity().y, c.velocity.y, 1e-4f);
    // Spin is worked out in radians but the body reports degrees per second: 3 rad/s reads about
    // 171.9.
    EXPECT_NEAR(body->angularVelocity(), c.spinRadians * 180 / std::numbers::pi_v<float>, 1e-2f);
    world.DestroyImmediate(&body->gameObject());
  }
}

TEST_F(Physics2DTest, SpinAndVelocityAreWrittenBackToTheTransform) {
  Rigidbody2D* body = DynamicBox("spinner", {1, 2}, {1, 1});
  body->SetGravityScale(0);
  body->SetAngularDrag(0);
  body->SetAngularVelocity(90);
  body->SetLinearVelocity({1, 0});
  // One second at 90 degrees per second and 1 m/s: a quarter turn, and x goes from 1 to 2.
  Steps(50);
  EXPECT_NEAR(body->transform().localEulerAngles().z, 90.f, 0.01f);
  EXPECT_NEAR(body->rotation(), 90.f, 0.01f);
  EXPECT_NEAR(body->transform().position().x, 2.f, 1e-3f);
  EXPECT_NEAR(body->position().x, 2.f, 1e-3f);
}

TEST_F(Physics2DTest, MovePositionCarriesAKinematicBodyInOneStepAndPushesWhatIsInTheWay) {
  Rigidbody2D* pusher = DynamicBox("pusher", {0, 0}, {1, 1});
  pusher->SetBodyType(RigidbodyType2D::Kinematic);
  // The crate's left side is at 0.7 and the pusher's right side at 0.5. The move takes that side
  // to about 1.0, well into the crate's place.
  Rigidbody2D* crate = DynamicBox("crate", {1.2f, 0}, {1, 1});
  crate->SetGravityScale(0);

  // The target is reached during the next step, by moving at 0.5 / 0.02 = 25 m/s for that step
  // alone. Afterwards the velocity must read zero again, or the pusher would drift on.
  pusher->MovePosition({0.5f, 0});
  pusher->MoveRotation(30);
  Steps(1);
  EXPECT_NEAR(pusher->position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(pusher->rotation(), 30.f, 1e-3f);
  EXPECT_NEAR(glm::length(pusher->linearVelocity()), 0.f, 1e-6f);  // its own velocity is back
  EXPECT_NEAR(pusher->angularVelocity(), 0.f, 1e-4f);
  Steps(1);
  EXPECT_GT(crate->linearVelocity().x, 0.5f);  // shoved by a 25 m/s move

  // A static body has no step to move over: it is placed at once.
  Rigidbody2D* post = DynamicBox("post", {-5, 0}, {1, 1});
  post->SetBodyType(RigidbodyType2D::Static);
  post->MovePosition({-6, 1});
  Steps(1);
  EXPECT_NEAR(post->transform().position().x, -6.f, 1e-5f);
  EXPECT_NEAR(post->transform().position().y, 1.f, 1e-5f);
}

TEST_F(Physics2DTest, TransformMovedByGameCodeTeleportsTheBodyAndKeepsItsVelocity) {
  Rigidbody2D* body = DynamicBall("ball", {0, 0}, 0.5f);
  body->SetGravityScale(0);
  body->SetLinearVelocity({1, 0});
  Steps(10);
  // The body has moved 0.2 m by now. The jump replaces that position, and ten more steps at 1 m/s
  // add 0.2 to the new one, giving 10.2. The distance jumped must not count as speed.
  body->transform().SetPosition({10, 10, 0});
  Steps(10);
  EXPECT_NEAR(body->transform().position().x, 10.2f, 1e-4f);
  EXPECT_NEAR(body->transform().position().y, 10.f, 1e-4f);
  EXPECT_NEAR(body->linearVelocity().x, 1.f, 1e-5f);
}

TEST_F(Physics2DTest, ChildColliderOfASpinningBodyFarFromTheOriginKeepsItsOneContact) {
  // Far out, the Transform and Box2D round differently; that must not rebuild the shape (and end the touch).
  BoxCollider2D* zone = StaticBox("zone", {5000, 3000}, {50, 50});
  zone->isTrigger = true;
  Rigidbody2D* body = DynamicBall("spinner", {5000, 3000}, 0.5f);
  body->SetGravityScale(0);
  body->SetAngularVelocity(200);
  body->SetLinearVelocity({3, 1});
  GameObject* arm = world.CreateObject("arm", &body->transform());
  arm->transform().SetLocalPosition({0.3f, 0.7f, 0});
  arm->transform().SetLocalScale({1.3f, 0.7f, 1});
  arm->AddComponent<BoxCollider2D>();
  // The probe sits on the arm with the collider, not on the body, and counts the arm's own touch
  // with the zone.
  auto* probe = arm->AddComponent<ContactProbe>();

  Steps(150);

  EXPECT_GT(body->transform().position().x, 5004.f);  // it really went somewhere, turning all the way
  EXPECT_EQ(probe->triggerEnter, 1);
  EXPECT_EQ(probe->triggerExit, 0);
}

TEST_F(Physics2DTest, CollidersJoinTheNearestEnabledBodyAndFallBackToStaticWithout) {
  GameObject* cart = world.CreateObject("cart");
  auto* hull = cart->AddComponent<BoxCollider2D>();  // before the body: it starts out static
  auto* body = cart->AddComponent<Rigidbody2D>();
  GameObject* wheelObject = world.CreateObject("wheel", &cart->transform());
  wheelObject->transform().SetLocalPosition({0.5f, -0.5f, 0});
  auto* wheel = wheelObject->AddComponent<CircleCollider2D>();
  wheel->radius = 0.25f;

  EXPECT_EQ(hull->attachedRigidbody(), body);
  EXPECT_EQ(wheel->attachedRigidbody(), body);
  body->SetUseAutoMass(true);
  Steps(1);
  // The unit box weighs 1 and the wheel pi * 0.25 * 0.25 = 0.196, about 1.196 in total at the
  // default density.
  EXPECT_NEAR(body->mass(), 1.f + std::numbers::pi_v<float> * 0.25f * 0.25f, 1e-4f);  // both shapes weigh in

  Steps(24);
  const float fallen = -cart->transform().position().y;
  EXPECT_GT(fallen, 0.5f);
  EXPECT_NEAR(wheelObject->transform().position().y, -fallen - 0.5f, 1e-4f);

  // With its body disabled a collider has none to belong to, so it stays in place as a static one
  // for the ten steps below.
  body->SetEnabled(false);
  EXPECT_EQ(hull->attachedRigidbody(), nullptr);
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
  Steps(10);
  EXPECT_NEAR(-cart->transform().position().y, fallen, 1e-6f);
  EXPECT_TRUE(physics().OverlapPoint({0.5f, -fallen - 0.5f}) == wheel);  // still there, now static

  body->SetEnabled(true);
  EXPECT_EQ(wheel->attachedRigidbody(), body);
  Steps(5);
  // The limit of 0.1 tells the two outcomes apart: five steps from rest fall 0.06 m, while with
  // the 4.9 m/s from before it is about half a metre.
  EXPECT_GT(-cart->transform().position().y, fallen + 0.1f);  // and it falls on, with the speed it had
}

}  // namespace
}  // namespace physics2d_test
