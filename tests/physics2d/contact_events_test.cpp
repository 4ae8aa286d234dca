/*
 * Steps a 2D physics world and counts the enter, stay and exit hooks that its contacts deliver to
 * behaviours. The tests place static boxes and dynamic bodies through the fixture, attach
 * listeners, advance time with Steps and then read the counters. Most of the care goes to contacts
 * that are cut short, because one side is disabled, deactivated or destroyed, sometimes from
 * inside its own hook. The side that stays must then hear a single exit. Tests that run several
 * cases in one world destroy what is left and step once more before the next case.
 */
#include <functional>

#include "physics2d_fixture.h"

namespace physics2d_test {
namespace {

TEST_F(Physics2DTest, SensorReportsOneEnterAndOneExitAsABodyFallsThrough) {
  BoxCollider2D* zone = StaticBox("zone", {0, 0}, {4, 1});
  zone->isTrigger = true;
  auto* zoneProbe = zone->gameObject().AddComponent<ContactProbe>();
  Rigidbody2D* ball = DynamicBall("ball", {0, 3}, 0.25f);
  auto* ballProbe = ball->gameObject().AddComponent<ContactProbe>();

  Steps(100);

  EXPECT_LT(ball->transform().position().y, -5.f);  // a trigger never stops anything
  // Both sides must be told the same story, although only the zone is a trigger and only the ball
  // has a body.
  for (ContactProbe* probe : {zoneProbe, ballProbe}) {
    EXPECT_EQ(probe->triggerEnter, 1);
    EXPECT_EQ(probe->triggerExit, 1);
    EXPECT_GT(probe->triggerStay, 2);
    EXPECT_EQ(probe->collisionEnter, 0);
  }
  EXPECT_EQ(zoneProbe->lastTriggerOther, ball->GetComponent<Collider2D>());
  EXPECT_EQ(ballProbe->lastTriggerOther, zone);
}

TEST_F(Physics2DTest, BouncingBallEntersAndExitsOncePerBounce) {
  BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
  // The ground's top is at 0.5 and the ball's radius is 0.5, so it touches with its centre at 1
  // after falling 1.5 units.
  Rigidbody2D* ball = DynamicBall("ball", {0, 2.5f}, 0.5f);
  ball->GetComponent<Collider2D>()->bounciness = 1;
  auto* probe = ball->gameObject().AddComponent<ContactProbe>();
  float highestAfterBounce = 0;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    // Heights count only after the first exit, or the starting height of 2.5 would pass the check
    // below by itself.
    if (probe->collisionExit > 0) highestAfterBounce = std::max(highestAfterBounce, ball->transform().position().y);
  }
  EXPECT_GE(probe->collisionExit, 2);
  // The run may stop in the middle of a touch, so there can be one enter still waiting for its
  // exit, but no more.
  EXPECT_LE(probe->collisionEnter - probe->collisionExit, 1);
  EXPECT_GE(probe->collisionEnter, probe->collisionExit);
  EXPECT_GT(highestAfterBounce, 2.f);  // back up near where it fell from
  EXPECT_EQ(probe->lastExit.collider, ground);
  EXPECT_TRUE(probe->lastExit.contacts.empty());
}

// Removes its object while the contact is still being reported, so the code that called the hook
// returns to a pair with one side gone.
class DestroySelfOnTouch : public Behaviour {
 public:
  void OnCollisionEnter2D(Collision2D&) override { world().DestroyImmediate(&gameObject()); }
};

TEST_F(Physics2DTest, ObjectDestroyedInsideItsOwnEnterHookStillGivesTheOtherSideEnterAndExit) {
  BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
  auto* groundProbe = ground->gameObject().AddComponent<ContactProbe>();
  Rigidbody2D* crate = DynamicBox("crate", {0, 2}, {1, 1});
  crate->gameObject().AddComponent<DestroySelfOnTouch>();
  // Kept only to compare addresses once the crate is gone, and must not be dereferenced then. The
  // handle is what tells whether the object still lives.
  const Collider2D* crateCollider = crate->GetComponent<Collider2D>();
  Handle<GameObject> crateHandle = crate->gameObject().handle();

  Steps(60);

  EXPECT_FALSE(crateHandle);
  // The ground hears the enter even though the crate destroyed itself over the same contact, and
  // so the exit has an enter to match.
  EXPECT_EQ(groundProbe->collisionEnter, 1);
  EXPECT_EQ(groundProbe->collisionExit, 1);
  EXPECT_EQ(groundProbe->lastExit.collider, crateCollider);
  // The crate leaves no body or collider behind. The one collider left is the ground's.
  EXPECT_EQ(physics().bodies().size(), 0u);
  EXPECT_EQ(physics().colliders().size(), 1u);
}

// Acts on stay instead of enter, so both sides have already heard the enter when the object goes.
class DestroySelfWhileResting : public Behaviour {
 public:
  void OnCollisionStay2D(Collision2D&) override { world().DestroyImmediate(&gameObject()); }
};

// The stay being told ends inside its own hook: the rest of that delivery
// and the other side's exit still see whole parties. Either side may go (a
// pair's sides are told in the order of their colliders).
TEST_F(Physics2DTest, ObjectDestroyedInsideItsOwnStayHookGivesTheOtherSideOneExit) {
  for (const bool groundGoes : {true, false}) {
    SCOPED_TRACE(groundGoes ? "the ground goes" : "the crate goes");
    BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
    // The crate's underside starts at 1 and the ground's top is at 0.5, so it falls half a unit
    // before the contact begins.
    Rigidbody2D* crate = DynamicBox("crate", {0, 1.5f}, {1, 1});
    GameObject& going = groundGoes ? ground->gameObject() : crate->gameObject();
    GameObject& staying = groundGoes ? crate->gameObject() : ground->gameObject();
    const Collider2D* goingCollider = going.GetComponent<Collider2D>();
    auto* probe = staying.AddComponent<ContactProbe>();
    going.AddComponent<DestroySelfWhileResting>();
    Handle<GameObject> goingHandle = going.handle();

    Steps(40);

    EXPECT_FALSE(goingHandle);
    EXPECT_EQ(probe->collisionEnter, 1);
    EXPECT_EQ(probe->collisionExit, 1);
    EXPECT_EQ(probe->lastExit.collider, goingCollider);
    // Empties the world for the second pass, where a leftover ground or crate would add contacts
    // of its own.
    world.DestroyImmediate(&staying);
    Steps(1);
  }
}

struct RemovalCase {
  const char* name;
  std::function<void(World&, BoxCollider2D&)> remove;
  int exitsOnTheRemovedSide;  // its behaviours hear the exit while its object stays active
};

TEST_F(Physics2DTest, GroundRemovedMidContactSendsOneExitAndLetsTheCrateFall) {
  // Switching off or destroying just the collider leaves the object active, so its probe hears the
  // exit. Deactivating or destroying the whole object silences its behaviours, and the expected
  // count is 0.
  const RemovalCase cases[] = {
      {"collider disabled", [](World&, BoxCollider2D& c) { c.SetEnabled(false); }, 1},
      {"object deactivated", [](World&, BoxCollider2D& c) { c.gameObject().SetActive(false); }, 0},
      {"collider destroyed at once", [](World& w, BoxCollider2D& c) { w.DestroyImmediate(&c); }, 1},
      {"object destroyed at frame end", [](World& w, BoxCollider2D& c) { w.Destroy(&c.gameObject()); }, 0},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
    auto* groundProbe = ground->gameObject().AddComponent<ContactProbe>();
    Handle<GameObject> groundObject = ground->gameObject().handle();
    Rigidbody2D* crate = DynamicBox("crate", {0, 1.5f}, {1, 1});
    auto* crateProbe = crate->gameObject().AddComponent<ContactProbe>();
    Steps(40);
    // Stops here if the crate never landed, since the exits counted later would then prove
    // nothing.
    ASSERT_EQ(crateProbe->collisionEnter, 1);

    c.remove(world, *ground);
    Steps(30);

    EXPECT_EQ(crateProbe->collisionExit, 1);
    EXPECT_EQ(crateProbe->lastExit.collider, ground);
    // The probe goes with its object, so its counter may be read only while the handle still finds
    // the ground.
    if (groundObject) {
      EXPECT_EQ(groundProbe->collisionExit, c.exitsOnTheRemovedSide);
    }
    EXPECT_LT(crate->transform().position().y, 0.f);
    // The ray runs down at x = 3, clear of the one-unit crate at x = 0, so a hit could only come
    // from a ground shape left in the physics world.
    EXPECT_FALSE(physics().Raycast({3, 5}, {0, -1}, 10));
    world.DestroyImmediate(&crate->gameObject());
    // The ground outlives some of the removals, for instance when it was merely disabled, and has
    // to be cleared away before the next case.
    if (GameObject* g = groundObject.get()) world.DestroyImmediate(g);
    Steps(1);
  }
}

TEST_F(Physics2DTest, ColliderEnabledAgainCollidesAgain) {
  BoxCollider2D* ground = StaticBox("ground", {0, 0}, {10, 1});
  ground->SetEnabled(false);
  // A disabled collider is hidden from raycasts as well as from contacts. Once enabled again it is
  // hit at its top face, y = 0.5.
  EXPECT_FALSE(physics().Raycast({0, 5}, {0, -1}));
  ground->SetEnabled(true);
  auto hit = physics().Raycast({0, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
}

class CountsOwnSensor : public Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

TEST_F(Physics2DTest, HooksReachTheBodysObjectWhenTheColliderIsOnAChild) {
  Rigidbody2D* body = DynamicBall("player", {0, 2}, 0.25f);
  auto* bodyListener = body->gameObject().AddComponent<CountsOwnSensor>();
  GameObject* feet = world.CreateObject("feet", &body->transform());
  // The feet span 1.3 to 1.7 and the ball 1.75 to 2.25, so they are separate shapes that reach the
  // pad one after the other.
  feet->transform().SetLocalPosition({0, -0.5f, 0});
  auto* feetSensor = feet->AddComponent<CircleCollider2D>();
  feetSensor->isTrigger = true;
  feetSensor->radius = 0.2f;
  auto* feetListener = feet->AddComponent<CountsOwnSensor>();
  BoxCollider2D* pad = StaticBox("pad", {0, 0}, {2, 0.2f});
  pad->isTrigger = true;

  Steps(40);

  // The ball itself also passes the pad: one enter from the ball's collider, one from its feet.
  EXPECT_EQ(feetListener->enters, 1);
  // The body's object hears about its own collider and its child's, which makes 2, while the
  // feet's listener hears about the feet alone.
  EXPECT_EQ(bodyListener->enters, 2);
}

}  // namespace
}  // namespace physics2d_test
