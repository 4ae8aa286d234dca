#pragma once
// Picking one element of a list: an integer draw over [0, count).
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/random/random.h"

namespace faces::detail {

template <typename T>
const T& Pick(const std::vector<T>& list, std::string_view what) {
  if (list.empty()) throw std::out_of_range(fmt::format("no {} to pick from", what));
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The first entry matching `match`; an authoring fault when there is none.
template <typename T, typename Match>
const T& First(const std::vector<T>& list, Match match, std::string_view what) {
  for (const T& entry : list)
    if (match(entry)) return entry;
  throw std::invalid_argument(fmt::format("the catalogue has no {}", what));
}

}  // namespace faces::detail
