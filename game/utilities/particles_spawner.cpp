/*
 * Instantiates the template at the enum's index, unrotated and as a child of this object; at() is
 * what makes a missing one throw.
 */
#include "game/utilities/particles_spawner.h"

engine::GameObject* ParticlesSpawner::SpawnParticle(ParticleName particleName, glm::vec3 position) {
  const engine::Template& effect = _particle.at(static_cast<std::size_t>(particleName));
  return world().Instantiate(effect, position, glm::quat(1, 0, 0, 0), &transform());
}
