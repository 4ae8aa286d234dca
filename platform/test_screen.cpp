/*
 * Decides when a desktop screen may close and how its time runs. Close asks the virtual
 * CloseEnabled, so overriding that is enough to change the rule. An advert's countdown stops along
 * with the screen's clock.
 */
#include "platform/test_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/main_thread_service.h"

namespace platform {

bool TestScreen::Close() {
  if (!CloseEnabled()) return false;
  open_ = false;
  return true;
}

void TestScreen::Advance(double realSeconds) {
  if (open_) secondsOpen_ += realSeconds;
}

bool TestAdvert::CountdownFinished() const { return secondsLeft_ <= kTimeEpsilon; }

bool TestAdvert::CloseEnabled() const {
  if (!IsOpen()) return false;
  return kind_ == AdvertKind::Rewarded || CountdownFinished();
}

void TestAdvert::Advance(double realSeconds) {
  if (!IsOpen()) return;
  TestScreen::Advance(realSeconds);
  secondsLeft_ = std::max(0.0, secondsLeft_ - realSeconds);
  // A remainder within kTimeEpsilon already counts as finished, so it becomes exactly 0 and
  // secondsLeft agrees with CountdownFinished.
  if (CountdownFinished()) secondsLeft_ = 0;
}

std::string TestAdvert::Title() const {
  return kind_ == AdvertKind::Rewarded ? "Test rewarded video" : "Test interstitial";
}

std::vector<std::string> TestAdvert::Lines() const {
  // Rounds up, so 2.3 s reads 3; taking kTimeEpsilon off first keeps a hair over 2 from reading 3.
  const auto whole = static_cast<int>(std::ceil(secondsLeft_ - kTimeEpsilon));
  std::vector<std::string> lines{fmt::format("Placement: {}", placement_)};
  if (kind_ == AdvertKind::Rewarded)
    lines.push_back(CountdownFinished() ? "Reward earned" : fmt::format("Reward in {} s", whole));
  else
    lines.push_back(CountdownFinished() ? "You may close this advert" : fmt::format("Close in {} s", whole));
  return lines;
}

}  // namespace platform
