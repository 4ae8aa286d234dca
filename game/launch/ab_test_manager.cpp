/*
 * Listens for the publisher SDK to become ready, reads the variant number from remote settings,
 * and passes its name to the log and to analytics.
 */
#include "game/launch/ab_test_manager.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"

std::string ABTestManager::VariantName(MetaABTest variant) {
  switch (variant) {
    case MetaABTest::CONTROL: return "CONTROL";
    case MetaABTest::HALF_BREEDS_1: return "HALF_BREEDS_1";
    case MetaABTest::HALF_BREEDS_2: return "HALF_BREEDS_2";
  }
  // A number without a case above comes back as its decimal digits, and SetVariant sends that text
  // to analytics unchanged.
  return std::to_string(static_cast<int>(variant));
}

void ABTestManager::OnSingletonAwake() {
  readyListener_ = platform::PlatformServices::Get().publisher().AddReadyListener([this] { OnSdkReady(); });
}

// The listener captures this, so it must be removed before the object goes.
void ABTestManager::OnSingletonDestroy() {
  if (platform::PlatformServices::IsInstalled())
    platform::PlatformServices::Get().publisher().RemoveReadyListener(readyListener_);
}

void ABTestManager::OnSdkReady() {
  variantReceived_ = true;
  SetVariant(static_cast<MetaABTest>(platform::PlatformServices::Get().publisher().GetRemoteInt(ABTestName, 0)));
}

void ABTestManager::SetVariant(MetaABTest variant) {
  _variant = variant;
  const std::string name = VariantName(_variant);
  engine::Log::Infof("A/B variant {}", name);
  if (platform::PlatformServices::IsInstalled()) platform::PlatformServices::Get().analytics().SetCustomDimension01(name);
}
