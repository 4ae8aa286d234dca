/*
 * Runs the store's review flow as a routine and starts it on the chosen levels. The first step
 * asks for a ticket and the second launches the dialog with it; each callback fills a shared
 * result that the routine waits on. A failure at either step ends the routine before the finished
 * count moves.
 */
#include "game/managers/review.h"

#include <memory>

#include "platform/platform_services.h"

void AndroidReviewManager::RequestReview() { StartRoutine(RequestReviews()); }

engine::Routine AndroidReviewManager::RequestReviews() {
  _reviewManager = &platform::PlatformServices::Get().storeReview();
  // Shared with the callback, so the slot lives until both the routine and the callback have let
  // go of it.
  auto request = std::make_shared<std::optional<platform::ReviewRequestResult>>();
  _reviewManager->RequestReviewFlow([request](const platform::ReviewRequestResult& r) { *request = r; });
  // Named waits: g++ 12 destroys a lambda temporary inside co_await twice.
  engine::WaitAwaiter ticketArrived = engine::Until([request] { return request->has_value(); });
  co_await ticketArrived;
  if (!(*request)->ticket) co_return;

  _playReviewInfo = (*request)->ticket;
  // The outer optional says the dialog has answered, the inner one holds an error; success is a
  // filled outer around an empty inner.
  auto launch = std::make_shared<std::optional<std::optional<std::string>>>();
  _reviewManager->LaunchReviewFlow(*_playReviewInfo,
                                   [launch](const std::optional<std::string>& error) { *launch = error; });
  engine::WaitAwaiter dialogClosed = engine::Until([launch] { return launch->has_value(); });
  co_await dialogClosed;
  _playReviewInfo.reset();
  if (launch->value()) co_return;
  co_await engine::NextFrame();
  ++requestsFinished_;
}

void RateUsManager::TryShowRateUs(int level) {
  if (level == LasttLevelToShow || level == FirstLevelToShow) ShowRate();
}

void RateUsManager::ShowRate() {
  if (AndroidReviewManager* review = AndroidReviewManager::Instance()) review->RequestReview();
}
