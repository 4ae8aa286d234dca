#pragma once
// Small helpers every level uses: where the finger is on a plane of the
// world, shuffling authored lists, and yes/no flags in the store.
#include <glm/glm.hpp>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/random/random.h"

namespace Helper {

// Where the main camera's ray through a screen point meets the plane z = const.
// A ray parallel to the plane gives its own origin.
glm::vec3 GetWorldPositionOnPlane(glm::vec2 screenPosition, float z);

// Swaps every position i with a position drawn from the whole list. Not the
// even-handed Fisher–Yates form: level layouts were tuned with this one.
template <typename T>
std::vector<T>& ShuffleItems(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int j = engine::Random::Range(0, count);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
  return list;
}

// The first object below `parent`, depth first, that carries `tag`.
engine::GameObject* FindTagWithinChildren(engine::GameObject& parent, std::string_view tag);

bool GetBool(std::string_view name);
void SetBool(std::string_view name, bool value);

}  // namespace Helper
