#pragma once
// Small sprite particles: bursts and a steady stream, each particle with its
// own lifetime, speed, size, colour and spin, pulled by gravity and faded out.
// Particles live in world space, so moving the emitter leaves them behind.
// All particles of one sprite go to the device as one batch of triangles.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  struct Range {
    float min = 0, max = 0;
    float Pick() const;  // uniform over [min, max] from the shared generator
  };
  struct Burst {
    float time = 0;  // seconds after Play
    int count = 10;
  };

  // What each particle looks like: one of these at random (none: a plain square).
  std::vector<SpritePtr> sprites;
  std::vector<Color> startColors{Color::White()};  // one at random, multiplies the sprite
  BlendMode blend = BlendMode::Alpha;

  float duration = 1;  // seconds of emission per cycle
  bool looping = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  bool destroyWhenFinished = false;  // removes the object once nothing is left to show
  int maxParticles = 1000;

  float emissionRate = 0;  // particles per second while emitting
  std::vector<Burst> bursts;

  Range lifetime{1, 1};
  Range startSpeed{1, 2};       // world units per second
  Range startSize{0.2f, 0.3f};  // world height of a particle
  Range startRotation{0, 360};  // degrees
  Range angularVelocity{0, 0};  // degrees per second
  glm::vec2 direction{0, 1};    // centre of the spread
  float spreadAngle = 360;      // degrees, the whole fan
  float shapeRadius = 0;        // particles start within this distance of the emitter

  float gravity = 0;            // world units per second squared, downwards
  float drag = 0;               // share of speed lost per second
  float endSizeMultiplier = 1;  // size at the end of life, relative to the start
  float fadeStart = 1;          // share of life after which alpha falls to 0 (1: never)
  bool flutter = false;         // paper turning over: width swings with a phase
  bool twinkle = false;         // alpha pulses

  void Play();
  void Stop(bool clearParticles = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Advances by dt seconds (what Update does each frame).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;
  void Submit(RenderContext& context) override;

  struct Particle {
    glm::vec3 position{0};
    glm::vec2 velocity{0};
    float age = 0, lifetime = 1;
    float size = 0.2f, rotation = 0, spin = 0;
    float phase = 0, phaseSpeed = 0;
    Color color = Color::White();
    int sprite = -1;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  bool WantsTick() const override { return true; }

 private:
  void Spawn();
  void AppendQuad(const Particle& p, const RenderContext& context, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::size_t nextBurst_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// The party colours of the art style.
const std::vector<Color>& ConfettiPalette();

// Presets, in world units. Confetti takes one recoloured piece per palette
// colour, or a single piece to tint with the palette.
void ConfigureConfetti(ParticleSystem& system, std::vector<SpritePtr> pieces);
void ConfigureSparkles(ParticleSystem& system, SpritePtr sparkle);
void ConfigurePopPuff(ParticleSystem& system, SpritePtr puff);

}  // namespace engine
