/*
 * Holds one armed name for the whole process and raises SIGKILL when a point with that name is
 * reached.
 */
#include "engine/store/kill_point.h"

#include <signal.h>

namespace engine {
namespace {
std::string& Armed() {
  static std::string armed;
  return armed;
}
}  // namespace

void ArmKillPoint(std::string name) { Armed() = std::move(name); }

void KillPoint(std::string_view name) {
  if (!Armed().empty() && Armed() == name) raise(SIGKILL);
}

}  // namespace engine
