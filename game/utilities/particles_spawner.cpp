#include "game/utilities/particles_spawner.h"

ParticlesSpawner* ParticlesSpawner::instance = nullptr;

void ParticlesSpawner::Awake() {
  if (instance && !instance->IsDestroyed()) {
    world().Destroy(this);  // the first spawner stays; a second one only loses its behaviour
    return;
  }
  instance = this;
}

void ParticlesSpawner::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::GameObject* ParticlesSpawner::SpawnParticle(ParticleName particleName, glm::vec3 position) {
  const engine::Template& effect = _particle.at(static_cast<std::size_t>(particleName));
  return world().Instantiate(effect, position, glm::quat(1, 0, 0, 0), &transform());
}
