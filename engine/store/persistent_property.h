#pragma once
// A number bound to one store key, for settings that read like plain variables:
//
//   engine::PersistentInt bestScore{"best_score"};
//   if (score > bestScore) bestScore = score;   // saved at once
//
// Each read asks Prefs, so a change made through Prefs directly shows up here too.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/store/prefs.h"

namespace engine {

template <typename T>
class PersistentNumber {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "the store keeps int and float numbers");

 public:
  explicit PersistentNumber(std::string key, T fallback = T{}) : key_(std::move(key)), fallback_(fallback) {}

  // Two properties for the same key read and write the same value; assigning one property to
  // another would be ambiguous (rebind, or copy the value?), so it is not allowed.
  PersistentNumber(const PersistentNumber&) = default;
  PersistentNumber& operator=(const PersistentNumber&) = delete;

  T Value() const {
    if constexpr (std::is_same_v<T, int>)
      return Prefs::GetInt(key_, fallback_);
    else
      return Prefs::GetFloat(key_, fallback_);
  }
  operator T() const { return Value(); }

  void Set(T value) {
    if constexpr (std::is_same_v<T, int>)
      Prefs::SetInt(key_, value);
    else
      Prefs::SetFloat(key_, value);
  }
  PersistentNumber& operator=(T value) {
    Set(value);
    return *this;
  }

  const std::string& Key() const { return key_; }
  T Default() const { return fallback_; }

 private:
  std::string key_;
  T fallback_;
};

using PersistentInt = PersistentNumber<int>;
using PersistentFloat = PersistentNumber<float>;

}  // namespace engine
