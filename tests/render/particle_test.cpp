// Particles: emission, motion, ageing and how they reach the draw list.
#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "tests/render/render_test_support.h"

using namespace engine;
using render_test::CameraWorld;

namespace {

// The fixed seed gives each test the same random sequence whichever tests ran before it. With play
// on awake off, the test decides when emission begins.
struct ParticleTest : ::testing::Test {
  ParticleTest() {
    Random::InitState(7);
    system = scene.Add("fx")->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
  }
  CameraWorld scene;
  ParticleSystem* system;
};

TEST_F(ParticleTest, BurstsAndStreamEmitTheRightCounts) {
  system->bursts = {{0, 10}, {0.5f, 5}};
  system->emissionRate = 20;
  system->duration = 1;
  // Five seconds outlasts the 1.75 simulated in total, so no particle expires and the counts equal
  // what was emitted.
  system->lifetime = {5, 5};
  system->Play();
  system->Simulate(0.25f);
  EXPECT_EQ(system->particleCount(), 10 + 5);  // first burst + a quarter second of stream
  // From 0.25 to 0.75 the burst at 0.5 adds 5 and the stream adds 20 * 0.5 = 10.
  system->Simulate(0.5f);
  EXPECT_EQ(system->particleCount(), 10 + 5 + 15);
  system->Simulate(1);  // emission stops at the end of the duration
  EXPECT_EQ(system->particleCount(), 10 + 5 + 20);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, GravityDragAndLifetime) {
  system->lifetime = {1, 1};
  system->startSpeed = {0, 0};
  system->gravity = 10;
  system->Emit(3);
  system->Simulate(0.5f);
  // A fall from rest covers 10 * 0.5 * 0.5 / 2 = 1.25 units, so the limit of 1 leaves room for
  // stepping error.
  for (const auto& p : system->particles()) EXPECT_LT(p.position.y, -1.f) << "falls under gravity";
  system->Simulate(0.6f);
  EXPECT_EQ(system->particleCount(), 0) << "gone after their lifetime";
  system->maxParticles = 4;
  system->Emit(10);
  EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  ConfigureConfetti(*system, {});
  // Reseeding right before each Play keeps random draws made earlier from shifting the sequence.
  Random::InitState(42);
  system->Play();
  system->Simulate(0.3f);
  const auto first = system->particles();
  system->Stop(true);
  Random::InitState(42);
  system->Play();
  system->Simulate(0.3f);
  ASSERT_EQ(system->particles().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(system->particles()[i].position, first[i].position);
}

// Each sprite's particles go out as one batch; fading particles lose alpha.
TEST_F(ParticleTest, OneBatchPerSpriteAndFadingAlpha) {
  auto a = Sprite::FromTexture(render_test::SolidTexture(4, 4, Color::White()), 100);
  auto b = Sprite::FromTexture(render_test::SolidTexture(4, 4, Color::White()), 100);
  system->sprites = {a, b};
  system->lifetime = {1, 1};
  system->fadeStart = 0.5f;
  system->Emit(40);
  // With a lifetime of 1 the fade runs from age 0.5 to 1, so at 0.75 alpha is (1 - 0.75) / 0.5 =
  // 0.5.
  system->Simulate(0.75f);  // halfway through the fade
  DrawList list;
  RenderSystem::Of(scene.world).BuildFrame(scene.world, list, scene.size);
  ASSERT_EQ(list.size(), 2u);
  std::size_t quads = 0;
  for (const auto& item : list.items()) {
    EXPECT_TRUE(item.texture == a->texture.get() || item.texture == b->texture.get());
    // A quad is two triangles, hence six indices.
    quads += item.indexCount / 6;
    for (const Vertex& v : list.VerticesOf(item)) EXPECT_NEAR(v.color.a, 0.5f, 1e-3);
  }
  EXPECT_EQ(quads, 40u);
}

TEST_F(ParticleTest, OneShotEffectRemovesItselfWhenDone) {
  system->destroyWhenFinished = true;
  system->lifetime = {0.1f, 0.1f};
  system->bursts = {{0, 3}};
  system->duration = 0.05f;
  system->Play();
  // Twenty frames are a third of a second. A particle born as late as 0.05 is gone by 0.15, which
  // leaves time for the removal.
  for (int i = 0; i < 20; ++i) scene.world.Frame(1.0 / 60);
  EXPECT_EQ(scene.world.Find("fx"), nullptr);
}

}  // namespace
