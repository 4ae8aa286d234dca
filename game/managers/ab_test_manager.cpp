#include "game/managers/ab_test_manager.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"

std::string ABTestManager::VariantName(MetaABTest variant) {
  switch (variant) {
    case MetaABTest::CONTROL: return "CONTROL";
    case MetaABTest::HALF_BREEDS_1: return "HALF_BREEDS_1";
    case MetaABTest::HALF_BREEDS_2: return "HALF_BREEDS_2";
  }
  return std::to_string(static_cast<int>(variant));
}

void ABTestManager::Awake() {
  readyListener_ = platform::PlatformServices::Get().publisher().AddReadyListener([this] { OnSdkReady(); });
}

void ABTestManager::OnDestroy() {
  if (platform::PlatformServices::IsInstalled())
    platform::PlatformServices::Get().publisher().RemoveReadyListener(readyListener_);
}

void ABTestManager::OnSdkReady() {
  platform::PlatformServices& services = platform::PlatformServices::Get();
  _variant = static_cast<MetaABTest>(services.publisher().GetRemoteInt(ABTestName, 0));
  variantReceived_ = true;
  const std::string name = VariantName(_variant);
  engine::Log::Infof("A/B variant {}", name);
  services.analytics().SetCustomDimension01(name);
}
