#include "tools/content_check/svg_rules.h"

#include <cctype>
#include <optional>
#include <regex>

#include "engine/render/svg_attributes.h"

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

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '.' || c == '-';
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Tag {
  std::string_view text;  // from '<' to '>'
  std::string_view name;
  bool closing = false;
  bool selfClosing = false;
};

// The element tags in order, read by hand: std::regex recurses once per character and a long
// path's data would overflow the stack. `end` is where the last tag read ends; a '<' that starts
// no element (a prolog, a stray sign) is stepped over.
std::vector<Tag> Tags(std::string_view svg, std::size_t& end) {
  std::vector<Tag> tags;
  end = 0;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    std::size_t i = at + 1;
    while (i < svg.size() && IsSpace(svg[i])) ++i;
    Tag tag;
    tag.closing = i < svg.size() && svg[i] == '/';
    if (tag.closing) ++i;
    while (i < svg.size() && IsSpace(svg[i])) ++i;
    if (i >= svg.size() || !IsNameStart(svg[i])) continue;
    const std::size_t nameStart = i;
    while (i < svg.size() && IsNameChar(svg[i])) ++i;
    const std::size_t close = svg.find('>', i);
    if (close == std::string_view::npos) break;
    tag.name = svg.substr(nameStart, i - nameStart);
    tag.text = svg.substr(at, close - at + 1);
    std::size_t last = close;
    while (last > i && IsSpace(svg[last - 1])) --last;
    tag.selfClosing = !tag.closing && last > i && svg[last - 1] == '/';
    tags.push_back(tag);
    end = close + 1;
    at = close;
  }
  return tags;
}

// Tags must nest and close; a cut-off file fails here even when the
// rasteriser would draw the part it managed to read.
std::string CheckNesting(const std::string& svg) {
  std::vector<std::string_view> open;
  std::size_t consumed = 0;
  for (const Tag& tag : Tags(svg, consumed)) {
    if (tag.closing) {
      if (open.empty() || open.back() != tag.name) return "closes <" + std::string(tag.name) + "> that is not open";
      open.pop_back();
    } else if (!tag.selfClosing) {
      open.push_back(tag.name);
    }
  }
  if (svg.find('<', consumed) != std::string::npos) return "ends inside a tag";
  if (!open.empty()) return "ends with <" + std::string(open.back()) + "> still open";
  return {};
}

// Without userSpaceOnUse a plain number is still read as an absolute
// position, not a share of the shape's box; even "0" then means the
// drawing's left edge, not the shape's.
bool IsPercentOrMissing(std::string_view tag, const char* attribute) {
  const auto value = engine::FindTagAttribute(tag, attribute);
  return !value || (!value->empty() && value->back() == '%');
}

void CheckGradients(const std::string& svg, std::vector<std::string>& problems) {
  const std::vector<const char*> linear = {"x1", "y1", "x2", "y2"};
  const std::vector<const char*> radial = {"cx", "cy", "r", "fx", "fy"};
  std::size_t end = 0;
  for (const Tag& tag : Tags(svg, end)) {
    if (tag.closing || (tag.name != "linearGradient" && tag.name != "radialGradient")) continue;
    if (engine::FindTagAttribute(tag.text, "gradientUnits") == std::optional<std::string_view>("userSpaceOnUse"))
      continue;
    for (const char* a : tag.name == "linearGradient" ? linear : radial) {
      if (IsPercentOrMissing(tag.text, a)) continue;
      const auto id = engine::FindTagAttribute(tag.text, "id");
      const std::string name = id ? " '" + std::string(*id) + "'" : "";
      problems.push_back("gradient" + name + " gives " + a +
                         " without a percentage; use percentages or gradientUnits=\"userSpaceOnUse\"");
      break;
    }
  }
}

// Runs of white space shrink to one space, so that no pattern's \s* has more than one character
// to match (std::regex recurses per character).
std::string CollapseSpaces(const std::string& svg) {
  std::string out;
  out.reserve(svg.size());
  for (char c : svg) {
    if (IsSpace(c) && !out.empty() && out.back() == ' ') continue;
    out += IsSpace(c) ? ' ' : c;
  }
  return out;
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
  const std::string collapsed = CollapseSpaces(svg);
  for (const Unsupported& u : kUnsupported)
    if (std::regex_search(collapsed, std::regex(u.pattern)))
      problems.push_back(std::string("uses ") + u.what + ", which the rasteriser ignores");
  CheckGradients(svg, problems);
  return problems;
}

}  // namespace content_check
