/*
 * Builds the splash canvas in code: background first, then the logo, then the progress bar with
 * its label. The motion is set up here and then left to run, and nothing in it reads the SDK's
 * state.
 */
#include "game/launch/splash_view.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tweens.h"
#include "ui/kit/kit.h"

namespace ui = engine::ui;

namespace {

// Takes the rect's current anchored position as the resting point, so call it after placing the
// rect. The logo, placed at y 220 with a rise of 18, swings between 220 and 238.
void Bob(ui::RectTransform& rect, float by, float seconds) {
  auto& bob = *rect.gameObject().AddComponent<ui::TweenAnimation>();
  bob.kind = ui::TweenAnimation::Kind::AnchorPos;
  bob.from = glm::vec3(rect.anchoredPosition, 0);
  bob.to = glm::vec3(rect.anchoredPosition + glm::vec2(0, by), 0);
  bob.duration = seconds;
  bob.ease = engine::Ease::InOutSine;
  bob.loops = -1;
  bob.loopType = engine::LoopType::Yoyo;
  bob.delay = 0.4f;
  bob.playOnEnable = true;
}

}  // namespace

void BuildSplashView() {
  ui::Canvas& canvas = ui::CreateCanvas(engine::World::Current(), "SplashView", 0);
  ui::RectTransform& root = canvas.rectTransform();
  ui::Image& background = kit::Image(root, "background_splash.svg", {1080, 1920});
  background.gameObject().RequireComponent<ui::RectTransform>().Stretch(0, 0, 0, 0);
  background.raycastTarget = false;

  ui::Image& logo = kit::Image(root, "logo.svg", {1000, 620});
  ui::RectTransform& logoRect = logo.gameObject().RequireComponent<ui::RectTransform>();
  logoRect.anchoredPosition = {0, 220};
  logo.raycastTarget = false;
  kit::PopIn(logoRect, 0.6f, 0.1f).playOnEnable = true;
  Bob(logoRect, 18, 1.2f);

  kit::ProgressBarView& bar = kit::ProgressBar(root, {640, 56}, kit::Tone::Green);
  ui::RectTransform& barRect = bar.gameObject().RequireComponent<ui::RectTransform>();
  // Anchor and pivot both sit at the bottom centre, so the 300 below measures from the canvas's
  // bottom edge to the bar's: at 56 high, the bar spans 300 to 356.
  barRect.SetAnchor({0.5f, 0});
  barRect.pivot = {0.5f, 0};
  barRect.anchoredPosition = {0, 300};
  bar.SetProgress(0.05f);
  // Runs on its own clock, so a full bar does not mean that the game is about to open.
  bar.AnimateTo(1.f, 2.f);

  ui::Text& loading = kit::Label(barRect, "LOADING...", engine::FontFace::Body, 44);
  loading.rectTransform().anchoredPosition = {0, 80};
}
