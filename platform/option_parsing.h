#pragma once
// Parsers for the command-line options the desktop stand-ins take. Each throws
// std::invalid_argument with a message that quotes the bad text and says what was expected, for
// the app to print before it exits.
#include <string_view>

#include "platform/platform_options.h"

namespace platform {

// "KEY=VALUE" with a whole-number VALUE that fits an int ("level_cap=40", "ads_every=-1").
RemoteOverride ParseRemoteOverride(std::string_view text);
// "reward-first" or "close-first".
AdEventOrder ParseAdEventOrder(std::string_view text);
// "always" (1), "never" (0) or a fill rate from 0 to 1 ("0.3").
double ParseAdFill(std::string_view text);
// "none", "request" (asking for a review ticket fails) or "launch" (showing the dialog fails).
ReviewFault ParseReviewFault(std::string_view text);

}  // namespace platform
