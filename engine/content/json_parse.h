#pragma once
// Parsing authored JSON so that every fault is a ContentError naming the
// field it was found in: a number too large for a double ("1e400") stops at
// "MultiLevels[3][0]", not somewhere in the parser.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Content never nests this deep; a file that does is refused before it can
// exhaust the stack of whatever walks it.
inline constexpr int kMaxJsonDepth = 64;

// Throws ContentError(file, field, problem) for bad syntax, a number out of
// range, or nesting beyond kMaxJsonDepth.
nlohmann::json ParseJsonText(std::string_view text, const std::filesystem::path& file);

}  // namespace engine
