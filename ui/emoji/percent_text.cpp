/*
 * Makes the meter's percentage text by truncation: 0.058 reads "5%" at rest and "05%" while
 * moving.
 */
#include "ui/emoji/percent_text.h"

#include <fmt/format.h>

namespace emoji {

int WholePercent(float fill) { return static_cast<int>(fill * 100.f); }
std::string RestingPercentText(float fill) { return fmt::format("{}%", WholePercent(fill)); }
std::string MovingPercentText(float fill) { return fmt::format("{:02}%", WholePercent(fill)); }

}  // namespace emoji
