#pragma once
// Loading and checking the game's authored content at start-up.
#include <filesystem>
#include <ostream>

#include "app/options.h"

namespace parents {

std::filesystem::path ContentDir(const Options& options);
// Registers every level type and loads the level lists. A broken file is
// reported with its name and field; false means the game can't start.
bool LoadGameContent(const Options& options);
// `--check-content`: every drawing and every data file. Returns the exit code.
int CheckAllContent(const Options& options, std::ostream& report);

}  // namespace parents
