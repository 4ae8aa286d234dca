#pragma once
// The attributes of one XML start tag ("<svg width='8' ...>"), read by hand:
// std::regex recurses once per character it matches, so a long attribute
// value (a detailed path, a typo of 100,000 digits) overflows the stack.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TagAttribute {
  std::string_view name;
  std::string_view value;
  std::size_t begin = 0, end = 0;  // the whole attribute, from the space before it, within the tag
};

// Every attribute of the tag, in order; a value cut short runs to the tag's end.
std::vector<TagAttribute> TagAttributes(std::string_view tag);
std::optional<std::string_view> FindTagAttribute(std::string_view tag, std::string_view name);
// The tag with the named attributes taken out.
std::string WithoutTagAttributes(std::string_view tag, const std::vector<std::string_view>& names);

}  // namespace engine
