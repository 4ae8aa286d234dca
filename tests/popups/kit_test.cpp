/*
 * Draws and presses the shared UI pieces in a headless world to check their look and behaviour.
 * One test lays out a sample of the kit and searches the rendered pixels for placeholder colours;
 * another sends pointer presses through the UI and compares clicks, sounds and light taps. The
 * rest check greying out and the progress bar by reading the views directly. Layout and animation
 * need frames, so the tests idle the world before they take a screenshot, tap or read an animated
 * value.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/process_statics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "popups_fixture.h"
#include "ui/kit/kit.h"

namespace {

using kit::Tone;
using popup_test::PopupWorld;
namespace ui = engine::ui;

TEST(Kit, SamplerDrawsEveryPieceInItsHouseColours) {
  PopupWorld w;
  w.AddBackground();
  auto& root = w.Canvas();
  // Made before the panel so that it lies beneath it; a backdrop made later would cover what is
  // already there, as the press test below relies on.
  kit::Dim(root);
  auto& panel = kit::Panel(root, {900, 1300});
  kit::Ribbon(panel, "Kit", Tone::Blue);
  kit::CloseButton(panel);
  kit::LevelPlate(root, "Level 12").rectTransform().parentRect()->anchoredPosition = {0, 860};
  const Tone tones[] = {Tone::Green, Tone::Blue, Tone::Orange, Tone::Red, Tone::Purple, Tone::Grey};
  for (int i = 0; i < 6; ++i) {
    auto b = kit::PillButton(panel, "Play", tones[i], {300, 120});
    // Two columns and three rows: even i goes left and odd i right, and i / 2 is whole-number
    // division that gives the row. Red, at i = 3, lands at x 170 and y 380 - 140 = 240.
    b.rect->anchoredPosition = {(i % 2) ? 170.f : -170.f, 380.f - 140.f * static_cast<float>(i / 2)};
  }
  kit::RewardedButton(panel, "Get 500").rect->anchoredPosition = {0, -80};
  kit::RoundButton(panel, "icon_settings.svg", Tone::Blue).rect->anchoredPosition = {-250, -290};
  kit::RoundButton(panel, "icon_haptics.svg", Tone::Green).rect->anchoredPosition = {-60, -290};
  kit::IconButton(panel, "icon_map.svg", 120).rect->anchoredPosition = {120, -290};
  kit::CoinIcon(panel).rectTransform().anchoredPosition = {280, -290};
  auto& bar = kit::ProgressBar(panel, {640, 64}, Tone::Green);
  bar.SetProgress(0.65f);
  bar.GetComponent<ui::RectTransform>()->anchoredPosition = {0, -450};
  kit::BodyText(panel, "Body text sits on the cream in ink.").rectTransform().anchoredPosition = {0, -560};
  w.Idle(2);
  // Art that missed its recolouring shows up as magenta, so a single such pixel from any piece
  // above fails the test.
  EXPECT_EQ(popup_test::PlaceholderPixels(w.Screenshot("kit_sampler")), 0);
}

// clicks is also the expected number of sounds and light taps, since one click gives one of each
// and a blocked press gives none.
struct PressCase {
  const char* name;
  bool greyed;
  bool dimmedOver;  // a backdrop made after the button covers it
  int clicks;
};

struct KitPress : testing::TestWithParam<PressCase> {};

// A finger on the button's centre, through the whole UI path: ray cast,
// pointer events, the click and the game's feedback hooks.
TEST_P(KitPress, APressAtAPillsCentreClicksItWithSoundAndATapOnlyWhenItIsReachable) {
  const PressCase& c = GetParam();
  popup_test::PopupsWorld w;
  kit::WireFeedback();
  auto& root = w.Canvas("Screen", 10);
  kit::KitButton play = kit::PillButton(root, "Play", Tone::Green, {520, 160});
  play.rect->SetAnchor({0.5f, 0});
  play.rect->anchoredPosition = {0, 300};
  int clicks = 0;
  play.button->onClick.Add([&] { ++clicks; });
  kit::SetGreyedOut(play, Tone::Green, c.greyed);
  if (c.dimmedOver) kit::Dim(root);
  w.Idle(10);  // past the opening light taps' cool-down
  // Both counters may already have moved before the press, so the checks compare the change since
  // here, not the totals.
  const long long sounds = engine::AudioSystem::Shared().playRequests();
  const int taps = w.LightTaps();

  w.TapCentreOf(*play.rect);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(engine::AudioSystem::Shared().playRequests() - sounds, c.clicks);
  EXPECT_EQ(w.LightTaps() - taps, c.clicks);
  // Clears process-wide state before the next case. The checks above are non-fatal, so this runs
  // even when one of them fails.
  engine::ResetProcessStatics();
}

INSTANTIATE_TEST_SUITE_P(Cases, KitPress,
                         testing::Values(PressCase{"Reachable", false, false, 1},
                                         PressCase{"GreyedOut", true, false, 0},
                                         PressCase{"UnderADim", false, true, 0}),
                         popup_test::CaseName{});

TEST(Kit, GreyingOutRedrawsTheFaceInGreyAndBack) {
  PopupWorld w;
  kit::KitButton b = kit::PillButton(w.Canvas(), "Go", Tone::Orange);
  // Kept to compare by identity: asking for the same file, size and tone must give back the same
  // sprite, both for the grey face and when the orange one returns.
  const engine::SpritePtr orange = b.face->sprite;
  kit::SetGreyedOut(b, Tone::Orange, true);
  EXPECT_NE(b.face->sprite, orange);
  EXPECT_EQ(b.face->sprite, kit::UiSprite("button_pill.svg", kit::kPillSize, Tone::Grey));
  EXPECT_EQ(b.label->outlineColor, kit::Colors(Tone::Grey).textOutline);
  kit::SetGreyedOut(b, Tone::Orange, false);
  EXPECT_EQ(b.face->sprite, orange);
  EXPECT_TRUE(b.button->interactable);
}

TEST(Kit, AProgressBarFillsItsTrackFromTheLeftAndHidesWhenEmpty) {
  PopupWorld w;
  kit::ProgressBarView& bar = kit::ProgressBar(w.Canvas(), {720, 64});
  // The fill sits 8 units inside the track on either side, so a full bar is 720 - 16 = 704 wide,
  // half is 352 and a quarter 176.
  const float inner = 720 - 2 * 8;
  const struct {
    float set, progress, width;
    bool visible;
  } rows[] = {
      {0.5f, 0.5f, inner / 2, true}, {1.7f, 1, inner, true}, {-1, 0, 0, false}, {0.25f, 0.25f, inner / 4, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.set);
    bar.SetProgress(r.set);
    EXPECT_FLOAT_EQ(bar.progress(), r.progress);
    EXPECT_NEAR(bar.fill->size().x, r.width, 0.01f);
    EXPECT_EQ(bar.fill->gameObject().activeSelf(), r.visible);
  }
  const float left = bar.GetComponent<ui::RectTransform>()->CanvasBounds().x;
  EXPECT_NEAR(bar.fill->CanvasBounds().x - left, 8, 0.01f);

  // Twelve frames at 1/60 s make 0.2 s, half of the animation, so the value must lie strictly
  // between its ends. Twenty more bring it to about 0.53 s, past the 0.4 s, where it must rest at
  // 1.
  bar.AnimateTo(1, 0.4f);
  w.Idle(12);
  EXPECT_GT(bar.progress(), 0.25f);
  EXPECT_LT(bar.progress(), 1.f);
  w.Idle(20);
  EXPECT_FLOAT_EQ(bar.progress(), 1.f);
}

}  // namespace
