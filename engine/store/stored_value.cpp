#include "engine/store/stored_value.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace engine::stored {
namespace {

// A key read every frame with a bad value would flood the log: each line is written once a run.
void WarnOnce(const std::string& line) {
  static std::set<std::string> written;
  if (written.insert(line).second) Log::Warning(line);
}

// The stored value as text, whatever its type, for the warning.
std::string Shown(std::string_view key) {
  const std::string text = Prefs::GetString(key, "\x01");
  if (text != "\x01") return fmt::format("the text \"{}\"", text);
  return fmt::format("{}", Prefs::GetFloat(key));
}

bool HoldsInt(std::string_view key) {
  // A missing int reads as the fallback; a key of another type reads as whichever is asked.
  return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
}

}  // namespace

int Int(std::string_view key, int fallback) {
  if (!Prefs::HasKey(key)) return fallback;
  if (HoldsInt(key)) return Prefs::GetInt(key);
  WarnOnce(fmt::format("store: \"{}\" holds {} where a whole number belongs; using {}", key, Shown(key), fallback));
  return fallback;
}

int Clamped(std::string_view key, int low, int high, int fallback) {
  const int value = Int(key, fallback);
  const int used = std::clamp(value, low, high);
  if (used != value)
    WarnOnce(fmt::format("store: \"{}\" is {}, outside {} to {}; using {}", key, value, low, high, used));
  return used;
}

int Counter(std::string_view key) { return Clamped(key, 0, kCounterMax); }

int Index(std::string_view key, int count, std::string_view what) {
  const int value = Int(key, 0);
  if (count <= 0 || (value >= 0 && value < count)) return count <= 0 ? 0 : value;
  WarnOnce(fmt::format("store: \"{}\" is {}, beyond the {} {}; using 0", key, value, count, what));
  return 0;
}

float Fraction(std::string_view key, float fallback) {
  if (!Prefs::HasKey(key)) return fallback;
  constexpr float kMark = -12345.f;
  const float value = Prefs::GetFloat(key, kMark);
  if (value == kMark && Prefs::GetFloat(key, 0.f) == 0.f) {
    WarnOnce(fmt::format("store: \"{}\" holds {} where a number belongs; using {}", key,
                         HoldsInt(key) ? std::to_string(Prefs::GetInt(key)) : Shown(key), fallback));
    return fallback;
  }
  const float used = std::isnan(value) ? fallback : std::clamp(value, 0.f, 1.f);
  if (used != value) WarnOnce(fmt::format("store: \"{}\" is {}, outside 0 to 1; using {}", key, value, used));
  return used;
}

int Increment(int counter) { return counter >= kCounterMax ? kCounterMax : counter + 1; }

}  // namespace engine::stored
