#pragma once
// `parents --check-content`: every drawing under content/art must load,
// rasterise and keep to what the rasteriser can draw; every sprite the data
// refers to must exist. Problems are written to report, one line each,
// starting with the file.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Returns 0 when everything passes, 1 otherwise (usable as an exit code).
// referencedSprites: paths under contentDir that content data points at,
// e.g. "art/ui/coin.svg".
int CheckContent(const std::filesystem::path& contentDir, std::ostream& report,
                 const std::vector<std::string>& referencedSprites = {});
