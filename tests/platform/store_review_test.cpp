// The review flow's two steps answer on later frames; injected failures come back as errors the
// game can swallow, and never open a dialog.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/desktop_store_review.h"
#include "platform_test_support.h"

namespace {

using platform::DesktopStoreReview;
using platform::ReviewFault;
using platform::ReviewRequestResult;
using platform_test::kFrame;
using platform_test::TickFor;

class StoreReviewTest : public platform_test::QuietTest {
 protected:
  // Asks for a ticket and waits for the answer.
  std::optional<ReviewRequestResult> Request(DesktopStoreReview& review) {
    // Empty until the callback runs, so a caller can tell no answer from an answer that carries an
    // error.
    std::optional<ReviewRequestResult> result;
    review.RequestReviewFlow([&](const ReviewRequestResult& r) { result = r; });
    EXPECT_FALSE(result) << "the answer must come on a later frame";
    TickFor(review, DesktopStoreReview::kRequestSeconds);
    return result;
  }
};

TEST_F(StoreReviewTest, TicketOpensTheDialogAndTheFlowEndsWhenItCloses) {
  // The second argument turns auto-close off, so the dialog stays until the test closes it.
  DesktopStoreReview review(ReviewFault::None, false);
  const auto requested = Request(review);
  // Checks the answer before the ticket inside it, since reading through an empty optional is
  // undefined. The message makes the same distinction.
  ASSERT_TRUE(requested && requested->ticket) << (requested ? requested->error : "no answer");

  int finished = 0;
  std::optional<std::string> error;
  review.LaunchReviewFlow(*requested->ticket, [&](const std::optional<std::string>& e) {
    ++finished;
    error = e;
  });
  const auto dialog = review.Dialog();
  ASSERT_NE(dialog, nullptr);
  TickFor(review, 3.0);
  EXPECT_EQ(finished, 0) << "the flow lasts as long as the dialog";
  // Close succeeds at once, but the flow reports its end only from the next Tick, with no error,
  // and the dialog is dropped by then.
  ASSERT_TRUE(dialog->Close());
  EXPECT_EQ(finished, 0);
  review.Tick(kFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(review.Dialog(), nullptr);
}

TEST_F(StoreReviewTest, TicketWorksOnce) {
  DesktopStoreReview review(ReviewFault::None, true);
  const auto requested = Request(review);
  ASSERT_TRUE(requested && requested->ticket);
  // An empty callback is accepted; this launch only serves to use up the ticket.
  review.LaunchReviewFlow(*requested->ticket, {});
  TickFor(review, DesktopStoreReview::kAutoCloseSeconds);
  ASSERT_EQ(review.Dialog(), nullptr) << "auto-close";

  std::optional<std::string> error;
  // The same ticket again. No dialog opens, and the refusal arrives through the callback on the
  // next Tick rather than from the call itself.
  review.LaunchReviewFlow(*requested->ticket, [&](const std::optional<std::string>& e) { error = e; });
  EXPECT_EQ(review.Dialog(), nullptr);
  review.Tick(kFrame);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("unknown or used"), std::string::npos) << *error;
}

TEST_F(StoreReviewTest, InjectedRequestFailureGivesAnErrorAndNoTicket) {
  // The fault is present from the start, so the request itself fails. It is still answered, after
  // the usual wait, with error text in place of a ticket.
  DesktopStoreReview review(ReviewFault::RequestFails, false);
  const auto requested = Request(review);
  ASSERT_TRUE(requested);
  EXPECT_FALSE(requested->ticket);
  EXPECT_NE(requested->error.find("injected"), std::string::npos) << requested->error;
}

TEST_F(StoreReviewTest, InjectedLaunchFailureGivesAnErrorOnALaterFrameAndNoDialog) {
  DesktopStoreReview review(ReviewFault::None, false);
  const auto requested = Request(review);
  ASSERT_TRUE(requested && requested->ticket);
  // Set only after a ticket was obtained, so the request succeeds and the launch alone fails.
  review.SetFault(ReviewFault::LaunchFails);

  int calls = 0;
  std::optional<std::string> error;
  review.LaunchReviewFlow(*requested->ticket, [&](const std::optional<std::string>& e) {
    ++calls;
    error = e;
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(review.Dialog(), nullptr);
  review.Tick(kFrame);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("injected"), std::string::npos) << *error;
  // A further second of frames shows that the failure is reported once.
  TickFor(review, 1.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
