#pragma once
// A dirty picture wiped clean by rubbing it. The mask starts as the dirt
// (black under the frame) and the brush rubs it black; after each stroke the
// game counts how many sample points over the dirt have turned black.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

class CleanPictureMiniGame : public engine::Behaviour {
 public:
  static constexpr float kWinRatio = 0.9f;
  static constexpr float kFrameAlpha = 0.2f;  // at most this: dirt; above it: frame
  static constexpr float kCleanChannel = 0.1f;
  static constexpr int kSampleStep = 8;

  engine::SpritePtr startPicture;
  // The picture's renderer: its sprite is the picture shown.
  engine::Handle<engine::SpriteRenderer> pictureMaterial;
  std::shared_ptr<const engine::RenderTexture> framePicture;
  std::shared_ptr<const engine::RenderTexture> dirtTexture;
  std::shared_ptr<const engine::RgbaImage> stampTexture32;
  std::unique_ptr<engine::RenderTexture> tempTexture;
  std::shared_ptr<engine::RenderTexture> renderTexture;  // black is clean
  int cleanLayerMask = engine::kAllLayers;
  std::vector<glm::ivec2> pixelsCache;
  bool win = false;
  engine::Handle<engine::Collider> col;
  bool shouldVerify = false;

  void Start() override;
  void Update() override;

  void StampRenderTexture(float pixelX, float pixelY, engine::ConstPixelView stamp);
  void SamplePanorama(engine::RenderTexture& texture2D) const;
  void VerifyAnswer();
  void CleanTempTexture();  // all black
  void TempTexture();       // all white

  // The share of sample points found clean by the last check (NaN with none).
  float lastRatio() const { return lastRatio_; }

 private:
  void CopyDirtInsideTheFrame();
  float lastRatio_ = 0;
};
