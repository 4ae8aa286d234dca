/*
 * Runs a review in two steps: a request yields a numbered ticket, and a launch spends that ticket
 * to open a test dialog. Request results and launch failures are posted to the queue, while a
 * launch that works calls back once Tick finds the dialog closed. Either way the caller hears from
 * Tick, never from inside its own call.
 */
#include "platform/desktop_store_review.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace platform {

void DesktopStoreReview::RequestReviewFlow(ReviewRequestCallback done) {
  ReviewRequestResult result;
  // The fault is read when the request is made; changing it during the wait doesn't alter this
  // result.
  if (fault_ == ReviewFault::RequestFails) {
    result.error = "review request failed (injected fault)";
  } else {
    result.ticket = ReviewTicket(++lastTicket_);
    unusedTickets_.insert(lastTicket_);
  }
  queue_.Post(kRequestSeconds, [done = std::move(done), result] {
    if (result.ticket)
      engine::Log::Infof("store review: ticket {} ready", result.ticket->id());
    else
      engine::Log::Infof("store review: {}", result.error);
    if (done) done(result);
  });
}

void DesktopStoreReview::Fail(ReviewLaunchCallback done, std::string error) {
  queue_.Post(0, [done = std::move(done), error = std::move(error)] {
    engine::Log::Infof("store review: {}", error);
    if (done) done(error);
  });
}

void DesktopStoreReview::LaunchReviewFlow(const ReviewTicket& ticket, ReviewLaunchCallback done) {
  // The ticket is spent before the other checks, so a failed launch uses it up too: retrying with
  // the same ticket gives "unknown or used", and a new request is needed.
  if (unusedTickets_.erase(ticket.id()) == 0) return Fail(std::move(done), "the review ticket is unknown or used");
  if (fault_ == ReviewFault::LaunchFails) return Fail(std::move(done), "review launch failed (injected fault)");
  if (dialog_) return Fail(std::move(done), "a review dialog is already showing");
  dialog_ = std::make_shared<TextTestScreen>(
      "Rate this game", std::vector<std::string>{"The store's review dialog appears here on a phone."});
  dialogDone_ = std::move(done);
  engine::Log::Info("store review: dialog shown");
}

void DesktopStoreReview::Tick(double realSeconds) {
  // First, so a flow started from the callback below answers on a later frame.
  queue_.Tick(realSeconds);
  if (dialog_) {
    dialog_->Advance(realSeconds);
    if (autoClose_ && dialog_->SecondsOpen() + kTimeEpsilon >= kAutoCloseSeconds) dialog_->Close();
    if (!dialog_->IsOpen()) {
      dialog_.reset();
      engine::Log::Info("store review: dialog closed");
      // Both dialog_ and dialogDone_ are empty before the callback runs, so it can launch another
      // review without having its new callback wiped afterwards.
      if (auto done = std::exchange(dialogDone_, nullptr))
        engine::Guarded("store review", "callback", [&] { done(std::nullopt); });
    }
  }
}

}  // namespace platform
