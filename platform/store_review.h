#pragma once
// The app store's in-app review flow, in its two steps: ask the store for a ticket, then use the
// ticket to show the store's review dialog. The store decides whether the dialog really appears
// and never says whether the player left a review, so the game treats every outcome, errors
// included, as "carry on" and shows nothing about it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/main_thread_service.h"

namespace platform {

// Good for one LaunchReviewFlow.
class ReviewTicket {
 public:
  explicit ReviewTicket(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

// Either a ticket or the store's error message.
struct ReviewRequestResult {
  std::optional<ReviewTicket> ticket;
  std::string error;
};

using ReviewRequestCallback = std::function<void(const ReviewRequestResult&)>;
// The flow has finished: nothing, or the store's error message.
using ReviewLaunchCallback = std::function<void(const std::optional<std::string>& error)>;

class StoreReview : public MainThreadService {
 public:
  // done runs a frame or more later, on the main thread.
  virtual void RequestReviewFlow(ReviewRequestCallback done) = 0;
  // done runs once the dialog has closed, or a frame or more later with an error when it couldn't
  // be shown. A ticket works once.
  virtual void LaunchReviewFlow(const ReviewTicket& ticket, ReviewLaunchCallback done) = 0;
};

}  // namespace platform
