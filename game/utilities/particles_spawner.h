#pragma once
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/world.h"

// Drops one-shot particle effects (confetti) into the scene. The effect
// removes itself when it has played; the spawner only places it.
class ParticlesSpawner : public engine::Behaviour {
 public:
  enum class ParticleName { Confetti = 0 };

  static inline engine::Singleton<ParticlesSpawner> instance;

  std::vector<engine::Template> _particle;  // indexed by ParticleName

  // Throws std::out_of_range for a name without a template.
  engine::GameObject* SpawnParticle(ParticleName particleName, glm::vec3 position);

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }
};
