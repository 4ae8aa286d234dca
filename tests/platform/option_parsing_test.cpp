// The command-line options of the desktop stand-ins: good text parses, bad text is a clear error
// that quotes what was given.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/option_parsing.h"

namespace {

using platform::AdEventOrder;
using platform::RemoteOverride;
using platform::ReviewFault;

template <typename Parse>
void ExpectRejected(Parse parse, const std::string& text, const std::string& option) {
  try {
    parse(text);
    ADD_FAILURE() << "\"" << text << "\" was accepted";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"" + text + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(option), std::string::npos) << message;
  }
}

TEST(RemoteOverrideParsing, AcceptsKeyEqualsWholeNumber) {
  EXPECT_EQ(platform::ParseRemoteOverride("level_cap=40"), (RemoteOverride{"level_cap", 40}));
  EXPECT_EQ(platform::ParseRemoteOverride("offset=-3"), (RemoteOverride{"offset", -3}));
  // The largest value a 32-bit int holds; 3000000000 in the rejected list is beyond it and must be
  // an error, not wrap around.
  EXPECT_EQ(platform::ParseRemoteOverride("a.b=2147483647"), (RemoteOverride{"a.b", 2147483647}));
}

TEST(RemoteOverrideParsing, RejectsAnythingElse) {
  // "1.5" and "12abc" start with a valid number, so the parser has to insist that the whole text
  // is used up.
  for (const char* text : {"level_cap", "=3", "level_cap=", "level_cap=abc", "level_cap=1.5", "level_cap=12abc",
                           "level_cap=3000000000", "level cap=3", "a=b=3", "a= 3", "a=+3"})
    ExpectRejected(platform::ParseRemoteOverride, text, "--remote");
}

TEST(AdOptionParsing, EventOrderAndFill) {
  EXPECT_EQ(platform::ParseAdEventOrder("reward-first"), AdEventOrder::RewardFirst);
  EXPECT_EQ(platform::ParseAdEventOrder("close-first"), AdEventOrder::CloseFirst);
  for (const char* text : {"", "reward_first", "Close-First", "both"})
    ExpectRejected(platform::ParseAdEventOrder, text, "--ad-events");

  EXPECT_EQ(platform::ParseAdFill("always"), 1.0);
  EXPECT_EQ(platform::ParseAdFill("never"), 0.0);
  // 0.25 is exact in binary, so comparing with == is sound here.
  EXPECT_EQ(platform::ParseAdFill("0.25"), 0.25);
  EXPECT_EQ(platform::ParseAdFill("1"), 1.0);
  // "nan" needs refusing in its own right, since NaN compares false against both ends of the 0 to
  // 1 range. "0x1p-2" is 0.25 in hexadecimal notation, refused for its form rather than its size.
  for (const char* text : {"", "sometimes", "1.5", "-0.1", "nan", "inf", "0.5x", " 0.5", "+0.5", "0x1p-2"})
    ExpectRejected(platform::ParseAdFill, text, "--ad-fill");
}

TEST(ReviewOptionParsing, Faults) {
  EXPECT_EQ(platform::ParseReviewFault("none"), ReviewFault::None);
  EXPECT_EQ(platform::ParseReviewFault("request"), ReviewFault::RequestFails);
  EXPECT_EQ(platform::ParseReviewFault("launch"), ReviewFault::LaunchFails);
  ExpectRejected(platform::ParseReviewFault, "both", "--review-fault");
}

}  // namespace
