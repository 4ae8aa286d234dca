#pragma once
// Process-wide state that outlives a World: static flags of the game flow,
// global click hooks and the like. Each owner registers how to reset its own
// statics once, in the file that defines them; ResetProcessStatics() puts all
// of them back to their start values, as a fresh launch would find them.
// Tests call it before each case. Singleton slots need no entry: they are
// handles and read as empty once their World is gone.
#include <functional>
#include <string_view>

namespace engine {

// Returns true so that it can initialise a file-scope constant:
//   const bool kStaticsRegistered = engine::RegisterProcessStatics("Gamemanager", [] { ... });
bool RegisterProcessStatics(std::string_view owner, std::function<void()> reset);

void ResetProcessStatics();

}  // namespace engine
