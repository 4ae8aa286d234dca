#pragma once
// The command line of the `parents` executable.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_options.h"

namespace parents {

struct Options {
  bool headless = false;
  long long frames = -1;
  int autoplay = -1;
  double autoplayLoseRate = 0.1;
  int autoplayIslands = 0;
  bool soak = false;
  bool soakPaidOnly = false;
  std::string soakAfter;  // "show_level;total;event;identifier" reported by a killed soak run
  std::filesystem::path replay;
  std::filesystem::path screenshotDir;
  bool dumpStore = false;
  bool dumpAnalytics = false;
  bool checkContent = false;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  bool reset = false;
  std::optional<int> variant;
  std::optional<unsigned> seed;
  double timeScale = 1.0;
  int width = 540;
  int height = 960;
  bool sizeGiven = false;
  bool reportTiming = false;  // FIRST_PRESENT, SCENE_PRESENT, SCENE_FRAMES and FRAMES lines on stdout
  bool artCache = true;       // --no-art-cache: rasterise every drawing afresh
  bool redrawAlways = false;  // --redraw-always: the window draws every frame, changed or not
  std::vector<std::pair<std::string, int>> remote;
  std::string adEvents = "reward-first";
  double adFillRate = 1.0;  // --ad-fill: 0 never has a video to show
  platform::ReviewFault reviewFault = platform::ReviewFault::None;
};

struct ParseResult {
  Options options;
  bool help = false;
  std::string error;  // non-empty: print it with the usage and exit 2
};

ParseResult ParseOptions(int argc, const char* const* argv);
const char* Usage();

}  // namespace parents
