/*
 * Exercises the window and popup managers by running frames of a real world. The window fixture
 * builds its objects in a scene callback, while the popup fixture creates them directly. Tests run
 * a frame before relying on the managers, then show, queue or close things and look at active
 * flags, alphas and listener counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_factory.h"
#include "ui/framework/ui_window.h"

using namespace engine;

namespace {

// Counts the calls that reach Show, so a repeated request for the current screen can be seen to
// stop before it.
class CountingWindow : public UiWindow {
 public:
  int shows = 0;
  void Show() override {
    UiWindow::Show();
    ++shows;
  }
};
class OtherWindow : public UiWindow {};

struct WindowTest : ::testing::Test {
  WindowTest() {
    Log::SetQuiet(true);
    ui::InstallUi(world);
    // The callback runs while the scene loads and fills in the fixture's pointers, which are null
    // until then. The start screen is set here, before the first frame runs.
    world.RegisterScene("Screens", [this] {
      GameObject* root = GameObject::Create("Windows");
      manager = root->AddComponent<WindowManager>();
      first = MakeWindow<CountingWindow>("InGame", root);
      second = MakeWindow<OtherWindow>("Victory", root);
      manager->startScreen = first;
    });
    world.LoadSceneNow("Screens");
  }
  template <typename T>
  T* MakeWindow(const char* name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, &parent->transform());
    // Windows begin inactive, so an active one in a test has been shown by the manager.
    o->SetActive(false);
    T* w = o->AddComponent<T>();
    w->canvasGroup = o->AddComponent<ui::CanvasGroup>();
    return w;
  }
  void Frames(int n, double dt = 1 / 60.0) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  World world;
  WindowManager* manager = nullptr;
  CountingWindow* first = nullptr;
  OtherWindow* second = nullptr;
};

TEST_F(WindowTest, TheStartScreenIsTheOnlyOneShownAndShowingItAgainDoesNothing) {
  Frames(1);
  EXPECT_EQ(WindowManager::instance.get(), manager);
  EXPECT_EQ(manager->allScreens.size(), 2u);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_EQ(first->shows, 1);
  int shown = 0;
  first->onShow.Add([&] { ++shown; });
  manager->ShowWindow(first);
  EXPECT_EQ(first->shows, 1);
  EXPECT_EQ(shown, 0);
}

// Time scale 0 would freeze a fade driven by game time. Five frames of 1/60 s make 0.083 s, where
// an even fade from 1 has about 0.17 left, under the 0.25 limit; the sixth reaches 0.1 s and
// switches the object off.
TEST_F(WindowTest, AHiddenWindowFadesOutInATenthOfARealSecondEvenWhenTheGameIsPaused) {
  Frames(1);
  world.time().SetTimeScale(0);
  manager->ShowWindow(second);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_TRUE(first->hide);
  Frames(5);  // 0.083 s
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_LT(first->canvasGroup->alpha, 0.25f);
  Frames(1);  // 0.1 s
  EXPECT_FALSE(first->gameObject().activeSelf());
  manager->ShowWindow(first);  // back at full opacity
  EXPECT_FLOAT_EQ(first->canvasGroup->alpha, 1.f);
  EXPECT_FALSE(first->hide);
}

TEST_F(WindowTest, ShowByTypeShowsMatchingWindowsAndHidesTheRest) {
  Frames(1);
  int hides = 0;
  first->onHide.Add([&] { ++hides; });
  UiWindow::Show<OtherWindow>();
  EXPECT_EQ(manager->currentScreen, second);
  EXPECT_EQ(hides, 1);
  struct Unmanaged : UiWindow {};
  UiWindow::Show<Unmanaged>();  // no such window: nothing changes
  EXPECT_EQ(manager->currentScreen, second);
}

struct PopupTest : ::testing::Test {
  PopupTest() {
    Log::SetQuiet(true);
    ui::InstallUi(world);
    GameObject* root = world.CreateObject("Popups");
    for (const char* name : {"Settings", "Rate", "Bonus"}) {
      GameObject* o = world.CreateObject(name, &root->transform());
      o->SetActive(false);
      auto* p = o->AddComponent<UiPopup>();
      p->canvasGroup = o->AddComponent<ui::CanvasGroup>();
      p->onShow.Add([this, name] { shown.push_back(name); });
      popups.push_back(p);
    }
    manager = root->AddComponent<PopupManager>();
  }
  // Takes the popups' root down while the members are still alive, because the show listeners
  // write to shown, which is destroyed before world.
  ~PopupTest() override { world.DestroyImmediate(&manager->gameObject()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1 / 60.0);
  }
  World world;
  std::vector<UiPopup*> popups;
  std::vector<std::string> shown;
  PopupManager* manager;
};

// Three frames pass without a Close and only the first popup appears, so the queue waits for
// closing and not for time. Each Close and frame then brings up the next one, which is why
// currentPopup is read afresh on every pass.
TEST_F(PopupTest, QueuedPopupsShowOneAtATimeInOrderAndATwiceQueuedOneShowsTwice) {
  Frames(1);
  EXPECT_EQ(manager->popups.size(), 3u);
  manager->AddPopupToQueue(popups[0]);
  manager->AddPopupToQueue(popups[1]);
  manager->AddPopupToQueue(popups[2]);
  manager->AddPopupToQueue(popups[0]);
  Frames(3);
  EXPECT_EQ(shown, std::vector<std::string>{"Settings"});
  for (int i = 0; i < 3; ++i) {
    manager->currentPopup->Close();
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Settings", "Rate", "Bonus", "Settings"}));
  manager->currentPopup->Close();
  // Ten frames are about 0.17 s, time for the last popup to fade out and be switched off.
  Frames(10);
  EXPECT_EQ(manager->currentPopup, nullptr);
  EXPECT_TRUE(manager->popupQueue.empty());
  EXPECT_FALSE(popups[0]->gameObject().activeSelf());  // faded out
}

// The fixture's own listener comes first, the throwing one second and the counter third. A count
// of 1 means the exception neither skipped the third nor escaped from the frame.
TEST_F(PopupTest, ThrowingShowListenerDoesNotStopTheOthers) {
  int later = 0;
  popups[1]->onShow.Add([] { throw std::runtime_error("listener"); });
  popups[1]->onShow.Add([&] { ++later; });
  Frames(1);
  popups[1]->AddPopup();
  Frames(1);
  EXPECT_EQ(later, 1);
}

}  // namespace
