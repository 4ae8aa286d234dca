// The world keeps its main camera between calls; every way a camera can
// come, go or lose its tag must reach the kept answer.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "engine/core/camera.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// A world with two tagged cameras made in a fixed order. world must stay the first member, because
// the initialisers of first and second already create objects in it.
struct Cameras {
  World world;
  GameObject* first = AddCamera("first");
  GameObject* second = AddCamera("second");
  // With tagged false the camera exists but can't be the main one until it gets the tag.
  GameObject* AddCamera(const char* name, bool tagged = true) {
    GameObject* o = world.CreateObject(name);
    if (tagged) o->SetTag("MainCamera");
    o->AddComponent<Camera>();
    return o;
  }
  // Turns a missing camera into "none", so every case can compare plain names.
  const char* MainName() {
    Camera* c = Camera::main();
    return c ? c->name().c_str() : "none";
  }
};

struct Change {
  const char* what;
  std::function<void(Cameras&)> apply;
  const char* expected;
};
// GoogleTest uses this to print the parameter as its description.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class MainCameraFollows : public ::testing::TestWithParam<Change> {};

// The lookup before the change matters: it makes the world hold an answer, so a change that fails
// to refresh it shows up as a stale name.
TEST_P(MainCameraFollows, TheChange) {
  Cameras c;
  c.world.Frame(1.0 / 60);
  ASSERT_STREQ(c.MainName(), "first");  // now kept
  GetParam().apply(c);
  EXPECT_STREQ(c.MainName(), GetParam().expected) << GetParam().what;
  // The answer holds on the next frame too, after the destroys have run.
  c.world.Frame(1.0 / 60);
  EXPECT_STREQ(c.MainName(), GetParam().expected) << GetParam().what;
}

// The descriptions contain spaces, which GoogleTest doesn't allow in test names, so the cases are
// named by index.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainCameraFollows,
    ::testing::Values(Change{"destroyed now", [](Cameras& c) { c.world.DestroyImmediate(c.first); }, "second"},
                      Change{"destroyed at the end of the frame",
                             [](Cameras& c) {
                               c.world.Destroy(c.first);
                               // Destroy alone leaves the camera in place until the frame ends, so
                               // the case runs one before the name is compared.
                               c.world.Frame(1.0 / 60);
                             },
                             "second"},
                      Change{"its camera disabled",
                             [](Cameras& c) { c.first->GetComponent<Camera>()->SetEnabled(false); }, "second"},
                      Change{"its object deactivated", [](Cameras& c) { c.first->SetActive(false); }, "second"},
                      Change{"its tag taken away", [](Cameras& c) { c.first->SetTag("Untagged"); }, "second"},
                      Change{"all of them gone",
                             [](Cameras& c) {
                               c.world.DestroyImmediate(c.first);
                               c.world.DestroyImmediate(c.second);
                             },
                             "none"},
                      Change{"a camera made after the last one went",
                             [](Cameras& c) {
                               c.world.DestroyImmediate(c.first);
                               c.world.DestroyImmediate(c.second);
                               // Looking here makes "no camera" the kept answer, which the new
                               // camera must then replace.
                               ASSERT_STREQ(c.MainName(), "none");
                               c.AddCamera("third");
                             },
                             "third"},
                      Change{"an untagged camera tagged when none was left",
                             [](Cameras& c) {
                               // Untagged, so it doesn't step in when the two tagged cameras are
                               // switched off.
                               GameObject* later = c.AddCamera("later", false);
                               c.first->SetActive(false);
                               c.second->SetActive(false);
                               ASSERT_STREQ(c.MainName(), "none");
                               // Nothing but the tag changes at this point, so the tag alone must
                               // refresh the answer.
                               later->SetTag("MainCamera");
                             },
                             "later"},
                      Change{"the first one back again",
                             [](Cameras& c) {
                               c.first->SetActive(false);
                               // The second camera is now the kept answer and stays active, yet
                               // the first has to take over again once it's back.
                               ASSERT_STREQ(c.MainName(), "second");
                               c.first->SetActive(true);
                             },
                             "first"}),
    [](const ::testing::TestParamInfo<Change>& change) { return "Case" + std::to_string(change.index); });

}  // namespace
