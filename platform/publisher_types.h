#pragma once
// Plain values the publisher SDK hands to the game.
#include <string>
#include <string_view>

namespace platform {

// What a rewarded video paid out; the publisher configures it per placement.
struct RewardPlacement {
  std::string placement;
  std::string rewardName;
  int amount = 0;
  bool operator==(const RewardPlacement&) const = default;
};

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

std::string_view TrackingStatusName(TrackingStatus status);

}  // namespace platform
