/*
 * Emits, moves and draws short-lived sprites. Update passes the frame's time to Simulate, which
 * first spawns from bursts and the steady rate, then ages and moves every particle and drops the
 * expired ones. Submit turns what is left into quads, grouped by sprite index. Spawn stores its
 * random picks in the particle, so changes to the start ranges reach only later particles, while
 * gravity, drag, fading and end size act on live ones too.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

namespace engine {
namespace {
constexpr float kDegreesToRadians = 0.017453292519943f;
}

// An empty or reversed range yields min without drawing a random number, so {0, 0} is a plain
// constant.
float ParticleSystem::Range::Pick() const { return max <= min ? min : Random::Range(min, max); }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Restarts the cycle from zero, so bursts fire again; particles already alive stay.
void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

// Without clearing, live particles play out their lifetimes, since Simulate moves them whether or
// not the system is playing.
void ParticleSystem::Stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the limit new particles are dropped, and older ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  const glm::vec2 offset = shapeRadius > 0 ? Random::insideUnitCircle() * shapeRadius : glm::vec2(0);
  p.position = transform().position() + glm::vec3(offset, 0);
  const float centre = std::atan2(direction.y, direction.x);
  // Half the spread falls on either side of the centre: direction (0, 1) with 70 degrees gives
  // angles from 55 to 125. Only the direction's angle counts, not its length.
  const float angle = centre + (Random::value() - 0.5f) * spreadAngle * kDegreesToRadians;
  p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * startSpeed.Pick();
  // Kept above zero because AppendQuad divides by the lifetime.
  p.lifetime = std::max(1e-3f, lifetime.Pick());
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  // A coin toss picks the turning direction, so a positive range spins particles both ways.
  p.spin = angularVelocity.Pick() * (Random::value() < 0.5f ? -1.f : 1.f);
  // Random phases and rates keep particles from fluttering or twinkling in step.
  p.phase = Random::Range(0.f, 6.2831853f);
  p.phaseSpeed = Random::Range(6.f, 14.f);
  if (!startColors.empty())
    p.color = startColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
  if (!sprites.empty()) p.sprite = Random::Range(0, static_cast<int>(sprites.size()));
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  if (playing_) {
    // The time before the step marks where this frame's share of steady emission begins.
    const float before = time_;
    time_ += dt;
    // Bursts are listed in time order.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) Emit(bursts[nextBurst_].count);
    if (emissionRate > 0 && before < duration) {
      // Carries the fraction of a particle between frames. At 14 per second and 0.016 s steps the
      // debt grows by 0.224; the fifth step reaches 1.12, emits one and keeps 0.12. Time past the
      // duration is not counted.
      emitDebt_ += emissionRate * (std::min(time_, duration) - before);
      const int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= duration) {
      if (looping) {
        // Keeps the overshoot, so a 1 s cycle that reaches 1.03 goes on from 0.03 rather than
        // drifting.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  // With drag 1.6 and a 0.1 s step, 0.84 of the speed remains. The clamp makes a long step stop a
  // particle instead of reversing it.
  const float keep = std::clamp(1 - drag * dt, 0.f, 1.f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += glm::vec3(p.velocity * dt, 0);
    p.rotation += p.spin * dt;
    p.phase += p.phaseSpeed * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
  const Time& t = world().time();
  Simulate(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
  // Checked after Simulate, so the object goes in the same frame its last particle expires.
  if (destroyWhenFinished && !IsAlive()) world().Destroy(&gameObject());
}

void ParticleSystem::AppendQuad(const Particle& p, const RenderContext& context, std::vector<Vertex>& vertices,
                                std::vector<int>& indices) const {
  const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
  Color c = p.color;
  // With fadeStart 0.75, a particle at 0.9 of its life has 0.4 of its alpha left. The test for
  // fadeStart < 1 also avoids a division by zero.
  if (fadeStart < 1 && t > fadeStart) c.a *= 1 - (t - fadeStart) / (1 - fadeStart);
  // Swings alpha between 0.1 and 1 times its value.
  if (twinkle) c.a *= 0.55f + 0.45f * std::sin(p.phase);
  if (c.a <= 0.002f) return;
  const Sprite* sprite = p.sprite >= 0 ? sprites[static_cast<std::size_t>(p.sprite)].get() : nullptr;
  // Size changes linearly with age: 0.3 with an end multiplier of 1.8 is 0.42 world units at half
  // life.
  const float height = p.size * (1 + (endSizeMultiplier - 1) * t) * context.pixelsPerUnit;
  float width = sprite && sprite->rect.height > 0 ? height * sprite->rect.width / sprite->rect.height : height;
  // The floor of 0.15 keeps a piece seen edge-on from vanishing.
  if (flutter) width *= std::max(0.15f, std::abs(std::cos(p.phase * 0.5f)));
  const glm::vec2 centre = context.ToScreen(p.position);
  const float a = p.rotation * kDegreesToRadians;
  const glm::vec2 ax = glm::vec2(std::cos(a), std::sin(a)) * (width / 2);
  const glm::vec2 ay = glm::vec2(-std::sin(a), std::cos(a)) * (height / 2);
  glm::vec2 uv0{0, 0}, uv1{1, 1};
  if (sprite && sprite->texture) {
    const glm::vec2 size(sprite->texture->width(), sprite->texture->height());
    uv0 = glm::vec2(sprite->rect.x, sprite->rect.y) / size;
    uv1 = glm::vec2(sprite->rect.x + sprite->rect.width, sprite->rect.y + sprite->rect.height) / size;
  }
  // Indices count from the vertices already in the batch, so many quads can share one buffer.
  const int base = static_cast<int>(vertices.size());
  // uv v runs down the image, screen y runs up: the top corners take uv0.y.
  vertices.push_back({centre - ax - ay, c, {uv0.x, uv1.y}});
  vertices.push_back({centre + ax - ay, c, {uv1.x, uv1.y}});
  vertices.push_back({centre + ax + ay, c, {uv1.x, uv0.y}});
  vertices.push_back({centre - ax + ay, c, {uv0.x, uv0.y}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ParticleSystem::Submit(RenderContext& context) {
  if (particles_.empty()) return;
  const DrawKey key = MakeKey(context);
  // One batch per sprite (and one for plain squares).
  const int groups = std::max<int>(1, static_cast<int>(sprites.size()));
  // Without sprites the only group is -1, the index Spawn leaves on plain squares.
  for (int g = sprites.empty() ? -1 : 0; g < groups; ++g) {
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_)
      if (p.sprite == g) AppendQuad(p, context, vertices_, indices_);
    if (indices_.empty()) continue;
    const Texture* texture =
        g >= 0 && sprites[static_cast<std::size_t>(g)] ? sprites[static_cast<std::size_t>(g)]->texture.get() : nullptr;
    context.list.AddGeometry(key, vertices_, indices_, texture, blend);
    // Ends the loop before g reaches 0, which has no entry in an empty list.
    if (g < 0) break;
  }
}

const std::vector<Color>& ConfettiPalette() {
  static const std::vector<Color> palette = {Color::Hex(0xff4f6d), Color::Hex(0xff9a1f), Color::Hex(0xffd93b),
                                             Color::Hex(0x5ccf2e), Color::Hex(0x2ed3c6), Color::Hex(0x33b6ff),
                                             Color::Hex(0x8a63ff), Color::Hex(0xff6fc8)};
  return palette;
}

void ConfigureConfetti(ParticleSystem& s, std::vector<SpritePtr> pieces) {
  // Decided before pieces is moved from. Several pieces carry their own colours, so the tint stays
  // white; a single one, or plain squares, takes the palette.
  s.startColors = pieces.size() == 1 || pieces.empty() ? ConfettiPalette() : std::vector<Color>{Color::White()};
  s.sprites = std::move(pieces);
  s.duration = 0.1f;
  s.bursts = {{0, 90}};
  s.lifetime = {2.2f, 3.2f};
  s.startSpeed = {5, 11};
  s.startSize = {0.22f, 0.36f};
  s.startRotation = {0, 360};
  s.angularVelocity = {90, 360};
  s.direction = {0, 1};
  s.spreadAngle = 70;
  s.gravity = 9;
  s.drag = 1.6f;
  s.fadeStart = 0.75f;
  s.flutter = true;
  s.twinkle = false;
  s.blend = BlendMode::Alpha;
}

// A steady twinkling stream: 14 per second living about 0.8 s on average keeps roughly 11 sparkles
// alive.
void ConfigureSparkles(ParticleSystem& s, SpritePtr sparkle) {
  s.sprites = {std::move(sparkle)};
  s.startColors = {Color::White(), Color::Hex(0xfff1a3), Color::Hex(0xffd93b)};
  s.duration = 1;
  s.looping = true;
  s.emissionRate = 14;
  s.bursts.clear();
  s.lifetime = {0.5f, 1.1f};
  s.startSpeed = {0.1f, 0.5f};
  s.startSize = {0.15f, 0.4f};
  s.startRotation = {0, 90};
  s.angularVelocity = {20, 90};
  s.spreadAngle = 360;
  s.shapeRadius = 0.8f;
  s.gravity = 0;
  s.drag = 0;
  s.endSizeMultiplier = 0.3f;
  s.fadeStart = 0.5f;
  s.flutter = false;
  s.twinkle = true;
  s.blend = BlendMode::Additive;
}

// One burst of 8 that shoots outwards, is braked hard by the drag, and swells to 1.8 times its
// size while fading.
void ConfigurePopPuff(ParticleSystem& s, SpritePtr puff) {
  s.sprites = {std::move(puff)};
  s.startColors = {Color::White()};
  s.duration = 0.1f;
  s.looping = false;
  s.emissionRate = 0;
  s.bursts = {{0, 8}};
  s.lifetime = {0.35f, 0.55f};
  s.startSpeed = {1.5f, 3};
  s.startSize = {0.35f, 0.6f};
  s.startRotation = {0, 360};
  s.angularVelocity = {0, 60};
  s.spreadAngle = 360;
  s.shapeRadius = 0.1f;
  s.gravity = 0;
  s.drag = 5;
  s.endSizeMultiplier = 1.8f;
  s.fadeStart = 0.2f;
  s.flutter = false;
  s.twinkle = false;
  s.blend = BlendMode::Alpha;
}

}  // namespace engine
