#pragma once
// The store review flow on the desktop: tickets come back a little later, as from the store's
// service, and launching shows a test review dialog that the player (or a test) closes. Failures
// can be switched on to walk the game's silent-failure path.
#include <cstdint>
#include <memory>
#include <set>

#include "platform/main_thread_queue.h"
#include "platform/platform_options.h"
#include "platform/store_review.h"
#include "platform/test_screen.h"

namespace platform {

class DesktopStoreReview final : public StoreReview {
 public:
  // How long the store's service takes to hand out a ticket.
  static constexpr double kRequestSeconds = 0.1;
  // How long the dialog stays up when autoClose is set.
  static constexpr double kAutoCloseSeconds = 0.5;

  DesktopStoreReview(ReviewFault fault, bool autoClose) : fault_(fault), autoClose_(autoClose) {}

  void RequestReviewFlow(ReviewRequestCallback done) override;
  void LaunchReviewFlow(const ReviewTicket& ticket, ReviewLaunchCallback done) override;
  void Tick(double realSeconds) override;

  void SetFault(ReviewFault fault) { fault_ = fault; }
  // The review dialog while it is open, or null.
  std::shared_ptr<TestScreen> Dialog() const { return dialog_; }

 private:
  void Fail(ReviewLaunchCallback done, std::string error);

  ReviewFault fault_;
  bool autoClose_;
  std::uint64_t lastTicket_ = 0;
  std::set<std::uint64_t> unusedTickets_;
  std::shared_ptr<TestScreen> dialog_;
  ReviewLaunchCallback dialogDone_;
  MainThreadQueue queue_{"store review"};
};

}  // namespace platform
