#pragma once
// The game's one store, reachable from anywhere: engine::Prefs::GetInt("level").
// The app opens the store file at start-up and installs it; until then (and in headless tests of
// game logic) a built-in in-memory store answers, so nothing needs a file to run.
#include <string>
#include <string_view>

#include "engine/store/persistent_store.h"

namespace engine {

class Prefs {
 public:
  // The store is not owned and must outlive its installation; nullptr goes back to the built-in one.
  static void Install(PersistentStore* store);
  static PersistentStore& Store();

  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0.f) { return Store().GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return Store().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
};

}  // namespace engine
