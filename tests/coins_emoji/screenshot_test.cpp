// Whole frames of the coin fly-in and the emoji meter through the software
// renderer. The pictures are written to the build folder for a look; the
// checks read back pixels where the pieces must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/store/prefs.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coin_views.h"
#include "tests/coins_emoji/screen_fixture.h"
#include "ui/emoji/emoji_meter_view.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/emoji/sparkle_burst.h"
#include "ui/kit/kit.h"

namespace {

namespace ui = engine::ui;

constexpr glm::ivec2 kScreen{720, 1280};

struct Rgb {
  int r, g, b;
};

struct ShotTest : ScreenFixture {
  ShotTest() {
    world->screen().Resize(kScreen.x, kScreen.y);
    sprites.SetCanvasScale(ui::CanvasScaleFor(glm::vec2(kScreen), ui::Canvas::kReferenceResolution, 0.5f));
    ui::Canvas& back = ui::CreateCanvas(*world, "Background", 0);
    // Drawn as four quarters (a nine-slice whose borders meet in the middle):
    // the software renderer garbles or crashes on a single textured triangle
    // the size of the screen.
    ui::Image& sky = kit::Image(back.rectTransform(), "background_game.svg", {1080, 1920});
    sky.rectTransform().Stretch();
    sky.type = ui::ImageType::Sliced;
    sky.borderOverride = glm::vec4{540, 960, 540, 960};
    EXPECT_TRUE(offscreen.Init(kScreen.x, kScreen.y));
  }
  // Draws the current frame, writes it and keeps its pixels.
  void Shoot(const char* name) {
    offscreen.Draw(*world);
    const std::filesystem::path file = std::filesystem::path(PARENTS_SCREENSHOT_DIR) / name;
    EXPECT_TRUE(offscreen.SaveLastFrame(file));
    std::cout << "screenshot: " << file.string() << "\n";
    ASSERT_TRUE(offscreen.device().ReadPixels(pixels));
  }
  // The pixel under a canvas point (bottom-left origin, like the canvas).
  Rgb At(glm::vec2 canvasPoint) const {
    const glm::vec2 screen = canvas->CanvasToScreen(canvasPoint);
    const int x = static_cast<int>(screen.x), y = kScreen.y - 1 - static_cast<int>(screen.y);
    const std::size_t i = (static_cast<std::size_t>(y) * kScreen.x + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // Coin gold and its pale star, not sky, cream or white.
  static bool Gold(Rgb c) { return c.r > 200 && c.g > 120 && c.b < c.r - 80; }

  // Coins in the air that show gold where they are.
  int CountGoldCoins(const CoinFeedback& effect) const {
    int gold = 0;
    for (const ui::RectTransform* coin : effect.entries)
      gold += coin->gameObject().activeSelf() && Gold(At(coin->CanvasBounds().center()));
    return gold;
  }

  engine::OffscreenRenderer offscreen;
  std::vector<std::uint8_t> pixels;
};

TEST_F(ShotTest, CoinsInFlightToTheCounter) {
  engine::Prefs::SetInt("COINS", 1250);
  CoinManager* wallet = world->CreateObject("Wallet")->AddComponent<CoinManager>();
  coins::CoinCounter counter = coins::CreateCoinCounter(root());
  counter.rect->SetAnchor({1, 1});
  counter.rect->pivot = {1, 1};
  counter.rect->anchoredPosition = {-36, -48};
  ui::Text& reward = kit::TitleText(root(), "+200", 110);
  reward.rectTransform().anchoredPosition = {0, -160};
  ui::Image& stack = kit::Image(root(), "coin_stack.svg", {200, 200});
  stack.rectTransform().anchoredPosition = {0, -20};
  CoinFeedback& effect = coins::CreateCoinFlyIn(*canvas, *counter.icon);
  Frames(1);

  wallet->EarnCoinsNoUI(200);
  wallet->EarnCoinFromPosition(200, effect.LocalPositionOf(stack.rectTransform()), false);
  Frames(12);  // bursting out of the reward
  Shoot("coins_burst.png");
  EXPECT_GE(CountGoldCoins(effect), 32);  // all 40 are out; a few hide behind others
  Frames(22);                             // the first coins are landing, the rest still sweeping in
  Shoot("coins_in_flight.png");
  EXPECT_NE(counter.text->text, "1250");

  EXPECT_GT(CountGoldCoins(effect), 20);
  EXPECT_TRUE(Gold(At(counter.icon->CanvasBounds().center())));
}

struct MeterShotTest : ShotTest {
  MeterShotTest() {
    ui::RectTransform& panel = kit::Panel(root(), {900, 820});
    panel.anchoredPosition = {0, 40};
    kit::Ribbon(panel, "Level Complete", kit::Tone::Green);
    meter = emoji::CreateEmojiMeter(panel);
    meter.rect->anchoredPosition = {0, -20};
    // The shipped tiers, loaded by the manager from the content folder.
    EmojiProgressionManager::Instance();
    Frames(1);
  }
  glm::vec2 BarPoint(float share) const {
    const engine::Rect bar = meter.widget->progressionFillBar->GetComponent<ui::RectTransform>()->CanvasBounds();
    return {bar.x + 8 + (bar.width - 16) * share, bar.y + bar.height * 0.6f};
  }
  static bool Green(Rgb c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; }
  emoji::EmojiMeter meter;
};

TEST_F(MeterShotTest, TheBarFillingMidAnimation) {
  engine::Prefs::SetInt("PROGRESSION_INDEX", 3);
  engine::Prefs::SetFloat("PROGRESSION_PERCENTAGE", 0.25f);
  meter.widget->UpdateEmojiWidget();
  meter.widget->Animate();  // a quarter more: 25 % -> 50 %
  Frames(30);
  Shoot("meter_filling.png");
  const float shown = meter.widget->progressionFillBar->progress();
  EXPECT_GT(shown, 0.3f);
  EXPECT_LT(shown, 0.45f);
  EXPECT_TRUE(Green(At(BarPoint(shown * 0.5f))));
  EXPECT_FALSE(Green(At(BarPoint(0.8f))));
}

TEST_F(MeterShotTest, TheNextTierPoppingInWithShineAndSparkles) {
  engine::Prefs::SetInt("PROGRESSION_INDEX", 0);
  engine::Prefs::SetFloat("PROGRESSION_PERCENTAGE", 0.5f);
  meter.widget->UpdateEmojiWidget();
  meter.widget->Animate();
  for (int i = 0; i < 90 && !meter.widget->shineRotator->activeSelf(); ++i) Frames(1);
  Frames(12);
  Shoot("meter_next_tier.png");
  EXPECT_EQ(engine::Prefs::GetInt("PROGRESSION_INDEX"), 1);
  EXPECT_TRUE(meter.widget->shineRotator->activeSelf());
  EXPECT_GT(meter.widget->sparkles->Visible(), 0);
  EXPECT_FALSE(Green(At(BarPoint(0.5f))));  // the new tier starts empty
}

}  // namespace
