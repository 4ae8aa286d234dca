#pragma once
#include <string>
#include <string_view>

#include "platform/sdk_singleton.h"

// Reports progress: level notifications to the publisher SDK (which counts
// levels from 1) and design events to the analytics client.
class Analytics final : public platform::SdkSingleton<Analytics> {
 public:
  void Begin(int lvl);
  // lvl: "show_level"; name: the level's name for the publisher (Gamemanager::LevelName).
  void Win(int lvl, std::string_view name);
  void Lose(int lvl, std::string_view name);
  void StartStep(int lvl, int sublvl);
  void CompleteStep(int lvl, int sublvl);
  void FaileStep(int lvl, int sublvl);
  void CompleteMetaObject(int island, const std::string& nameObject);

 protected:
  bool WantsTick() const override { return false; }
};
