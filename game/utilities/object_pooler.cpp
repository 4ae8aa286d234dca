/*
 * Start fills one queue of inactive copies per tag, and SpawnFromPool rotates through it. Spawning
 * before Start has run throws, since no tag is known yet.
 */
#include "game/utilities/object_pooler.h"

#include <stdexcept>

void ObjectPooler::Start() {
  poolDictionary.clear();
  for (const Pool& pool : pools) {
    // Pools that share a tag share one queue. A size of 0 still creates the entry, so spawning
    // then reports an empty pool, not an unknown tag.
    auto& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size; ++i) {
      engine::GameObject* copy = world().Instantiate(pool.poolTemplate, nullptr);
      copy->SetActive(false);
      queue.push_back(copy->handle());
    }
  }
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, glm::vec3 position, glm::quat rotation) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) throw std::out_of_range("no pool with tag '" + std::string(tag) + "'");
  auto& queue = found->second;
  if (queue.empty()) throw std::out_of_range("pool '" + std::string(tag) + "' is empty");
  engine::Handle<engine::GameObject> handle = queue.front();
  queue.pop_front();
  // The handle goes straight to the back: with copies A, B and C, the fourth spawn returns A
  // again.
  queue.push_back(handle);
  engine::GameObject* object = handle.get();
  if (!object) throw std::runtime_error("pooled object of '" + std::string(tag) + "' was destroyed");
  object->SetActive(true);
  object->transform().SetPosition(position);
  object->transform().SetRotation(rotation);
  object->transform().SetParent(&transform(), true);
  return object;
}
