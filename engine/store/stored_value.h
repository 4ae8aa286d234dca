#pragma once
// Reads of stored values that the game cannot take on trust: the file may come from an older or
// newer version of the game, from before a content update shortened a list, or from a hand edit.
// Each read gives a value the game can use, and says once (per key and value, per run) in one
// warning line what was wrong and what is used instead, so a bad value never stops a level.
//
//   const int sub = engine::stored::Index("current_multi_level", rowLength, "sub-levels in its row");
//   engine::Prefs::SetInt("show_level", engine::stored::Increment(shown));
#include <climits>
#include <string_view>

namespace engine::stored {

// The most a counter holds: one below the largest int, so counter + 1 never overflows.
inline constexpr int kCounterMax = INT_MAX - 1;

// The int under key, or fallback when absent. A value of another type (text where a number is
// expected) is reported and reads as fallback.
int Int(std::string_view key, int fallback = 0);
// As Int, clamped into [low, high] (reported when it had to be).
int Clamped(std::string_view key, int low, int high, int fallback = 0);
// A count that only grows ("show_level", "multi_level"): in [0, kCounterMax].
int Counter(std::string_view key);
// An index into a list of count entries: a value outside it reads as 0, the list's first entry.
// `what` names the list in the warning ("sub-levels in its row"). An empty list reads 0 silently.
int Index(std::string_view key, int count, std::string_view what);
// The float under key in [0, 1] (NaN reads as fallback).
float Fraction(std::string_view key, float fallback = 0.f);

// counter + 1, saturating at kCounterMax.
int Increment(int counter);

}  // namespace engine::stored
