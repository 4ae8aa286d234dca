#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/world.h"

// Keeps ready-made copies of a few templates and hands them out in turn.
// Callers never give objects back: the oldest is simply reused, even while
// still on screen, which is what erasers and swiped faces want.
class ObjectPooler : public engine::Behaviour {
 public:
  struct Pool {
    std::string tag;
    engine::Template poolTemplate;
    int size = 0;
  };

  static inline engine::Singleton<ObjectPooler> Instance;

  std::vector<Pool> pools;
  std::map<std::string, std::deque<engine::Handle<engine::GameObject>>, std::less<>> poolDictionary;

  void Start() override;

  // Throws std::out_of_range for an unknown tag or an empty pool.
  engine::GameObject* SpawnFromPool(std::string_view tag, glm::vec3 position, glm::quat rotation);

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
  bool WantsTick() const override { return false; }
};
