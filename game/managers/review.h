#pragma once
#include <optional>

#include "engine/routine/routine.h"
#include "platform/sdk_singleton.h"
#include "platform/store_review.h"

// Drives the store's two-step review flow. Errors end a request silently:
// whether a review happened is the store's business.
class AndroidReviewManager final : public platform::SdkSingleton<AndroidReviewManager> {
 public:
  void RequestReview();
  int requestsFinished() const { return requestsFinished_; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::Routine RequestReviews();

  platform::StoreReview* _reviewManager = nullptr;
  std::optional<platform::ReviewTicket> _playReviewInfo;
  int requestsFinished_ = 0;
};

// Asks for a review on two fixed levels, every time they are loaded.
class RateUsManager final : public platform::SdkSingleton<RateUsManager> {
 public:
  static constexpr int FirstLevelToShow = 4;
  static constexpr int LasttLevelToShow = 21;

  void TryShowRateUs(int level);
  void ShowRate();

 protected:
  bool WantsTick() const override { return false; }
};
