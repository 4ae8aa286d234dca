#include "tools/content_check/svg_rules.h"

#include <regex>

namespace content_check {
namespace {

std::string WithoutComments(std::string_view svg) {
  std::string out;
  std::size_t i = 0;
  while (i < svg.size()) {
    const std::size_t open = svg.find("<!--", i);
    if (open == std::string_view::npos) {
      out.append(svg.substr(i));
      break;
    }
    out.append(svg.substr(i, open - i));
    const std::size_t close = svg.find("-->", open + 4);
    if (close == std::string_view::npos) break;
    i = close + 3;
  }
  return out;
}

// Tags must nest and close; a cut-off file fails here even when the
// rasteriser would draw the part it managed to read.
std::string CheckNesting(const std::string& svg) {
  std::vector<std::string> open;
  const std::regex tag(R"(<\s*(/?)\s*([A-Za-z][\w:.-]*)[^>]*?(/?)\s*>)");
  std::size_t consumed = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    consumed = static_cast<std::size_t>(m.position(0) + m.length(0));
    const std::string name = m[2].str();
    if (m[1].length() > 0) {
      if (open.empty() || open.back() != name) return "closes <" + name + "> that is not open";
      open.pop_back();
    } else if (m[3].length() == 0) {
      open.push_back(name);
    }
  }
  if (svg.find('<', consumed) != std::string::npos) return "ends inside a tag";
  if (!open.empty()) return "ends with <" + open.back() + "> still open";
  return {};
}

// Without userSpaceOnUse a plain number is still read as an absolute
// position, not a share of the shape's box; even "0" then means the
// drawing's left edge, not the shape's.
bool IsPercentOrMissing(const std::string& tag, const char* attribute) {
  const std::regex re(std::string(R"(\s)") + attribute + R"(\s*=\s*["']([^"']*)["'])");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return true;
  const std::string value = m[1].str();
  return !value.empty() && value.back() == '%';
}

void CheckGradients(const std::string& svg, std::vector<std::string>& problems) {
  const std::regex gradient(R"(<\s*(linearGradient|radialGradient)\b[^>]*>)");
  const char* linear[] = {"x1", "y1", "x2", "y2"};
  const char* radial[] = {"cx", "cy", "r", "fx", "fy"};
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    if (std::regex_search(tag, std::regex(R"(gradientUnits\s*=\s*["']userSpaceOnUse["'])"))) continue;
    const bool isLinear = (*it)[1].str() == "linearGradient";
    for (const char* a : isLinear ? std::vector<const char*>(linear, linear + 4) : std::vector<const char*>(radial, radial + 5)) {
      if (IsPercentOrMissing(tag, a)) continue;
      const std::regex idRe(R"(\sid\s*=\s*["']([^"']*)["'])");
      std::smatch id;
      const std::string name = std::regex_search(tag, id, idRe) ? " '" + id[1].str() + "'" : "";
      problems.push_back("gradient" + name + " gives " + a +
                         " without a percentage; use percentages or gradientUnits=\"userSpaceOnUse\"");
      break;
    }
  }
}

}  // namespace

std::vector<std::string> FindSvgProblems(std::string_view text) {
  std::vector<std::string> problems;
  const std::string svg = WithoutComments(text);
  if (svg.find("<svg") == std::string::npos) {
    problems.push_back("is not an SVG drawing");
    return problems;
  }
  if (std::string nesting = CheckNesting(svg); !nesting.empty()) problems.push_back("is malformed: " + nesting);

  struct Unsupported {
    const char* pattern;
    const char* what;
  };
  static const Unsupported kUnsupported[] = {
      {R"(<\s*text\b)", "<text> (draw labels in the engine)"},
      {R"(<\s*use\b)", "<use> (copy the shape instead)"},
      {R"(<\s*clipPath\b|\sclip-path\s*=|clip-path\s*:)", "clip-path"},
      {R"(<\s*filter\b|\sfilter\s*=|filter\s*:)", "filter (make shadows from offset shapes)"},
      {R"(<\s*mask\b|\smask\s*=|[;"'\s]mask\s*:)", "mask"},
      {R"(<\s*style\b)", "<style> (CSS is not read; use attributes)"},
  };
  for (const Unsupported& u : kUnsupported)
    if (std::regex_search(svg, std::regex(u.pattern))) problems.push_back(std::string("uses ") + u.what + ", which the rasteriser ignores");
  CheckGradients(svg, problems);
  return problems;
}

}  // namespace content_check
