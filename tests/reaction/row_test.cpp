// The three reaction games side by side in one row of the real gameplay
// scene: whichever is current takes the finger, the other two ignore it,
// though a tap or a swipe anywhere on the screen would reach them.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "minigames/reaction/stop_play.h"
#include "minigames/reaction/swipe_face.h"
#include "minigames/reaction/swiper.h"
#include "minigames/reaction/tap_tap.h"
#include "tests/game/game_fixture.h"

namespace {

using minigames::StopPlay;
using minigames::Swiper;
using minigames::TapTap;

const char* const kRow[] = {"tap_01", "swipe_01", "stop_01"};

struct ReactionRow : GameFixture, ::testing::WithParamInterface<int> {
  ReactionRow() : GameFixture({1}) {
    LevelCatalogue catalogue;
    MultiLevel row;
    for (const char* id : kRow) {
      catalogue.templates[id] = engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates" /
                                                     (std::string(id) + ".json"));
      row.ids.push_back(id);
    }
    for (const char* id : kRow) row.levels.push_back(catalogue.TemplateFor(id));
    MultiLevelsData data;
    data.MultiLevels = {row};
    catalogue.variants = {data, data, data};
    LevelCatalogue::Install(std::move(catalogue));
  }
  template <typename T>
  T& Game(int index) {
    return *gm().multiLevelsGO.at(static_cast<std::size_t>(index))->GetComponent<T>();
  }
  glm::vec2 Screen(glm::vec3 at) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)); }
  void Step() {
    world->Frame(1.0 / 60.0);
    world->input().BeginFrame();
  }
  void Tap(glm::vec2 at) {
    world->input().PointerPress(at);
    Step();
    world->input().PointerRelease(at);
    Step();
  }
  void SwipeAcross(glm::vec2 from, float pixels) {
    world->input().PointerPress(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      world->input().PointerMove(from + glm::vec2(pixels * static_cast<float>(i) / 4, 0));
      Step();
    }
    world->input().PointerRelease(from + glm::vec2(pixels, 0));
    Step();
  }
};

TEST_P(ReactionRow, OnlyTheCurrentSubLevelTakesTheFinger) {
  const int current = GetParam();
  engine::Prefs::SetInt("multi_level", 0);
  engine::Prefs::SetInt("current_multi_level", current);
  LoadGame();
  ASSERT_EQ(gm().multiLevelsGO.size(), 3u);
  ASSERT_EQ(gm().currentLevel.get(), gm().multiLevelsGO.at(static_cast<std::size_t>(current)).get());
  Seconds(1.0);  // the first face to swipe comes, the first face to tap pops in
  TapTap& tap = Game<TapTap>(0);
  Swiper& swiper = Game<Swiper>(1);
  StopPlay& stop = Game<StopPlay>(2);
  const int roundsBefore = tap.Rounds;
  EXPECT_EQ(tap.started(), current == 0);
  EXPECT_EQ(swiper.round, current == 1 ? 1 : 0);  // its first face is out only in its turn
  // The stop level cycles only in its turn (its first frame of play moves on).
  EXPECT_EQ(stop.current_face != 0, current == 2);

  const glm::vec2 centre(world->screen().width / 2.f, world->screen().height / 2.f);
  // A tap where the tap level's face is, if it has one; else the middle.
  Tap(tap.face() ? Screen(tap.face()->transform().position()) : centre);
  const bool stopped = stop.stop || stop.Win;
  SwipeAcross(centre, world->screen().width * 0.4f);

  EXPECT_EQ(tap.Rounds < roundsBefore, current == 0);
  EXPECT_EQ(stopped, current == 2);
  EXPECT_EQ(swiper.round, current == 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reaction, ReactionRow, ::testing::Values(0, 1, 2));

// The flow makes the next sub-level current on the win, while the camera is
// still on its way: a finger still down on the winning tap slides across the
// world as the camera moves under it, and must not swipe the next level.
TEST_F(ReactionRow, AFingerHeldOverTheCameraTravelSwipesNothing) {
  engine::Prefs::SetInt("multi_level", 0);
  engine::Prefs::SetInt("current_multi_level", 0);
  LoadGame();
  TapTap& tap = Game<TapTap>(0);
  Swiper& swiper = Game<Swiper>(1);
  while (tap.Rounds > 0) {
    Seconds(0.4);  // the face pops in
    ASSERT_NE(tap.face(), nullptr);
    const glm::vec2 at = Screen(tap.face()->transform().position());
    world->input().PointerPress(at);
    Step();
    if (tap.Rounds == 0) break;  // the last one stays pressed
    world->input().PointerRelease(at);
    Step();
  }
  ASSERT_EQ(gm().current_multi_level, 1);
  Seconds(3.0);
  EXPECT_TRUE(swiper.started());
  EXPECT_FALSE(swiper.End);
  EXPECT_EQ(swiper.round, 1);
  ASSERT_NE(swiper.FaceToSwipe, nullptr);
  EXPECT_FALSE(swiper.FaceToSwipe->flying());
}

// The bot plays the whole row through the real flow: each game starts on
// the camera's arrival and the row ends with the victory screen's win.
TEST_F(ReactionRow, TheBotWinsTheRowOneSubLevelAfterAnother) {
  engine::Prefs::SetInt("multi_level", 0);
  engine::Prefs::SetInt("current_multi_level", 0);
  LoadGame();
  // The bot's moves reach the game at the start of the next frame, as in the app.
  struct Finger : BotFinger {
    std::vector<std::function<void(engine::Input&)>> queued;
    void Press(glm::vec2 at) override {
      queued.push_back([at](engine::Input& i) { i.PointerPress(at); });
    }
    void Move(glm::vec2 at) override {
      queued.push_back([at](engine::Input& i) { i.PointerMove(at); });
    }
    void Release(glm::vec2 at) override {
      queued.push_back([at](engine::Input& i) { i.PointerRelease(at); });
    }
  } finger;
  for (int sub = 0; sub < 3; ++sub) {
    SCOPED_TRACE(sub);
    ASSERT_EQ(gm().current_multi_level, sub);
    Seconds(2.6);  // the wait after a win, then the camera's travel
    engine::GameObject* level = gm().currentLevel.get();
    LevelSolver* solver = LevelSolvers::For(*level);
    ASSERT_NE(solver, nullptr);
    world->StartAsync(solver->Play(level->handle(), finger, false), "solver");
    for (int i = 0; i < 60 * 60 && gm().current_multi_level == sub && !gm().End; ++i) {
      for (const auto& move : finger.queued) move(world->input());
      finger.queued.clear();
      Step();
    }
    // The tap that won is let go of on the next frame, as the app would.
    for (const auto& move : finger.queued) move(world->input());
    finger.queued.clear();
  }
  EXPECT_TRUE(gm().End);
  EXPECT_EQ(engine::Prefs::GetInt("multi_level"), 1);
}

}  // namespace
