/*
 * Checks the random source through seeded draws: the bounds of both Range forms, replay of a
 * sequence from its seed, and the reach of insideUnitSphere. Each test seeds first, so a failure
 * repeats on every run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random/random.h"

using namespace engine;

TEST(RandomTest, IntegerRangeExcludesItsUpperEndAndRealRangeIncludesBoth) {
  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(-1.f, 1.f);
    ASSERT_GE(v, -1.f);
    ASSERT_LE(v, 1.f);
  }
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
    return v;
  };
  Random::InitState(7);
  const auto a = draw();
  Random::InitState(7);
  EXPECT_EQ(draw(), a);
  Random::InitState(8);
  EXPECT_NE(draw(), a);
}

TEST(RandomTest, InsideUnitSphereStaysInside) {
  Random::InitState(1);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 p = Random::insideUnitSphere();
    // The squared length is compared, which needs no root; the small margin allows for float
    // rounding.
    ASSERT_LE(glm::dot(p, p), 1.f + 1e-6f);
  }
}
