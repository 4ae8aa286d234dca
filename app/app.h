#pragma once
#include "app/options.h"

namespace parents {

// Sets up the store, services and scenes, runs the chosen backend, and
// returns the process exit code.
int RunApp(const Options& options);

}  // namespace parents
