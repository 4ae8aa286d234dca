#pragma once
// Just enough UTF-8 for splitting text into runs.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point at text[i] and moves i past it. Bad bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

// Code points that never stand alone: they join the emoji before them.
bool IsEmojiJoiner(char32_t cp);

}  // namespace engine
