#pragma once
// The meter's number: the fill as whole per cent, cut off rather than rounded
// so the bar never claims more than it shows. At rest it reads "5%"; while the
// bar moves it is padded to two digits ("05%") so the label does not jump in
// width as it counts.
#include <string>

namespace emoji {

int WholePercent(float fill);
std::string RestingPercentText(float fill);
std::string MovingPercentText(float fill);

}  // namespace emoji
