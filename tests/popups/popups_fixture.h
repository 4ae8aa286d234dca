#pragma once
// The popup layer as the game sets it up: desktop platform services ticked
// every frame, the haptics and ads managers, every popup built under the
// popup manager's canvas, and the test screen overlay above it all.
#include <memory>

#include "engine/core/process_statics.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/selectable.h"
#include "game/managers/ads_manager.h"
#include "game/managers/vibration_manager.h"
#include "platform/desktop_haptics.h"
#include "platform/desktop_publisher_sdk.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"
#include "popup_test_support.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/popups/message_popups.h"
#include "ui/popups/rate_popup.h"
#include "ui/popups/rewarded_video_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/test_screen_overlay.h"

namespace popup_test {

inline platform::PlatformOptions QuickAds() {
  platform::PlatformOptions options;
  options.readyDelaySeconds = 0;
  options.adCountdownSeconds = 1;
  return options;
}

class PopupsWorld : public PopupWorld {
 public:
  // given: a store to play on instead of a fresh one (a second launch on the same file).
  explicit PopupsWorld(platform::PlatformOptions options = QuickAds(),
                       std::unique_ptr<engine::PersistentStore> given = nullptr) {
    if (given) store = std::move(given);
    // Click feedback is the app's choice; tests count haptics from the popups alone.
    engine::ResetProcessStatics();
    engine::Prefs::Install(store.get());
    services = std::make_unique<platform::PlatformServices>(options, store->Database());
    platform::PlatformServices::Install(*services);
    world.AddSystem<platform::PlatformFrameSystem>(world.time());
    services->publisher().Initialize();

    vibration = Manager<VibrationManager>::Instance();
    ads = world.CreateObject("Ads")->AddComponent<AdsManager>();
    AddBackground();
    // A phone with a notch and a home bar: popups live inside the safe area.
    world.screen().safeArea = engine::Rect{0, 24, kWidth, kHeight - 24 - 44};
    ui::Canvas& canvas = ui::CreateCanvas(world, "PopupManager", 50);
    ui::RectTransform& root = ui::CreateElement("SafeArea", canvas.rectTransform());
    root.gameObject().AddComponent<ui::SafeArea>();
    settings = &BuildSettingsPopup(root);
    rate = &BuildRatePopup(root);
    rewarded = &BuildRewardedVideoPopup(root);
    interstitial = &BuildInterstitialPopup(root);
    alert = &BuildAlertPopup(root);
    bonus = &BuildBonusLevelPopup(root);
    manager = canvas.gameObject().AddComponent<PopupManager>();
    overlay = &BuildTestScreenOverlay(world);
    Idle(1);
  }
  ~PopupsWorld() {
    engine::ResetProcessStatics();
    // Run-long managers hold the SDK's listeners: let them go while it still exists.
    world.DestroyImmediate(&manager->gameObject());
    world.DestroyImmediate(&ads->gameObject());
    world.DestroyImmediate(&overlay->gameObject());
    platform::PlatformServices::Uninstall();
    engine::Prefs::Install(nullptr);
  }

  // Queues a popup and lets its show animation finish.
  void Open(UiPopup& popup) {
    manager->AddPopupToQueue(&popup);
    Idle(40);
  }
  void Seconds(double s) { Idle(static_cast<int>(s * 60 + 0.5)); }
  platform::DesktopPublisherSdk& sdk() { return *services->desktopPublisher(); }
  platform::DesktopHaptics& haptics() { return *services->desktopHaptics(); }
  int LightTaps() {
    int n = 0;
    for (const auto& r : haptics().Recent()) n += r.pattern == platform::HapticPattern::LightImpact;
    return n;
  }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  VibrationManager* vibration = nullptr;
  AdsManager* ads = nullptr;
  PopupManager* manager = nullptr;
  SettingsPopup* settings = nullptr;
  RatePopup* rate = nullptr;
  RewardedVideoPopup* rewarded = nullptr;
  InterstitialPopup* interstitial = nullptr;
  AlertPopup* alert = nullptr;
  BonusLevelPopup* bonus = nullptr;
  TestScreenOverlay* overlay = nullptr;
};

}  // namespace popup_test
