#pragma once
#include <string>

#include "platform/sdk_singleton.h"

// Reports progress: level notifications to the publisher SDK (which counts
// levels from 1) and design events to the analytics client.
class Analytics final : public platform::SdkSingleton<Analytics> {
 public:
  void Begin(int lvl);
  void Win(int lvl);
  void Lose(int lvl);
  void StartStep(int lvl, int sublvl);
  void CompleteStep(int lvl, int sublvl);
  void FaileStep(int lvl, int sublvl);
  void CompleteMetaObject(int island, const std::string& nameObject);

 protected:
  bool WantsTick() const override { return false; }
};
