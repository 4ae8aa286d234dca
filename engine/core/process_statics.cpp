#include "engine/core/process_statics.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Resetter {
  std::string owner;
  std::function<void()> reset;
};

// Built on first use: owners register from their files' static initialisers,
// whose order across files is not fixed.
std::vector<Resetter>& Resetters() {
  static std::vector<Resetter> resetters;
  return resetters;
}

}  // namespace

bool RegisterProcessStatics(std::string_view owner, std::function<void()> reset) {
  Resetters().push_back({std::string(owner), std::move(reset)});
  return true;
}

void ResetProcessStatics() {
  for (const Resetter& r : Resetters()) r.reset();
}

}  // namespace engine
