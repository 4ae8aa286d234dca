#pragma once
// What a real SDK draws over the game (an advert, the privacy screen, the store's review dialog)
// has nothing to draw it on the desktop, so each is a state object instead: a view draws it from
// Title and Lines with a close button, and Close is the player tapping that button. The service
// that opened the screen notices the close on its next Tick and raises its events then.
//
// Services hand screens out as shared_ptr, so a view may hold one across frames; once closed it
// stays closed, and the service forgets it.
#include <string>
#include <vector>

namespace platform {

class TestScreen {
 public:
  TestScreen() = default;
  virtual ~TestScreen() = default;
  TestScreen(const TestScreen&) = delete;
  TestScreen& operator=(const TestScreen&) = delete;

  virtual std::string Title() const = 0;
  virtual std::vector<std::string> Lines() const = 0;
  virtual bool CloseEnabled() const { return open_; }

  // False, and nothing happens, when the button is disabled or the screen is already closed.
  bool Close();
  bool IsOpen() const { return open_; }
  double SecondsOpen() const { return secondsOpen_; }

  // Driven by the owning service. A closed screen's clock stops.
  virtual void Advance(double realSeconds);

 private:
  bool open_ = true;
  double secondsOpen_ = 0;
};

// A screen that only shows text and a close button.
class TextTestScreen final : public TestScreen {
 public:
  TextTestScreen(std::string title, std::vector<std::string> lines)
      : title_(std::move(title)), lines_(std::move(lines)) {}
  std::string Title() const override { return title_; }
  std::vector<std::string> Lines() const override { return lines_; }

 private:
  std::string title_;
  std::vector<std::string> lines_;
};

enum class AdvertKind { Rewarded, Interstitial };

// A full-screen test advert with a countdown in real seconds (it runs while the game's time scale
// is 0). A rewarded video pays out once the countdown ends; its close button works from the start,
// and closing early forfeits the reward. An interstitial's close button works only once its
// countdown ends.
class TestAdvert final : public TestScreen {
 public:
  TestAdvert(AdvertKind kind, std::string placement, double countdownSeconds)
      : kind_(kind), placement_(std::move(placement)), secondsLeft_(countdownSeconds) {}

  AdvertKind kind() const { return kind_; }
  const std::string& placement() const { return placement_; }
  double secondsLeft() const { return secondsLeft_; }
  bool CountdownFinished() const;

  std::string Title() const override;
  std::vector<std::string> Lines() const override;
  bool CloseEnabled() const override;
  void Advance(double realSeconds) override;

 private:
  AdvertKind kind_;
  std::string placement_;
  double secondsLeft_;
};

}  // namespace platform
