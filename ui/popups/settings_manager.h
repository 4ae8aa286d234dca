#pragma once
// Opens the settings popup; bound to the settings button.
#include "engine/core/behaviour.h"

class SettingsManager : public engine::Behaviour {
 public:
  void OpenSettingsPopup();

 protected:
  bool WantsTick() const override { return false; }
};
