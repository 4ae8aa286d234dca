/*
 * Fixes the order in which the world calls behaviour hooks, and when objects, handles and scenes
 * come and go. Traced components append "id.hook" to one shared list, which the fixture supplies,
 * and the tests compare that list with the exact sequence they expect. Many tests clear it after
 * setting up, so that only the step of interest remains. Where the moment inside a frame matters,
 * Step and EndFrame are called separately. The transform tests at the end stand alone and use no
 * trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Points at the running fixture's trace and is null outside its SetUp and TearDown.
std::vector<std::string>* g_trace = nullptr;

// Records each hook under its own id, so calls on several objects end up in one ordered list.
class Traced : public Behaviour {
 public:
  std::string id;
  explicit Traced(std::string i) : id(std::move(i)) {}
  void Log(const char* hook) {
    if (g_trace) g_trace->push_back(id + "." + hook);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace = &trace;
    Log::SetQuiet(true);
  }
  // GoogleTest calls this before it destroys the fixture, so hooks that run while the world goes
  // down find a null pointer and record nothing.
  void TearDown() override { g_trace = nullptr; }
  // Declared before world, so it's destroyed after it.
  std::vector<std::string> trace;
  World world;
};

// Awake and OnEnable run as a pair for each component as it's added, while Start waits for the
// first frame. That is why b.Awake comes before a.Start.
TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStart) {
  world.RegisterScene("Two", [] {
    GameObject::Create("a")->AddComponent<Traced>("a");
    GameObject::Create("b")->AddComponent<Traced>("b");
  });
  world.LoadSceneNow("Two");
  world.Frame(1 / 60.0);
  const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                          "a.Start", "b.Start",    "a.Update", "b.Update"};
  EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* o = world.CreateObject("o");
  // Has to come before AddComponent; on an active object the component would awake at once.
  o->SetActive(false);
  o->AddComponent<Traced>("o");
  world.Frame(1 / 60.0);
  EXPECT_TRUE(trace.empty());
  o->SetActive(true);
  world.Frame(1 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update"}));
}

// Destroy only marks the object: it still gets its Update in that frame, and OnDisable and
// OnDestroy follow in EndFrame. Step and EndFrame are called apart so the state between them can
// be seen.
TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndHandlesGoNull) {
  GameObject* o = world.CreateObject("o");
  o->AddComponent<Traced>("o");
  GameObject* child = world.CreateObject("child", &o->transform());
  Handle<GameObject> handle = o->handle();
  Handle<GameObject> childHandle = child->handle();
  world.Frame(1 / 60.0);
  trace.clear();

  world.Destroy(o);
  EXPECT_TRUE(handle);  // still there until the frame ends
  world.Step(1 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Update"}));
  world.EndFrame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);  // children go with their parent
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Update", "o.OnDisable", "o.OnDestroy"}));
  EXPECT_EQ(world.ObjectCount(), 0u);
}

// No frame runs here, so the trace goes from OnEnable straight to OnDisable with no Start or
// Update.
TEST_F(LifecycleTest, DestroyImmediateActsAtOnce) {
  GameObject* o = world.CreateObject("o");
  auto* t = o->AddComponent<Traced>("o");
  Handle<Traced> h = t->handle<Traced>();
  world.DestroyImmediate(o);
  EXPECT_FALSE(h);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnDestroy"}));
}

// A handle can be asked or followed. After its object has died, get() returns null, but -> and *
// throw an error that names the type.
TEST_F(LifecycleTest, FollowingADeadHandleThrowsNamingItsType) {
  GameObject* o = world.CreateObject("o");
  Handle<Traced> component = o->AddComponent<Traced>("o")->handle<Traced>();
  Handle<GameObject> object = o->handle();
  EXPECT_EQ(component->id, "o");
  world.DestroyImmediate(o);

  EXPECT_EQ(component.get(), nullptr);  // asking stays safe
  EXPECT_EQ(object.get(), nullptr);
  try {
    (void)component->id;
    FAIL() << "no throw";
  } catch (const DeadHandleError& e) {
    EXPECT_NE(std::string(e.what()).find("Traced"), std::string::npos) << e.what();
  }
  EXPECT_THROW((void)*object, DeadHandleError);
  // A handle that never pointed at anything throws in the same way as a dead one.
  EXPECT_THROW((void)Handle<GameObject>()->name(), DeadHandleError);
}

TEST_F(LifecycleTest, SceneLoadHappensAtEndOfFrameAndKeepsSurvivors) {
  world.RegisterScene("A", [] { GameObject::Create("sceneA")->AddComponent<Traced>("a"); });
  world.RegisterScene("B", [] { GameObject::Create("sceneB"); });
  world.LoadSceneNow("A");
  GameObject* keeper = world.CreateObject("keeper");
  // Made while scene A is active, so without this call the object would belong to what the load
  // removes.
  world.DontDestroyOnLoad(keeper);
  world.Frame(1 / 60.0);

  // Only requests the load; the return value says that the scene is known.
  EXPECT_TRUE(world.LoadScene("B"));
  world.Step(1 / 60.0);
  EXPECT_NE(world.Find("sceneA"), nullptr);  // not yet
  world.EndFrame();
  EXPECT_EQ(world.Find("sceneA"), nullptr);
  EXPECT_NE(world.Find("sceneB"), nullptr);
  // The same pointer, so the object was kept rather than made again.
  EXPECT_EQ(world.Find("keeper"), keeper);
  EXPECT_EQ(world.activeSceneName(), "B");
}

// A failed request must leave no load pending, so the scene is still A after a full frame.
TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
  LogCapture log;
  world.RegisterScene("A", [] { GameObject::Create("a"); });
  world.LoadSceneNow("A");
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "A");
  EXPECT_TRUE(log.Contains("Nowhere"));
}

// Counts before it throws, so updates shows how often the hook was entered.
class Thrower : public Behaviour {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// The throwing behaviour isn't switched off: two frames give two updates and two log lines with
// its object's name. The bystander was created after it, yet it gets both of its updates.
TEST_F(LifecycleTest, AThrowingHookIsLoggedWithItsObjectAndTheFrameGoesOn) {
  LogCapture log;
  auto* bad = world.CreateObject("Troublemaker")->AddComponent<Thrower>();
  auto* good = world.CreateObject("Bystander")->AddComponent<Counter>();
  world.Frame(1 / 60.0);
  world.Frame(1 / 60.0);
  EXPECT_EQ(bad->updates, 2);
  EXPECT_EQ(good->updates, 2);
  EXPECT_EQ(log.Count("Troublemaker"), 2);
  EXPECT_TRUE(log.Contains("boom"));
}

// Disabling before the first frame holds Start back, but Awake has already run. After enabling,
// OnEnable comes again, then the delayed Start, and Awake isn't repeated.
TEST_F(LifecycleTest, DisabledBehaviourSkipsStartUntilEnabled) {
  GameObject* o = world.CreateObject("o");
  auto* t = o->AddComponent<Traced>("o");
  t->SetEnabled(false);
  world.Frame(1 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable"}));
  trace.clear();
  t->SetEnabled(true);
  world.Frame(1 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.OnEnable", "o.Start", "o.Update"}));
}

// Keeps each value it's told, so both the number and the order of the calls can be checked.
class PauseListener : public Behaviour {
 public:
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }

 protected:
  // Opts out of ticking, to show that pause messages don't depend on it.
  bool WantsTick() const override { return false; }
};

// The three objects cover one that has been through a frame, one that hasn't, and one that is
// disabled. Only the disabled one hears nothing.
TEST_F(LifecycleTest, APauseReachesEveryLiveBehaviourTickingOrNotStartedOrNot) {
  auto* quiet = world.CreateObject("quiet")->AddComponent<PauseListener>();
  world.Frame(1 / 60.0);
  auto* fresh = world.CreateObject("fresh")->AddComponent<PauseListener>();  // not started yet
  auto* off = world.CreateObject("off")->AddComponent<PauseListener>();
  off->SetEnabled(false);
  world.SetPaused(true);
  world.SetPaused(false);
  EXPECT_EQ(quiet->heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(fresh->heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off->heard.empty());
}

// The child's own flag stays true while its state in the hierarchy turns false, and its component
// gets OnDisable just as if the child itself had been switched off.
TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
  GameObject* parent = world.CreateObject("p");
  GameObject* child = world.CreateObject("c", &parent->transform());
  child->AddComponent<Traced>("c");
  world.Frame(1 / 60.0);
  trace.clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_EQ(world.Find("c"), nullptr);  // inactive objects can't be found by name
}

TEST_F(LifecycleTest, InstantiateAwakesTheWholeCopyBeforeReturning) {
  // The template builds a parent and a child, so the trace shows that hooks reach the whole tree
  // and not just the root.
  Template face = [](Transform* parent) {
    GameObject* root = GameObject::Create("Face", parent);
    root->AddComponent<Traced>("root");
    GameObject::Create("Eyes", &root->transform())->AddComponent<Traced>("eyes");
    return root;
  };
  GameObject* holder = world.CreateObject("holder");
  GameObject* copy = world.Instantiate(face, &holder->transform());
  EXPECT_EQ(copy->transform().parent(), &holder->transform());
  EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "eyes.Awake", "eyes.OnEnable"}));
}

// With a at x = 10 and scale 2, keeping b at world x = 12 needs a local x of (12 - 10) / 2 = 1,
// and its world scale stays 1. Detaching without keeping the placement leaves the local 1, which
// then becomes the world x.
TEST(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
  World world;
  GameObject* a = world.CreateObject("a");
  a->transform().SetPosition({10, 0, 0});
  a->transform().SetLocalScale({2, 2, 2});
  GameObject* b = world.CreateObject("b");
  b->transform().SetPosition({12, 4, 0});
  b->transform().SetParent(&a->transform(), true);
  EXPECT_NEAR(b->transform().position().x, 12, 1e-5);
  EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-5);
  EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);
  b->transform().SetParent(nullptr, false);
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  World world;
  Transform& t = world.CreateObject("t")->transform();
  // Different Euler triples can describe the same rotation, so these angles are small enough to
  // come back as the triple that was set. The last one turns about all three axes and so depends
  // on their order.
  for (glm::vec3 e : {glm::vec3(0, 0, 90), glm::vec3(30, 0, 0), glm::vec3(0, 45, 0), glm::vec3(10, 20, 30)}) {
    t.SetLocalEulerAngles(e);
    const glm::vec3 back = t.localEulerAngles();
    EXPECT_NEAR(back.x, e.x, 1e-3);
    EXPECT_NEAR(back.y, e.y, 1e-3);
    EXPECT_NEAR(back.z, e.z, 1e-3);
  }
}

}  // namespace
