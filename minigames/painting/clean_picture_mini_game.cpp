/*
 * Runs a rubbing game on a mask texture: Start paints the dirt into the mask, Update stamps the
 * brush where the picture is touched, and VerifyAnswer reads the mask back and measures it at
 * fixed sample points. tempTexture is scratch space for both directions, holding what is stamped
 * over the mask and later what is read from it.
 */
#include "minigames/painting/clean_picture_mini_game.h"

#include "engine/core/game_object.h"
#include "game/seam/level_result.h"
#include "minigames/painting/painting_surface.h"

using painting::kMaskSize;

void CleanPictureMiniGame::Start() {
  tempTexture = std::make_unique<engine::RenderTexture>(kMaskSize, kMaskSize, engine::Color::Clear(), "clean temp");
  pixelsCache.clear();
  if (pictureMaterial) pictureMaterial->sprite = startPicture;
  TempTexture();
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
  CopyDirtInsideTheFrame();
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
}

// Frame pixel coordinates are used unchanged for the dirt and the scratch texture, so both must
// cover the frame's size. Sampling every eighth pixel both ways gives at most 32 x 32 = 1024
// points for a 256 x 256 frame.
void CleanPictureMiniGame::CopyDirtInsideTheFrame() {
  for (int i = 0; i < framePicture->width(); ++i) {
    for (int j = 0; j < framePicture->height(); ++j) {
      if (painting::ChannelAtMost(framePicture->GetPixel(i, j).a, kFrameAlpha)) {
        tempTexture->SetPixel(i, j, dirtTexture->GetPixel(i, j));
        if (i % kSampleStep == 0 && j % kSampleStep == 0) pixelsCache.emplace_back(i, j);
      } else {
        tempTexture->SetPixel(i, j, engine::Color::Black());
      }
    }
  }
}

void CleanPictureMiniGame::Update() {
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

void CleanPictureMiniGame::StampRenderTexture(float pixelX, float pixelY, engine::ConstPixelView stamp) {
  painting::StampRenderTexture(*renderTexture, pixelX, pixelY, stamp);
}

void CleanPictureMiniGame::SamplePanorama(engine::RenderTexture& texture2D) const {
  painting::SamplePanorama(*renderTexture, texture2D);
}

void CleanPictureMiniGame::VerifyAnswer() {
  if (win) return;
  SamplePanorama(*tempTexture);
  lastRatio_ = painting::SampleCoverage(*tempTexture, pixelsCache,
                                        [](float channel) { return painting::ChannelAtMost(channel, kCleanChannel); });
  painting::LogPercentage(lastRatio_);
  // Written as a negation so that NaN, the ratio when there are no sample points, does not win.
  if (!(lastRatio_ >= kWinRatio)) return;
  // A win needs only 90% of the points, so the whole mask is painted black to remove the dirt that
  // is left.
  CleanTempTexture();
  StampRenderTexture(kMaskSize / 2.f, kMaskSize / 2.f, tempTexture->view());
  LevelResult::ReportWin();
  win = true;
}

void CleanPictureMiniGame::CleanTempTexture() { tempTexture->Fill(engine::Color::Black()); }
void CleanPictureMiniGame::TempTexture() { tempTexture->Fill(engine::Color::White()); }
