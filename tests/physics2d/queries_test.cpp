/*
 * Exercises raycasts and overlap queries against small scenes, mostly without running a step, so
 * the queries have to pick up new objects and changes themselves. QueryScene puts two boxes on the
 * x axis for the ray, mask and trigger tests. The shape tests build one collider at a time and
 * probe points just inside and just outside its expected border, which pins down its size and
 * place. The last tests cover shapes with no usable area and edge chains.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "physics2d_fixture.h"

namespace physics2d_test {
namespace {

struct QueryScene : Physics2DTest {
  QueryScene() {
    nearBox = StaticBox("near", {2, 0}, {1, 1});  // spans x 1.5..2.5
    nearBox->gameObject().SetLayer(8);
    farBox = StaticBox("far", {5, 0}, {1, 1});  // spans x 4.5..5.5
  }
  BoxCollider2D* nearBox;
  BoxCollider2D* farBox;
};

// Names the box a table row expects; the test turns it into the fixture's nearBox or farBox
// pointer when it compares.
enum class Expect { Nothing, Near, Far };

struct RayCase {
  const char* name;
  float distance;
  int layerMask;
  Expect expected;
  float expectedDistance;
};

TEST_F(QueryScene, RaycastReturnsTheNearestColliderOnTheMaskedLayersWithinTheDistance) {
  // A mask has one bit per layer: 1 << 8 selects the near box's layer and ~(1 << 8) leaves it out,
  // so the ray goes on to the far box. The near face is at x 1.5, which a ray of 1.4 does not
  // reach.
  const RayCase cases[] = {
      {"all layers", 10, kAllLayers, Expect::Near, 1.5f},
      {"without layer 8", 10, ~(1 << 8), Expect::Far, 4.5f},
      {"only layer 8", 10, 1 << 8, Expect::Near, 1.5f},
      {"only layer 9", 10, 1 << 9, Expect::Nothing, 0},
      {"too short", 1.4f, kAllLayers, Expect::Nothing, 0},
      {"unbounded", std::numeric_limits<float>::infinity(), ~(1 << 8), Expect::Far, 4.5f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The direction has length 3, but distances are still in world units: the near hit must read
    // 1.5, not 0.5.
    const std::optional<RaycastHit2D> hit = physics().Raycast({0, 0}, {3, 0}, c.distance, c.layerMask);
    if (c.expected == Expect::Nothing) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, c.expected == Expect::Near ? nearBox : farBox);
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit->point.x, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-5f);
    // The fraction is the hit distance over the ray's length, such as 1.5 / 10 = 0.15. An endless
    // ray has no such ratio and reports 0.
    EXPECT_NEAR(hit->fraction, std::isfinite(c.distance) ? c.expectedDistance / c.distance : 0.f, 1e-5f);
  }
}

TEST_F(QueryScene, RaycastAllListsEachColliderOnceNearestFirstAndTriggersCanBeSkipped) {
  auto hits = physics().RaycastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, nearBox);
  EXPECT_EQ(hits[1].collider, farBox);

  // Triggers are hit by default, so the near box is still found here. Once queriesHitTriggers is
  // off, the ray passes through it and the point query at its centre finds nothing.
  nearBox->isTrigger = true;
  auto trigger = physics().Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(trigger);
  EXPECT_EQ(trigger->collider, nearBox);
  physics().queriesHitTriggers = false;
  auto past = physics().Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->collider, farBox);
  EXPECT_EQ(physics().OverlapPoint({2, 0}), nullptr);
}

TEST_F(QueryScene, OverlapPointAndCircleRespectLayerMasks) {
  EXPECT_EQ(physics().OverlapPoint({2.4f, 0.4f}), nearBox);
  EXPECT_EQ(physics().OverlapPoint({2.4f, 0.4f}, ~(1 << 8)), nullptr);
  EXPECT_EQ(physics().OverlapPoint({3.5f, 0}), nullptr);

  // The point (3.5, 0) is 1.0 away from both boxes, so a radius of 1.1 touches the two and 0.8
  // touches neither.
  EXPECT_EQ(physics().OverlapCircleAll({3.5f, 0}, 1.1f).size(), 2u);
  auto unmasked = physics().OverlapCircleAll({3.5f, 0}, 1.1f, ~(1 << 8));
  ASSERT_EQ(unmasked.size(), 1u);
  EXPECT_EQ(unmasked[0], farBox);
  EXPECT_EQ(physics().OverlapCircle({3.5f, 0}, 0.8f), nullptr);
}

TEST_F(QueryScene, QueriesSeeTransformsAndFieldsChangedSinceTheLastStep) {
  farBox->transform().SetPosition({5, 3, 0});
  EXPECT_EQ(physics().OverlapPoint({5, 3}), farBox);
  EXPECT_EQ(physics().OverlapPoint({5, 0}), nullptr);

  // Three wide around x 5, the box now reaches 6.5, so x 6.4 is inside; at its old width it ended
  // at 5.5.
  farBox->size = {3, 1};
  EXPECT_EQ(physics().OverlapPoint({6.4f, 3}), farBox);

  // With automatic syncing off, a moved Transform stays unseen by queries until SyncTransforms
  // pushes it.
  physics().autoSyncTransforms = false;
  farBox->transform().SetPosition({5, -3, 0});
  EXPECT_EQ(physics().OverlapPoint({5, -3}), nullptr);  // not pushed yet
  physics().SyncTransforms();
  EXPECT_EQ(physics().OverlapPoint({5, -3}), farBox);
}

struct ShapeCase {
  const char* name;
  std::function<Collider2D*(GameObject&)> build;
  glm::vec2 inside;
  glm::vec2 outside;
};

TEST_F(Physics2DTest, ShapesFollowTheObjectsWorldPlacementAndScale) {
  auto box = [](glm::vec3 scale, glm::vec2 offset = {0, 0}) {
    // Scale and offset are captured by value because this inner function is called after the outer
    // one has returned.
    return [scale, offset](GameObject& o) -> Collider2D* {
      o.transform().SetLocalScale(scale);
      auto* b = o.AddComponent<BoxCollider2D>();
      b->offset = offset;
      return b;
    };
  };
  // The points sit 0.05 or 0.1 from the expected border. The offset is scaled with the shape:
  // offset 1 at scale 2 puts the centre at x 2 and the box from 1 to 3, so 2.9 is inside and 0.9
  // outside. A mirrored scale of -2 gives the same width as +2.
  const ShapeCase cases[] = {
      {"unit box", box({1, 1, 1}), {0.45f, 0.45f}, {0.55f, 0}},
      {"box stretched in x", box({2, 1, 1}), {0.95f, 0}, {0, 0.55f}},
      {"box mirrored", box({-2, 1, 1}), {-0.95f, 0.45f}, {0, 0.55f}},
      {"box with offset, scaled", box({2, 2, 1}, {1, 0}), {2.9f, 0}, {0.9f, 0}},
      {"box turned 45 degrees",
       [](GameObject& o) -> Collider2D* {
         // Turned by 45 degrees, the unit box reaches 0.707 along x, so 0.65 is inside. (0.45,
         // 0.45) is 0.64 from the centre, straight out through a side that is 0.5 away.
         o.transform().SetLocalEulerAngles({0, 0, 45});
         return o.AddComponent<BoxCollider2D>();
       },
       {0.65f, 0},
       {0.45f, 0.45f}},
      {"box under a scaled parent",
       [](GameObject& o) -> Collider2D* {
         GameObject* parent = o.world().CreateObject("parent");
         parent->transform().SetLocalScale({3, 3, 1});
         // With false the child keeps its local scale of 1 and so takes on the parent's 3, which
         // puts the box's sides at 1.5.
         o.transform().SetParent(&parent->transform(), false);
         return o.AddComponent<BoxCollider2D>();
       },
       {1.4f, 1.4f},
       {1.6f, 0}},
      {"circle takes the larger scale",
       [](GameObject& o) -> Collider2D* {
         // A circle cannot be stretched, so the larger factor counts: 0.5 * 3 = 1.5, even along x
         // where the scale is 1.
         o.transform().SetLocalScale({1, 3, 1});
         return o.AddComponent<CircleCollider2D>();
       },
       {1.4f, 0},
       {1.6f, 0}},
      {"concave outline keeps its notch",
       [](GameObject& o) -> Collider2D* {
         auto* p = o.AddComponent<PolygonCollider2D>();
         p->points = {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
         return p;
       },
       {0.75f, 0.9f},
       {0, 0.5f}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = world.CreateObject(c.name);
    Collider2D* collider = c.build(*o);
    EXPECT_TRUE(collider->OverlapPoint(c.inside));
    EXPECT_FALSE(collider->OverlapPoint(c.outside));
    EXPECT_EQ(physics().OverlapPoint(c.inside), collider);
    Transform* parent = o->transform().parent();
    // Destroying the parent takes the child with it. A leftover collider near the origin could
    // answer the next case's world query.
    world.DestroyImmediate(parent ? &parent->gameObject() : o);
  }
}

TEST_F(Physics2DTest, ScalingAnObjectAfterwardsRebuildsItsShape) {
  BoxCollider2D* box = StaticBox("box", {0, 0}, {1, 1});
  EXPECT_FALSE(box->OverlapPoint({0.9f, 0}));
  box->transform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(box->OverlapPoint({0.9f, 0}));
  // The offset is scaled too: the centre lands at x 20 and the box spans 19 to 21.
  box->offset = {10, 0};
  EXPECT_TRUE(box->OverlapPoint({20.9f, 0}));
}

TEST_F(Physics2DTest, DegenerateShapesAreSkippedWithAWarningInsteadOfAborting) {
  LogCapture log;
  GameObject* flat = world.CreateObject("flat");
  // A y scale of 0 leaves the box no height. The body on the same object then has no usable shape,
  // and the steps must still run.
  flat->transform().SetLocalScale({1, 0, 1});
  auto* box = flat->AddComponent<BoxCollider2D>();
  flat->AddComponent<Rigidbody2D>();
  auto* line = world.CreateObject("line")->AddComponent<PolygonCollider2D>();
  line->points = {{0, 0}, {1, 0}, {2, 0}};
  Steps(2);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_FALSE(line->OverlapPoint({1, 0}));
  EXPECT_TRUE(log.Contains("'flat' are too small"));

  auto* bowtie = world.CreateObject("bowtie")->AddComponent<PolygonCollider2D>();
  // This outline does have area, so it is not dropped: after the warning its convex hull stands in
  // for it.
  bowtie->points = {{0, 0}, {2, 2}, {2, 0}, {0, 3}};
  EXPECT_TRUE(bowtie->OverlapPoint({1.8f, 0.5f}));  // inside its hull
  EXPECT_TRUE(log.Contains("'bowtie' crosses itself"));
}

TEST_F(Physics2DTest, EdgeChainHoldsBodiesFromEitherSide) {
  auto* edge = world.CreateObject("floor")->AddComponent<EdgeCollider2D>();
  edge->points = {{-3, 0}, {0, 0}, {3, 0}};
  Rigidbody2D* faller = DynamicBall("faller", {-1, 2}, 0.25f);
  Rigidbody2D* riser = DynamicBall("riser", {1, -2}, 0.25f);
  // Without gravity the riser would climb 5 m/s * 1.2 s = 6 m and end at y 4, so staying below 0
  // shows that the chain stopped it. The faller meets the same chain from above and rests one
  // radius over it.
  riser->SetGravityScale(0);
  riser->SetLinearVelocity({0, 5});
  Steps(60);
  EXPECT_NEAR(faller->transform().position().y, 0.25f, 0.02f);
  EXPECT_LT(riser->transform().position().y, 0.f);
  // At x 2 the ray passes clear of the two balls, which sit at x -1 and 1.
  auto fromBelow = physics().Raycast({2, -5}, {0, 1}, 10);
  ASSERT_TRUE(fromBelow);
  EXPECT_EQ(fromBelow->collider, edge);
  EXPECT_FALSE(edge->OverlapPoint({0, 0}));  // a line contains no point
}

}  // namespace
}  // namespace physics2d_test
