#pragma once
// Draws what the desktop stand-ins of the platform services open over the
// game (test adverts with their countdown, the privacy screen, the store's
// review dialog), since on the desktop nothing else would: a full-screen dark
// page with the title, the lines, a countdown bar and a close button that is
// the player closing it. While a screen is open the page takes every press.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "ui/kit/kit.h"

namespace engine {
class World;
}
namespace platform {
class TestScreen;
}

class TestScreenOverlay final : public engine::Behaviour {
 public:
  // Above every popup and window.
  static constexpr int kSortOrder = 1000;

  engine::Handle<engine::GameObject> page;  // shown only while a screen is open
  engine::ui::Text* title = nullptr;
  engine::ui::Text* lines = nullptr;
  engine::ui::Text* countdown = nullptr;
  engine::ui::RectTransform* countdownBadge = nullptr;
  kit::ProgressBarView* countdownBar = nullptr;
  kit::KitButton close;

  // The screen drawn now, or null.
  const std::shared_ptr<platform::TestScreen>& shown() const { return shown_; }
  // What the close button does: closes the shown screen when it may close.
  void CloseShown();
  // The back key: a running advert keeps playing and shows its countdown
  // (closing it would forfeit the reward); anything else closes. False when
  // no screen is open.
  bool OnBack();

  void Update() override;

 private:
  void Refresh();
  void SetText(engine::ui::Text* text, const std::string& value);
  std::shared_ptr<platform::TestScreen> shown_;
  bool closeGreyed_ = false;
};

// A run-long canvas (kept across scene loads) with the overlay on it.
TestScreenOverlay& BuildTestScreenOverlay(engine::World& world);
