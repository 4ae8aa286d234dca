#pragma once
#include <string>

#include "engine/core/event.h"
#include "platform/sdk_singleton.h"

// Reads the player's experiment group from remote configuration when the SDK
// is ready, and tags the analytics stream with it. Read again at every launch,
// never stored.
class ABTestManager final : public platform::SdkSingleton<ABTestManager> {
 public:
  enum class MetaABTest : int { CONTROL = 0, HALF_BREEDS_1 = 1, HALF_BREEDS_2 = 2 };
  static constexpr const char* ABTestName = "HalfBreedsABTest";

  MetaABTest Variant() const { return _variant; }
  // Also tags analytics with the new variant, as the remote value does at start.
  void SetVariant(MetaABTest variant);
  bool variantReceived() const { return variantReceived_; }

  // "CONTROL", "HALF_BREEDS_1", "HALF_BREEDS_2", or the number's decimal text.
  static std::string VariantName(MetaABTest variant);
  // Custom dimension 01 for a variant: its name, or kUnknownVariantDimension
  // for a remote number the game has no name for.
  static constexpr const char* kUnknownVariantDimension = "OTHER";
  static std::string DimensionFor(MetaABTest variant);

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsTick() const override { return false; }

 private:
  void OnSdkReady();

  MetaABTest _variant = MetaABTest::CONTROL;
  bool variantReceived_ = false;
  engine::ListenerId readyListener_ = 0;
};
