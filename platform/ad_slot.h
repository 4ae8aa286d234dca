#pragma once
// One advert the SDK keeps loaded, ready to show. Each load fills with the configured chance,
// drawn from engine::Random: a rate of 1 always fills and 0 never does. A load that comes back
// empty is tried again a little later, as ad networks do; the next load starts as soon as the
// shown advert closes.
namespace platform {

class AdSlot {
 public:
  static constexpr double kNoFillRetrySeconds = 2.0;

  explicit AdSlot(double fillRate) : fillRate_(fillRate) {}

  // The first load, once the SDK is ready.
  void Start();
  void Tick(double realSeconds);

  bool IsLoaded() const { return state_ == State::Loaded; }
  // Hands the loaded advert over for showing. False when none is loaded.
  bool Take();
  // The advert that was taken has closed.
  void Finished();

 private:
  enum class State { Idle, WaitingToRetry, Loaded, Showing };
  void Load();

  double fillRate_;
  State state_ = State::Idle;
  double retryIn_ = 0;
};

}  // namespace platform
