#pragma once
// Named points inside a change that a test may stop the process at, to prove that a kill there
// keeps the whole change or none of it:
//
//   engine::KillPoint("win.coins");          // in the game, between two steps of one change
//   engine::ArmKillPoint("win.coins");       // in a forked test process: SIGKILL when reached
//
// Unarmed (the game), a point costs one comparison.
#include <string>
#include <string_view>

namespace engine {

void ArmKillPoint(std::string name);
void KillPoint(std::string_view name);

}  // namespace engine
