/*
 * Fetches the player's variant number when the publisher SDK is ready, stores it, and reports it
 * to the log and to analytics. The two can differ: the log shows the raw number of an unnamed
 * variant, while analytics gets a fixed substitute.
 */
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

// Detects an unnamed variant by VariantName's fallback to digits: if 7 has no case, the name is
// "7", equal to the number's text, and the substitute is returned. A variant's name must therefore
// never be its own number.
std::string ABTestManager::DimensionFor(MetaABTest variant) {
  const std::string name = VariantName(variant);
  // Analytics takes only the dimension values configured for the game: a
  // remote number the game has no name for goes out as the stand-in, never
  // as no dimension at all.
  if (name != std::to_string(static_cast<int>(variant))) return name;
  engine::Log::Warningf("A/B variant {} has no name; analytics dimension 01 is {}", name, kUnknownVariantDimension);
  return kUnknownVariantDimension;
}

void ABTestManager::Awake() {
  readyListener_ = platform::PlatformServices::Get().publisher().AddReadyListener([this] { OnSdkReady(); });
}

// Removes the listener because it captures this. The check covers a shutdown in which the platform
// services have already gone.
void ABTestManager::OnDestroy() {
  if (platform::PlatformServices::IsInstalled())
    platform::PlatformServices::Get().publisher().RemoveReadyListener(readyListener_);
}

void ABTestManager::OnSdkReady() {
  // Marked only here, so a direct call to SetVariant does not count as having received the remote
  // value.
  variantReceived_ = true;
  SetVariant(static_cast<MetaABTest>(platform::PlatformServices::Get().publisher().GetRemoteInt(ABTestName, 0)));
}

void ABTestManager::SetVariant(MetaABTest variant) {
  _variant = variant;
  const std::string name = VariantName(_variant);
  engine::Log::Infof("A/B variant {}", name);
  if (platform::PlatformServices::IsInstalled())
    platform::PlatformServices::Get().analytics().SetCustomDimension01(DimensionFor(_variant));
}
