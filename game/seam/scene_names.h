#pragma once
#include <string>

// The names every scene is registered and loaded by.
namespace Scenes {
inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kParents = "Parents";
inline constexpr const char* kMetaCore = "MetaCore";
inline constexpr const char* kSagaMap = "SagaMap";
inline constexpr const char* kBonus = "Bonus";
inline constexpr const char* kTestLoader = "TestLoader";
}  // namespace Scenes

struct SceneNames {
  std::string MetaCore = Scenes::kMetaCore;
  std::string TestLoader = Scenes::kTestLoader;
};
