/*
 * Checks which object receives a tap when interface elements overlap one another or lie over
 * colliders in the world. A table of small scenes fixes the order among canvases, siblings and
 * children, and which settings take an element out of the running. Later tests put a button over
 * part of a box and run with the interface created before or after the physics objects, because
 * the outcome must not depend on which system handles the input first. Hits are found through
 * images, while clicks are counted by button listeners or by PointerLog hooks. The last test
 * creates the first canvas from inside a click hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_event_system.h"
#include "pointer_log.h"
#include "ui_test_support.h"

namespace {

using ui_test::CaseName;
using ui_test::PointerLog;
namespace ui = engine::ui;

// The screen point where the buttons of the ordering scenes overlap. It doubles as the default
// button position, so a scene names a position only for a nested button.
constexpr glm::vec2 kOverlap{500, 500};

// Buttons that count their clicks, by name.
struct Scene {
  // Declared first and so destroyed last, after the maps. The button listeners write into clicks
  // through the scene's address, so a Scene has to stay where it was built and must not be copied.
  ui_test::UiWorld w;
  std::map<std::string, int> clicks;
  std::map<std::string, ui::Button*> buttons;

  ui::Canvas& Canvas(const std::string& name, int order) { return ui::CreateCanvas(w.world, name, order); }
  // The position is measured from the parent's bottom-left corner, which matters for nested
  // buttons. Names must be unique within a scene, because a second button of the same name would
  // reset the count and replace the map entry.
  ui::Button& Button(const std::string& name, ui::RectTransform& parent, glm::vec2 at = kOverlap,
                     glm::vec2 size = {200, 200}) {
    ui::Button& b = w.ButtonAt(name, parent, at, size);
    // Creates the entry at zero, so a button that is never clicked still takes part in the check
    // of the counts.
    clicks[name] = 0;
    b.onClick.Add([this, name] { ++clicks[name]; });
    buttons[name] = &b;
    return b;
  }
};

// The scene is built by a function so that each case starts from a new world. The expected name
// must be one that the function passes to Button.
struct OrderCase {
  const char* name;
  std::function<void(Scene&)> build;
  const char* expected;
};

class HitOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(HitOrder, OnlyTheTopmostTargetGetsTheClick) {
  const OrderCase& c = GetParam();
  Scene s;
  c.build(s);
  s.w.Tap(kOverlap);
  // Goes through the losing buttons as well: the expected one must have exactly one click and the
  // rest none, which catches a tap delivered twice.
  for (const auto& [name, count] : s.clicks) EXPECT_EQ(count, name == c.expected ? 1 : 0) << name;
  auto* events = s.w.world.GetSystem<ui::UiEventSystem>();
  ASSERT_NE(events, nullptr);
  // The direct query must name the same object as the click did. It is asked after the tap, so a
  // click that changed the scene would change the answer.
  EXPECT_EQ(events->TargetAt(kOverlap), &s.buttons.at(c.expected)->gameObject());
}

// "Bottom" is always made first so that creation order alone would pick it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitOrder,
    testing::Values(OrderCase{"later_sibling_on_top",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                s.Button("Top", root);
                              },
                              "Top"},
                    OrderCase{"child_over_parent",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                auto& parent = s.Button("Bottom", root);
                                // The parent spans 400 to 600 both ways, so (100, 100) from its
                                // corner is the shared point (500, 500).
                                s.Button("Top", *parent.GetComponent<ui::RectTransform>(), {100, 100}, {50, 50});
                              },
                              "Top"},
                    OrderCase{"later_sibling_over_earlier_siblings_children",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                auto& first = s.Button("First", root);
                                // This child lies deeper in the tree than "Top" but belongs to an
                                // earlier sibling. A whole branch is drawn before the next
                                // sibling, so depth alone must not win.
                                s.Button("FirstChild", *first.GetComponent<ui::RectTransform>(), {100, 100});
                                s.Button("Top", root);
                              },
                              "Top"},
                    OrderCase{"higher_sort_order_canvas",
                              [](Scene& s) {
                                // The higher canvas is made first, so a rule that just picked the
                                // latest canvas would choose "Bottom" and fail.
                                s.Button("Top", s.Canvas("High", 5).rectTransform());
                                s.Button("Bottom", s.Canvas("Low", 0).rectTransform());
                              },
                              "Top"},
                    OrderCase{"equal_order_later_canvas",
                              [](Scene& s) {
                                s.Button("Bottom", s.Canvas("Early", 0).rectTransform());
                                s.Button("Top", s.Canvas("Late", 0).rectTransform());
                              },
                              "Top"},
                    OrderCase{"group_not_blocking_lets_through",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                s.Button("Top", root).gameObject().AddComponent<ui::CanvasGroup>()->blocksRaycasts =
                                    false;
                              },
                              "Bottom"},
                    OrderCase{"group_not_blocking_covers_the_subtree",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                auto& popup = ui::CreateElement("Popup", root);
                                // The popup has to fill the canvas, because the button inside is
                                // placed from the popup's corner. Otherwise it would miss the
                                // tapped point and the case would pass without testing the group.
                                popup.Stretch();
                                popup.gameObject().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
                                s.Button("InPopup", popup);
                              },
                              "Bottom"},
                    OrderCase{"raycast_target_off",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                // The flag sits on the image, not the button: the button stays
                                // active but offers nothing to hit.
                                s.Button("Top", root).GetComponent<ui::Image>()->raycastTarget = false;
                              },
                              "Bottom"},
                    OrderCase{"inactive_object",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                s.Button("Top", root).gameObject().SetActive(false);
                              },
                              "Bottom"},
                    OrderCase{"disabled_image",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                s.Button("Top", root).GetComponent<ui::Image>()->SetEnabled(false);
                              },
                              "Bottom"},
                    OrderCase{"disabled_canvas",
                              [](Scene& s) {
                                s.Button("Bottom", s.Canvas("Low", 0).rectTransform());
                                auto& high = s.Canvas("High", 9);
                                s.Button("Top", high.rectTransform());
                                high.SetEnabled(false);
                              },
                              "Bottom"},
                    OrderCase{"clear_image_still_blocks",
                              [](Scene& s) {
                                auto& root = s.Canvas("C", 0).rectTransform();
                                s.Button("Bottom", root);
                                // Visibility plays no part in the hit test, so a fully transparent
                                // image still takes the tap.
                                s.Button("Top", root).GetComponent<ui::Image>()->color = engine::Color::Clear();
                              },
                              "Top"}),
    CaseName{});

TEST(PointerTargets, APressOnAButtonsIconClicksTheButton) {
  Scene s;
  auto& root = s.Canvas("C", 0).rectTransform();
  ui::Button& play = s.Button("Play", root);
  auto& icon = s.w.Element("Icon", *play.GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0, 0}, {80, 80});
  // The icon's image is now the topmost hit, but it has no button of its own, so the click must be
  // passed up to the parent's button.
  icon.gameObject().AddComponent<ui::Image>();
  s.w.Tap(kOverlap);
  EXPECT_EQ(s.clicks["Play"], 1);
}

TEST(PointerTargets, APlainImageGetsEveryHookOnItsOwnObject) {
  ui_test::UiWorld w;
  auto& root = ui::CreateCanvas(w.world, "C").rectTransform();
  auto& card = w.Element("Card", root, {0, 0}, kOverlap, {100, 100});
  card.gameObject().AddComponent<ui::Image>();
  auto* log = card.gameObject().AddComponent<PointerLog>();
  // The canvas root listens too. Its total staying at 0 shows that hooks are not passed up to
  // parents.
  auto* parentLog = root.gameObject().AddComponent<PointerLog>();
  w.Press(kOverlap);
  w.Move(kOverlap + glm::vec2(10, 0));
  w.Move(kOverlap + glm::vec2(20, 0));
  // The release is 20 units from the centre of a card reaching 50 units each way, so it is still
  // on the card and counts as a click despite the drag.
  w.Release(kOverlap + glm::vec2(20, 0));
  EXPECT_EQ(log->downs, 1);
  EXPECT_EQ(log->drags, 2);
  EXPECT_EQ(log->ups, 1);
  EXPECT_EQ(log->clicks, 1);
  EXPECT_EQ(parentLog->total(), 0);
}

// The world under the interface: a camera and a 1-unit box at the centre of
// the screen (192 screen pixels across on a 1080x1920 screen).
struct WorldCase {
  const char* name;
  bool colliderMadeFirst;  // decides whether Physics or the UI handles input first
};

class UiOverWorld : public testing::TestWithParam<WorldCase> {
 protected:
  void SetUp() override {
    // The quiet setting is global and not part of the world, so TearDown has to switch it back for
    // the tests that follow.
    engine::Log::SetQuiet(true);
    // The same objects are made either before or after the canvas; only the order of creation
    // differs between the two parameter sets.
    if (GetParam().colliderMadeFirst) MakeWorldObjects();
    canvas = &ui::CreateCanvas(w.world, "Hud");
    if (!GetParam().colliderMadeFirst) MakeWorldObjects();
    // Covers the left half of the box.
    button = &w.ButtonAt("Button", canvas->rectTransform(), {500, 960}, {80, 80});
    button->onClick.Add([this] { ++clicks; });
  }
  void TearDown() override { engine::Log::SetQuiet(false); }

  // The camera stands 10 units in front of the box at the origin, which puts the box at the screen
  // centre. The box carries the log because its hooks are the sign that a tap got through to the
  // world.
  void MakeWorldObjects() {
    engine::GameObject* cam = w.world.CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* box = w.world.CreateObject("Box");
    box->AddComponent<engine::BoxCollider>();
    boxLog = box->AddComponent<PointerLog>();
  }

  ui_test::UiWorld w;
  ui::Canvas* canvas = nullptr;
  ui::Button* button = nullptr;
  PointerLog* boxLog = nullptr;
  int clicks = 0;
};

TEST_P(UiOverWorld, AClickOnTheInterfaceNeverReachesTheColliderBeneath) {
  // The button covers x 460 to 540 and the box 444 to 636, so 520 lies on both while 600 lies on
  // the box alone.
  const glm::vec2 overBoth{520, 960};
  // An assertion, because the next line calls the hook and it has to be set by then.
  ASSERT_TRUE(engine::Physics::Current().interfaceCovers);
  EXPECT_TRUE(engine::Physics::Current().interfaceCovers(overBoth));
  w.Tap(overBoth);
  w.Press(overBoth);
  w.Release(overBoth);
  // One click comes from Tap and one from the separate press and release, so both ways of sending
  // input are covered.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(boxLog->total(), 0);

  const glm::vec2 boxOnly{600, 960};
  EXPECT_FALSE(engine::Physics::Current().interfaceCovers(boxOnly));
  w.Tap(boxOnly);
  EXPECT_EQ(boxLog->downs, 1);
  EXPECT_EQ(boxLog->clicks, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_P(UiOverWorld, AButtonThatHidesItselfOnTheTapStillKeepsTheTapFromTheWorld) {
  // This runs after the counting listener and removes the button in the middle of the tap. If
  // physics handles the input afterwards, asking what lies under the point now would find nothing,
  // so the decision has to outlast the button.
  button->onClick.Add([this] { button->gameObject().SetActive(false); });
  w.Tap({520, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(boxLog->total(), 0);
  w.Tap({520, 960});  // gone now: the box is reachable
  // Hiding the button must free the spot again, so a claim on one tap may not carry over to the
  // next.
  EXPECT_EQ(boxLog->clicks, 1);
}

TEST_P(UiOverWorld, AGreyedOutGroupStillCoversTheWorldButItsButtonsIgnoreTheTap) {
  // Not interactable differs from not blocking: the group still takes the hit and shields the box,
  // but its button does not fire.
  canvas->gameObject().AddComponent<ui::CanvasGroup>()->interactable = false;
  w.Tap({520, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(boxLog->total(), 0);
}

TEST_P(UiOverWorld, APressStartedOnTheWorldIsNotClaimedByTheInterfaceLater) {
  // The press belongs to the box, so the box also gets the release. A click needs both ends on the
  // same target, so neither the box nor the button gets one.
  w.Press({600, 960});
  w.Move({520, 960});
  w.Release({520, 960});
  EXPECT_EQ(boxLog->downs, 1);
  EXPECT_EQ(boxLog->ups, 1);
  EXPECT_EQ(boxLog->clicks, 0);  // released over the interface
  EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(SystemOrders, UiOverWorld,
                         testing::Values(WorldCase{"physics_first", true}, WorldCase{"interface_first", false}),
                         CaseName{});

}  // namespace

namespace {

// Opens the first interface of the run from a world tap, inside the frame.
class OpensPopup : public engine::Behaviour {
 public:
  // Stays null until the box is clicked, which lets the test tell whether the hook ran.
  ui::Button* opened = nullptr;
  void OnPointerClick() override {
    auto& canvas = ui::CreateCanvas(world(), "Popup", 10);
    auto& rt = ui::CreateElement("Ok", canvas.rectTransform());
    // An element is centred in its parent by default, so 300 x 300 covers the screen centre, where
    // the box is. The image added next gives the button something to hit.
    rt.sizeDelta = {300, 300};
    rt.gameObject().AddComponent<ui::Image>();
    opened = rt.gameObject().AddComponent<ui::Button>();
  }
};

TEST(InstallUi, LetsTheFirstCanvasBeMadeFromInsideAFrame) {
  ui_test::UiWorld w;
  // Installed before the first tap, while no canvas exists yet; the canvas is then created by a
  // hook that runs during input handling.
  ui::InstallUi(w.world);
  engine::GameObject* cam = w.world.CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>();
  engine::GameObject* box = w.world.CreateObject("Box");
  box->AddComponent<engine::BoxCollider>();
  auto* opener = box->AddComponent<OpensPopup>();
  // Counts on the same box as the opener. Its single click comes from the first tap, so a second
  // one would mean the popup let a tap through.
  auto* log = box->AddComponent<PointerLog>();
  engine::TweenSystem::Current();  // systems after Physics, as in a running game

  w.Tap({540, 960});
  ASSERT_NE(opener->opened, nullptr);
  int clicks = 0;
  // The listener can only be added now, since the button did not exist before the first tap. That
  // tap opened the popup and must not also count as a click on it.
  opener->opened->onClick.Add([&] { ++clicks; });
  w.Tap({540, 960});  // the popup now covers the box
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log->clicks, 1);
}

}  // namespace
