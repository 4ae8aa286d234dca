/*
 * Runs a painting game on a mask texture: Start blackens the mask and picks sample points from the
 * goal's alpha, Update stamps the brush where the face is touched, and VerifyAnswer measures how
 * many points have turned white. tempTexture must exist before Start, which fills it without
 * creating it; after that it serves as scratch space for stamping and reading back.
 */
#include "minigames/painting/make_up_mini_game.h"

#include "engine/core/game_object.h"
#include "game/seam/level_result.h"
#include "minigames/painting/painting_surface.h"

using painting::kMaskSize;

void MakeUpMiniGame::Start() {
  pixelsCache.clear();
  if (pictureMaterial) pictureMaterial->sprite = startPicture;
  if (makeupMaterial) makeupMaterial->sprite = goalLook;
  CleanTempTexture();
  for (int i = 0; i < goalPicture->width(); ++i)
    for (int j = 0; j < goalPicture->height(); ++j)
      if (i % kSampleStep == 0 && j % kSampleStep == 0 &&
          painting::ChannelAtLeast(goalPicture->GetPixel(i, j).a, kGoalAlpha))
        pixelsCache.emplace_back(i, j);
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
}

void MakeUpMiniGame::Update() {
  if (!LevelResult::IsPlaying(gameObject())) return;
  const painting::PictureTouch touch = painting::TouchPicture(col.get(), cleanLayerMask);
  switch (painting::NextStrokeStep(touch.kind, shouldVerify)) {
    case painting::StrokeStep::Stamp:
      StampRenderTexture(static_cast<float>(touch.pixel.x), static_cast<float>(touch.pixel.y), stampTexture32->view());
      break;
    case painting::StrokeStep::Check: VerifyAnswer(); break;
    case painting::StrokeStep::Nothing: break;
  }
}

void MakeUpMiniGame::StampRenderTexture(float pixelX, float pixelY, engine::ConstPixelView stamp) {
  painting::StampRenderTexture(*renderTexture, pixelX, pixelY, stamp);
}

void MakeUpMiniGame::SamplePanorama(engine::RenderTexture& texture2D) const {
  painting::SamplePanorama(*renderTexture, texture2D);
}

void MakeUpMiniGame::VerifyAnswer() {
  if (win) return;
  SamplePanorama(*tempTexture);
  lastRatio_ = painting::SampleCoverage(
      *tempTexture, pixelsCache, [](float channel) { return painting::ChannelAtLeast(channel, kPaintedChannel); });
  painting::LogPercentage(lastRatio_);
  // Also turns away NaN, which fails every comparison.
  if (!(lastRatio_ >= kWinRatio)) return;
  // Filling changes the scratch texture alone; the stamp after it carries the white to the mask,
  // so the 15% that may still be unpainted shows the goal look too.
  SolveTempTexture();
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
  LevelResult::ReportWin();
  win = true;
  SetEnabled(false);
}

void MakeUpMiniGame::CleanTempTexture() {
  tempTexture->Fill(engine::Color::Black());
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
}

void MakeUpMiniGame::SolveTempTexture() { tempTexture->Fill(engine::Color::White()); }
