/*
 * Splits one start tag into attributes with a single left-to-right scan. TagAttributes does the
 * parsing, and the other two functions run it afresh on each call, one to look a name up, the
 * other to copy the tag around the spans it drops. Names and values are views into the caller's
 * tag, so they hold only as long as its characters do.
 */
#include "engine/render/svg_attributes.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

}  // namespace

std::vector<TagAttribute> TagAttributes(std::string_view tag) {
  std::vector<TagAttribute> out;
  std::size_t i = tag.empty() || tag[0] != '<' ? 0 : 1;
  while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>' && tag[i] != '/') ++i;  // the element's name
  while (i < tag.size()) {
    const std::size_t begin = i;
    i = SkipSpaces(tag, i);
    if (i >= tag.size() || tag[i] == '>' || tag[i] == '/') break;
    const std::size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/') ++i;
    TagAttribute attribute{tag.substr(nameStart, i - nameStart), {}, begin, i};
    // Only '=' can leave the name empty here; without the step the scan would stay on it forever.
    if (i == nameStart) {
      ++i;  // a stray character: step over it
      continue;
    }
    const std::size_t afterName = SkipSpaces(tag, i);
    if (afterName < tag.size() && tag[afterName] == '=') {
      i = SkipSpaces(tag, afterName + 1);
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char quote = tag[i];
        // With no closing quote find returns npos, and the cap makes the value run to the tag's
        // end.
        const std::size_t close = std::min(tag.find(quote, i + 1), tag.size());
        attribute.value = tag.substr(i + 1, close - i - 1);
        i = std::min(close + 1, tag.size());
      } else {
        const std::size_t start = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;
        attribute.value = tag.substr(start, i - start);
      }
    }
    attribute.end = i;
    out.push_back(attribute);
  }
  return out;
}

std::optional<std::string_view> FindTagAttribute(std::string_view tag, std::string_view name) {
  for (const TagAttribute& a : TagAttributes(tag))
    if (a.name == name) return a.value;
  return std::nullopt;
}

std::string WithoutTagAttributes(std::string_view tag, const std::vector<std::string_view>& names) {
  std::string out;
  std::size_t kept = 0;
  for (const TagAttribute& a : TagAttributes(tag)) {
    if (std::find(names.begin(), names.end(), a.name) == names.end()) continue;
    // Dropping x from "a x='1' y='2'" finds begin 1 and end 7, which leaves "a" and " y='2'".
    out.append(tag.substr(kept, a.begin - kept));
    kept = a.end;
  }
  out.append(tag.substr(kept));
  return out;
}

}  // namespace engine
