// A scene unload must not lose a destroy that was asked for an object kept
// across loads, however and whenever it was asked.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/world.h"

using namespace engine;

namespace {

class Marker : public Behaviour {};

// A scene object whose OnDestroy runs the given action, as the unload destroys it.
class OnDestroyAction : public Behaviour {
 public:
  std::function<void()> action;
  void OnDestroy() override {
    if (action) action();
  }
};

struct Kept {
  GameObject* object;
  Marker* marker;
};

struct LostDestroyCase {
  const char* name;
  // Asks for the destroy; the scene object's hook is there to ask from the unload.
  std::function<void(World&, Kept&, OnDestroyAction&)> ask;
  bool loadNow;  // LoadSceneNow, or LoadScene and the end of the frame
  double secondsAfter;
  bool objectGone;
  bool markerGone;
};

void PrintTo(const LostDestroyCase& c, std::ostream* os) { *os << c.name; }

class LostDestroy : public ::testing::TestWithParam<LostDestroyCase> {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  World world;
};

TEST_P(LostDestroy, TheKeptObjectIsDestroyedAndLaterDestroysStillWork) {
  const LostDestroyCase& c = GetParam();
  world.RegisterScene("A", [] { GameObject::Create("sceneA")->AddComponent<OnDestroyAction>(); });
  world.RegisterScene("B", [] { GameObject::Create("sceneB"); });
  world.LoadSceneNow("A");
  GameObject* keptObject = world.CreateObject("kept");
  Kept kept{keptObject, keptObject->AddComponent<Marker>()};
  world.DontDestroyOnLoad(keptObject);
  Handle<GameObject> object = keptObject->handle();
  Handle<Marker> marker = kept.marker->handle<Marker>();
  world.Frame(1 / 60.0);

  c.ask(world, kept, *world.Find("sceneA")->GetComponent<OnDestroyAction>());
  if (c.loadNow) {
    world.LoadSceneNow("B");
  } else {
    world.LoadScene("B");
    world.Frame(1 / 60.0);
  }
  for (double t = 0; t < c.secondsAfter; t += 1 / 60.0) world.Frame(1 / 60.0);

  ASSERT_EQ(world.activeSceneName(), "B");
  EXPECT_EQ(!object, c.objectGone);
  EXPECT_EQ(!marker, c.markerGone);
  if (GameObject* survivor = object.get()) {  // the kept object still answers to Destroy
    world.Destroy(survivor);
    world.Frame(1 / 60.0);
    EXPECT_FALSE(object);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeptObjects, LostDestroy,
    ::testing::Values(
        LostDestroyCase{"QueuedThenLoadSceneNow", [](World& w, Kept& k, OnDestroyAction&) { w.Destroy(k.object); },
                        true, 0, true, true},
        LostDestroyCase{
            "FromOnDestroyDuringLoadSceneNow",
            [](World& w, Kept& k, OnDestroyAction& hook) { hook.action = [&w, &k] { w.Destroy(k.object); }; }, true, 0,
            true, true},
        LostDestroyCase{
            "FromOnDestroyDuringTheFramesLoad",
            [](World& w, Kept& k, OnDestroyAction& hook) { hook.action = [&w, &k] { w.Destroy(k.object); }; }, false, 0,
            true, true},
        LostDestroyCase{"ComponentQueuedThenLoadSceneNow",
                        [](World& w, Kept& k, OnDestroyAction&) { w.Destroy(k.marker); }, true, 0, false, true},
        LostDestroyCase{
            "ComponentFromOnDestroyDuringTheFramesLoad",
            [](World& w, Kept& k, OnDestroyAction& hook) { hook.action = [&w, &k] { w.Destroy(k.marker); }; }, false, 0,
            false, true},
        LostDestroyCase{"DelayedAcrossTheLoad", [](World& w, Kept& k, OnDestroyAction&) { w.Destroy(k.object, 0.5); },
                        true, 1.0, true, true},
        LostDestroyCase{"NothingAskedKeepsBoth", [](World&, Kept&, OnDestroyAction&) {}, true, 0, false, false}),
    [](const ::testing::TestParamInfo<LostDestroyCase>& param) { return std::string(param.param.name); });

}  // namespace
