#pragma once
// How the desktop stand-ins behave. The app fills this from its command line; tests set fields
// directly. A real SDK ignores all of it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/publisher_types.h"

namespace platform {

// "--remote KEY=VALUE": a remote number forced from the command line, over the file's value.
struct RemoteOverride {
  std::string key;
  int value = 0;
  bool operator==(const RemoteOverride&) const = default;
};

// Real SDKs disagree on which callback comes first after a rewarded video, so the stand-in can
// play either order and game code gets tested against both.
enum class AdEventOrder { RewardFirst, CloseFirst };

enum class ReviewFault { None, RequestFails, LaunchFails };

struct PlatformOptions {
  // Real seconds from PublisherSdk::Initialize to readiness.
  double readyDelaySeconds = 0.5;
  // JSON object of whole numbers; empty means no file. The game passes content/remote_config.json.
  std::filesystem::path remoteConfigFile;
  // Applied over the file in order, so a later override of the same key wins.
  std::vector<RemoteOverride> remoteOverrides;
  // Chance that an advert load fills: 1 keeps one ready at all times, 0 never has one.
  double adFillRate = 1.0;
  AdEventOrder adEventOrder = AdEventOrder::RewardFirst;
  // Real seconds a test advert runs before a rewarded video pays out or an interstitial may close.
  double adCountdownSeconds = 3.0;
  // Test screens close themselves (adverts when their countdown ends), for headless runs.
  bool autoClose = false;
  // What each rewarded placement pays; a placement not listed pays one "reward".
  std::vector<RewardPlacement> rewards;
  // The values the analytics backend is configured to accept for custom dimension 01.
  // "OTHER" stands in for an A/B value the game has no name for.
  std::vector<std::string> customDimensions01 = {"CONTROL", "HALF_BREEDS_1", "HALF_BREEDS_2", "OTHER"};
  ReviewFault reviewFault = ReviewFault::None;
};

}  // namespace platform
