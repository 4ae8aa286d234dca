#pragma once
// The animation controller of a map button. Enabling it plays the appear
// animation: the button grows from nothing with a springy overshoot. While
// its "pop" parameter is on, the button then breathes (a gentle scale pulse)
// a few times to draw the eye and rests, so a map nobody touches comes to a
// still picture; turning "pop" off settles it back to rest at once.
// Disabling it stops whatever is playing where it is.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

class LevelButtonAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kPop = "pop";

  float appearSeconds = 0.4f;
  float pulseScale = 1.08f;
  float pulseSeconds = 0.55f;  // one way: rest to pulseScale
  int pulseLoops = 8;          // one-way halves; even, so the last ends at rest

  void SetBool(std::string_view name, bool value);
  // An unknown parameter reads false.
  bool GetBool(std::string_view name) const;

  enum class State { Stopped, Appearing, Resting, Pulsing };
  State state() const { return state_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Appear();
  void Settle();
  void StartPulse();
  void Play(engine::TweenPtr tween, State state);
  void Stop();

  std::map<std::string, bool, std::less<>> parameters_;
  engine::TweenPtr tween_;
  State state_ = State::Stopped;
};
