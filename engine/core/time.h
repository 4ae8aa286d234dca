#pragma once
// The frame clock. Game time follows the time scale; real time does not.
// While FixedUpdate runs, deltaTime() reads the fixed step, as physics code expects.

namespace engine {

class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaxFrameDelta = 1.0 / 3.0;  // a long stall never runs a burst of steps

  // The current world's clock (for game code).
  static const Time& Current();

  float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  float timeScale() const { return static_cast<float>(timeScale_); }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  long long frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Driven by the World.
  void BeginFrame(double realSeconds);
  // Returns how many fixed steps are due this frame.
  int TakeFixedSteps();
  void EnterFixedStep();
  void LeaveFixedStep() { inFixedStep_ = false; }
  long long fixedStepCount() const { return fixedStepCount_; }

 private:
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double fixedDeltaTime_ = kFixedDeltaTime;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  double timeScale_ = 1;
  long long frameCount_ = 0;
  long long fixedStepCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
