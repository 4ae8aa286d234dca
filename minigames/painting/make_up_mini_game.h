#pragma once
// Make-up painted onto a face by rubbing over it. The mask starts black and
// the brush paints it white; the goal look shows through the white. After
// each stroke the game counts the sample points over the make-up that are
// white, and once won it stops taking the finger at all.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

class MakeUpMiniGame : public engine::Behaviour {
 public:
  static constexpr float kWinRatio = 0.85f;
  static constexpr float kGoalAlpha = 0.2f;  // at least this: the goal has make-up here
  static constexpr float kPaintedChannel = 0.9f;
  static constexpr int kSampleStep = 8;

  engine::SpritePtr startPicture;
  // The goal look as read, 256 x 256: its alpha picks the sample points.
  std::shared_ptr<const engine::RenderTexture> goalPicture;
  // The renderers of the face and of the goal look (their sprites are the
  // materials' main textures); the goal's renderer shows it through the mask.
  engine::Handle<engine::SpriteRenderer> pictureMaterial;
  engine::Handle<engine::SpriteRenderer> makeupMaterial;
  engine::SpritePtr goalLook;  // the goal as drawn on screen
  std::shared_ptr<const engine::RgbaImage> stampTexture32;
  std::unique_ptr<engine::RenderTexture> tempTexture;    // writable 256 x 256, made by the builder
  std::shared_ptr<engine::RenderTexture> renderTexture;  // white is painted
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
  void CleanTempTexture();  // all black, stamped over the mask
  void SolveTempTexture();  // all white

  float lastRatio() const { return lastRatio_; }

 private:
  float lastRatio_ = 0;
};
