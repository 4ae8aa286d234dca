#pragma once
// What our SVG rasteriser cannot draw. A drawing that uses any of it would
// look wrong on screen without any error, so the content check refuses it.
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

// Problems with one drawing's text, each a sentence naming what was found.
std::vector<std::string> FindSvgProblems(std::string_view svg);

}  // namespace content_check
