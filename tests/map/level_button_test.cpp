/*
 * Checks a single map button through its life: hidden after Init, popped in once its delay has run
 * out, then resting or pulsing. The fixture wires a LevelButton to an image, a number and an
 * animator on a real canvas, and the tests step the world at 60 frames a second. They set a look
 * right after Init, then watch the scale, the animator state and the count of appear events over
 * time. Init has to come first, since it sets the number and restarts the delay.
 */
#include "game/map/level_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/map/level_button_animator.h"

namespace {

namespace ui = engine::ui;

engine::SpritePtr Picture(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// One map button as the map builds it, on its own canvas.
class LevelButtonTest : public testing::Test {
 protected:
  // The fields are wired by hand, as the map would do it, and all of them must be set before the
  // first frame. The text starts in a colour other than white, so the finished look can be seen to
  // change it.
  LevelButtonTest() {
    engine::Log::SetQuiet(true);
    world.screen().Resize(1080, 1920);
    ui::InstallUi(world);
    ui::RectTransform& rect = ui::CreateElement("Level", ui::CreateCanvas(world, "Map").rectTransform());
    rect.sizeDelta = {132, 139};
    image = rect.gameObject().AddComponent<ui::Image>();
    image->sprite = locked;
    text = ui::CreateElement("Number", rect).gameObject().AddComponent<ui::Text>();
    text->color = engine::Color::Hex(0xc3bed3);
    animator = rect.gameObject().AddComponent<LevelButtonAnimator>();
    button = rect.gameObject().AddComponent<LevelButton>();
    button->_completeSprite = done;
    button->_image = image->handle<ui::Image>();
    button->_levelText = text->handle<ui::Text>();
    button->_animator = animator->handle<LevelButtonAnimator>();
    button->_rectTransform = rect.handle<ui::RectTransform>();
    button->_defaultSize = {150, 158};
    button->FinishAppearAnimation.Add([this] { ++appeared; });
    world.Frame(1.0 / 60);  // awake, as in a built scene
  }

  float Scale() const { return button->transform().localScale().x; }
  glm::vec2 Size() const { return button->_rectTransform->sizeDelta; }
  // Runs frames for `seconds`, noting the largest scale seen.
  float RunFor(double seconds) {
    float largest = 0;
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
    // number does not lose one: 0.45 s is 27 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      world.Frame(1.0 / 60);
      largest = std::max(largest, Scale());
    }
    return largest;
  }

  // The world owns the objects behind the raw pointers below, so they are valid only as long as it
  // is.
  engine::World world;
  const engine::SpritePtr locked = Picture("locked");
  const engine::SpritePtr done = Picture("done");
  const engine::SpritePtr head = Picture("head");
  ui::Image* image = nullptr;
  ui::Text* text = nullptr;
  LevelButtonAnimator* animator = nullptr;
  LevelButton* button = nullptr;
  int appeared = 0;
};

TEST_F(LevelButtonTest, StaysHiddenUntilItsDelayThenPopsInWithAnOvershoot) {
  // The index counts from 0 and the label from 1, so 11 shows as "12".
  button->Init(11, 0.5f);
  EXPECT_EQ(text->text, "12");
  EXPECT_FALSE(button->IsAnimated());
  EXPECT_EQ(Scale(), 0);
  // 0.45 s stays short of the 0.5 s delay, and the 0.1 s that follows carries the time past it.
  EXPECT_EQ(RunFor(0.45), 0);
  EXPECT_EQ(appeared, 0);
  RunFor(0.1);
  // The event comes when the delay ends, not when the pop is over: the overshoot is only seen in
  // the frames after it.
  EXPECT_EQ(appeared, 1);
  EXPECT_TRUE(button->IsAnimated());
  const float largest = RunFor(0.6);
  EXPECT_GT(largest, 1.02f);  // the springy pop
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(animator->state(), LevelButtonAnimator::State::Resting);
  RunFor(1);
  EXPECT_EQ(appeared, 1);  // once only
}

TEST_F(LevelButtonTest, ALevelStillToComeKeepsItsNumberUnlessItHasADefaultPicture) {
  button->Init(4, 0);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "5");
  EXPECT_EQ(image->sprite, locked);

  const engine::SpritePtr future = Picture("future");
  // Init reads the default picture each time, so setting it and calling Init again switches the
  // same button from a number to a picture.
  button->_defaultSprite = future;
  button->Init(4, 0);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(image->sprite, future);
}

TEST_F(LevelButtonTest, FinishedLookShowsTheWhiteNumberAtTheFinishedSize) {
  button->_defaultSprite = Picture("future");
  button->Init(2, 0);
  // Init has just hidden the number in favour of the default picture, so this call has to bring
  // the number back as well as change the picture.
  button->SetCompleteVisual();
  EXPECT_EQ(image->sprite, done);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "3");
  EXPECT_EQ(text->color.r, 1);
  EXPECT_EQ(text->color.g, 1);
  EXPECT_EQ(text->color.b, 1);
  EXPECT_EQ(Size(), glm::vec2(150, 158));
  // A finished button pops in like the others but does not pulse afterwards.
  EXPECT_FALSE(button->_isAnimated);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(Scale(), 1);  // pops in and rests
}

TEST_F(LevelButtonTest, CurrentLevelShowsTheHeadWithoutANumberAndKeepsBreathing) {
  button->Init(7, 0);
  button->SetCurrentLevel(head, {200, 212});
  EXPECT_EQ(image->sprite, head);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(Size(), glm::vec2(200, 212));
  EXPECT_TRUE(animator->GetBool(LevelButtonAnimator::kPop));
  // The pop comes first and takes a moment, so the pulse is looked for only after 0.6 s.
  RunFor(0.6);
  EXPECT_EQ(animator->state(), LevelButtonAnimator::State::Pulsing);
  float smallest = 10, largest = 0;
  // Two seconds of frames have to take in both ends of a breath, from scale 1 up to pulseScale.
  for (int i = 0; i < 120; ++i) {
    world.Frame(1.0 / 60);
    smallest = std::min(smallest, Scale());
    largest = std::max(largest, Scale());
  }
  EXPECT_NEAR(smallest, 1, 0.01f);
  EXPECT_NEAR(largest, animator->pulseScale, 0.01f);

  // Turning the animation off settles it back to rest.
  button->SetIsAnimated(false);
  // The pulse does not stop dead, so the button gets half a second to return to scale 1.
  RunFor(0.5);
  EXPECT_EQ(animator->state(), LevelButtonAnimator::State::Resting);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(LevelButtonTest, InitAgainHidesAPoppedButtonAndKeepsItsAnimationSetting) {
  button->Init(0, 0);
  button->SetIsAnimated(true);
  RunFor(1);
  ASSERT_EQ(animator->state(), LevelButtonAnimator::State::Pulsing);
  // A second Init hides the button and starts a new delay, but leaves the pop flag set, so it goes
  // back to pulsing once it has popped in again.
  button->Init(0, 0.25f);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(button->IsAnimated());
  EXPECT_TRUE(animator->GetBool(LevelButtonAnimator::kPop));
  RunFor(1);
  EXPECT_EQ(animator->state(), LevelButtonAnimator::State::Pulsing);
}

}  // namespace
