/*
 * Checks how buttons and toggles answer the pointer. Each fixture puts its widgets on a canvas in
 * its own UiWorld and records callbacks through listeners; a test then presses, moves or taps at
 * fixed points and lets frames pass with Idle. Button tests read the click counts, and the scale
 * and tint that make up the pressed look. Toggle tests read the two look objects, the knob's
 * position and the list of reported values. The click hooks are static and outlive a test, so they
 * are reset before the next one.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/process_statics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "ui_test_support.h"

namespace {

using ui_test::CaseName;
namespace ui = engine::ui;

constexpr glm::vec2 kOn{300, 300};     // on the button
constexpr glm::vec2 kOff{800, 1500};   // on nothing
constexpr glm::vec2 kOther{700, 300};  // on the other button

class ButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    button = &w.ButtonAt("Play", root, kOn, {200, 120});
    other = &w.ButtonAt("Other", root, kOther, {200, 120});
    button->onClick.Add([this] { ++clicks; });
    other->onClick.Add([this] { ++otherClicks; });
  }
  void TearDown() override { engine::ResetProcessStatics(); }
  float Scale() const { return button->transform().localScale().x; }
  engine::Color Tint() const { return button->GetComponent<ui::Graphic>()->stateTint(); }

  // Must stay declared before root: members are initialised in this order, and root's canvas is
  // created inside w.world.
  ui_test::UiWorld w;
  ui::RectTransform& root = ui::CreateCanvas(w.world, "Canvas").rectTransform();
  ui::Button* button = nullptr;
  ui::Button* other = nullptr;
  int clicks = 0;
  int otherClicks = 0;
};

struct GestureCase {
  const char* name;
  std::vector<glm::vec2> path;  // pressed at the first point, moved through the rest, released at the last
  int clicks;
  int otherClicks;
};

class ButtonGesture : public ButtonTest, public testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGesture, ClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
  const GestureCase& c = GetParam();
  w.Press(c.path.front());
  // Moves through the points between the first and the last. {kOn, kOn} has none, while {kOn,
  // kOff, kOff} moves to kOff once and is then released there. Writing i + 1 < size avoids
  // subtracting from an unsigned size.
  for (std::size_t i = 1; i + 1 < c.path.size(); ++i) w.Move(c.path[i]);
  w.Release(c.path.back());
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(otherClicks, c.otherClicks);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ButtonGesture,
                         testing::Values(GestureCase{"press_and_release_on_it", {kOn, kOn}, 1, 0},
                                         GestureCase{
                                             "small_wobble_stays_on_it", {kOn, kOn + glm::vec2(30, -20), kOn}, 1, 0},
                                         GestureCase{"released_off_it", {kOn, kOff, kOff}, 0, 0},
                                         GestureCase{"pressed_off_released_on", {kOff, kOn, kOn}, 0, 0},
                                         GestureCase{"slid_off_and_back", {kOn, kOff, kOn, kOn}, 1, 0},
                                         GestureCase{"slid_onto_another_button", {kOn, kOther, kOther}, 0, 0}),
                         CaseName{});

TEST_F(ButtonTest, AQuickTapInsideOneFrameClicksOnce) {
  w.Tap(kOn);
  EXPECT_EQ(clicks, 1);
  // Further frames without input must not deliver the same click again.
  w.Idle(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickFeedbackHooksRunOncePerClickOfAnInteractableButton) {
  int sounds = 0, haptics = 0;
  // These hooks are static and hold references to locals of this test, so TearDown's reset has to
  // run before another test clicks.
  ui::Button::onAnyClickSound = [&] { ++sounds; };
  ui::Button::onAnyClickHaptic = [&] { ++haptics; };
  w.Tap(kOn);
  w.Tap(kOther);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(haptics, 2);

  w.Press(kOn);
  w.Release(kOff);  // no click, no feedback
  // With feedback off the click itself still counts: the tap below brings clicks from 1 to 2,
  // while sounds stay at the 2 from the first two taps.
  button->clickFeedback = false;
  w.Tap(kOn);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sounds, 2);

  button->clickFeedback = true;
  button->interactable = false;
  w.Tap(kOn);
  // The first tap was stopped by the button's own flag. Here the other button's flag is still on,
  // and the group on the canvas above it does the blocking, so otherClicks stays at 1.
  root.gameObject().AddComponent<ui::CanvasGroup>()->interactable = false;
  w.Tap(kOther);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(haptics, 2);
}

TEST_F(ButtonTest, AThrowingListenerDoesNotStopTheOthers) {
  engine::Log::SetQuiet(true);
  // The throwing listener sits between the fixture's counter and the one added next, so the test
  // covers listeners on both sides of it.
  button->onClick.Add([] { throw std::runtime_error("broken listener"); });
  int after = 0;
  button->onClick.Add([&] { ++after; });
  w.Tap(kOn);
  engine::Log::SetQuiet(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(after, 1);
}

TEST_F(ButtonTest, PressedLookShrinksAndDarkensThenSpringsBackPastRestToExactlyRest) {
  w.Press(kOn);
  w.Idle(10);  // hold well past the press animation
  EXPECT_NEAR(Scale(), 0.92f, 1e-4f);
  EXPECT_LT(Tint().r, 0.9f);
  EXPECT_EQ(Tint().a, 1.f);
  EXPECT_TRUE(button->showsPressedLook());

  w.Release(kOn);
  // The frame on which the overshoot peaks isn't fixed here, so the largest scale over 40 frames
  // is kept. It must pass 1 but stay under 1.03.
  float largest = Scale();
  for (int i = 0; i < 40; ++i) {
    w.Idle(1);
    largest = std::max(largest, Scale());
  }
  EXPECT_GT(largest, 1.f);  // the little overshoot
  EXPECT_LT(largest, 1.03f);
  // Compared exactly, not with a tolerance: a small remainder left by each click would add up over
  // many.
  EXPECT_EQ(button->transform().localScale(), glm::vec3(1.f));
  EXPECT_EQ(Tint(), engine::Color::White());
  EXPECT_FALSE(button->showsPressedLook());
}

TEST_F(ButtonTest, PressedLookRunsWhileTheGameIsPausedAndKeepsTheButtonsOwnScale) {
  // With game time stopped, the look can move only if it runs on time that ignores the time scale.
  w.world.time().SetTimeScale(0);
  button->transform().SetLocalScale({1.5f, 1.5f, 1.f});
  w.Press(kOn);
  w.Idle(10);
  // The press multiplies the button's own scale: 1.5 * 0.92 = 1.38. Letting go must return to 1.5,
  // not to 1.
  EXPECT_NEAR(Scale(), 1.5f * 0.92f, 1e-4f);
  w.Release(kOn);
  w.Idle(40);
  EXPECT_EQ(button->transform().localScale(), glm::vec3(1.5f, 1.5f, 1.f));
}

TEST_F(ButtonTest, SlidingOffLetsTheLookGoAndSlidingBackPressesAgain) {
  w.Press(kOn);
  w.Idle(10);
  w.Move(kOff);
  w.Idle(40);
  EXPECT_EQ(Scale(), 1.f);
  // Still the same press, as the pointer was never released; coming back over the button is enough
  // to show the pressed look again.
  w.Move(kOn);
  w.Idle(10);
  EXPECT_NEAR(Scale(), 0.92f, 1e-4f);
}

TEST_F(ButtonTest, DisablingAPressedButtonPutsItBackAtRest) {
  w.Press(kOn);
  w.Idle(3);
  // Three frames in, the button is still held down. No frame runs before the two checks below, so
  // switching it off must itself restore the scale and tint at once.
  button->gameObject().SetActive(false);
  EXPECT_EQ(button->transform().localScale(), glm::vec3(1.f));
  EXPECT_EQ(Tint(), engine::Color::White());
  button->gameObject().SetActive(true);
  // Time enough for a leftover animation to show: the pointer is still down, but the press from
  // before must not resume.
  w.Idle(20);
  EXPECT_EQ(button->transform().localScale(), glm::vec3(1.f));
}

TEST_F(ButtonTest, ANonInteractableButtonShowsNoPressedLook) {
  button->interactable = false;
  w.Press(kOn);
  w.Idle(10);
  EXPECT_EQ(Scale(), 1.f);
  EXPECT_FALSE(button->showsPressedLook());
}

class ToggleTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& rt = w.Element("Haptics", root, {0, 0}, kOn, {160, 80});
    rt.gameObject().AddComponent<ui::Image>();
    toggle = rt.gameObject().AddComponent<ui::Toggle>();
    onLook = &ui::CreateElement("On", rt).gameObject();
    offLook = &ui::CreateElement("Off", rt).gameObject();
    knob = &w.Element("Knob", rt, {0.5f, 0.5f}, {0, 0}, {60, 60});
    toggle->onLook = onLook->handle();
    toggle->offLook = offLook->handle();
    toggle->knob = knob->handle<ui::RectTransform>();
    toggle->knobOffPosition = {-40, 0};
    toggle->knobOnPosition = {40, 0};
    toggle->onValueChanged.Add([this](bool on) { changes.push_back(on); });
    // One frame with the handles in place, so that the toggle can show its state. The knob is
    // built at 0 and the first test expects it at -40.
    w.Idle(1);
  }

  ui_test::UiWorld w;
  ui::RectTransform& root = ui::CreateCanvas(w.world, "Canvas").rectTransform();
  ui::Toggle* toggle = nullptr;
  engine::GameObject* onLook = nullptr;
  engine::GameObject* offLook = nullptr;
  ui::RectTransform* knob = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleTest, StartsShowingItsOffState) {
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(onLook->activeSelf());
  EXPECT_TRUE(offLook->activeSelf());
  EXPECT_EQ(knob->anchoredPosition, glm::vec2(-40, 0));
}

TEST_F(ToggleTest, AClickFlipsItShowsTheStateAndSlidesTheKnob) {
  int sounds = 0;
  ui::Toggle::onAnyClickSound = [&] { ++sounds; };
  w.Tap(kOn);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(onLook->activeSelf());
  EXPECT_FALSE(offLook->activeSelf());
  // The state and the two looks switch with the tap, while the knob slides over later frames and
  // arrives exactly at 40.
  EXPECT_LT(knob->anchoredPosition.x, 40.f);  // on its way
  w.Idle(20);
  EXPECT_EQ(knob->anchoredPosition, glm::vec2(40, 0));
  w.Tap(kOn);
  w.Idle(20);
  EXPECT_EQ(knob->anchoredPosition, glm::vec2(-40, 0));
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(sounds, 2);
  // This fixture has no TearDown, so the hook, which refers to the local counter, is cleared here.
  engine::ResetProcessStatics();
}

TEST_F(ToggleTest, SettingTheValueInCodeNotifiesOnlyWhenAskedAndOnlyOnChange) {
  // The second argument turns the notification off: the looks and the knob change at once, but
  // changes stays empty.
  toggle->SetIsOn(true, false);
  EXPECT_TRUE(onLook->activeSelf());
  EXPECT_EQ(knob->anchoredPosition, glm::vec2(40, 0));  // no slide from code
  // Notifies by default, but the toggle is already on, so nothing is reported. Only the switch to
  // false below is a change, which leaves a single entry.
  toggle->SetIsOn(true);
  EXPECT_TRUE(changes.empty());
  toggle->SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{false}));
}

}  // namespace
