/*
 * Drives the two-picture minigame the way a player would and checks what it counts, shows and
 * stores. Picture and Record make small level records, Build turns one into a live level through
 * the level builder, and TapAt feeds presses and releases into the world's input. The picture to
 * play comes from an index kept in Prefs, so tests that care about it store it before calling
 * Build. Wins are read from the flow object, and the last test lets the solver play the shipped
 * record instead of fixed taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "minigames/differences/differences_level_builder.h"
#include "minigames/differences/differences_solver.h"
#include "minigames/differences/find_the_differences.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::Difference;
using minigames::FindTheDifferences;

// Areas for up to four differences, one band of the face each, top to bottom.
const std::vector<std::pair<nlohmann::json, nlohmann::json>> kChanges = {
    {{{"eyebrows", "eyebrows_2.svg"}}, {156, 174, 356, 230}},
    {{{"eyes", "eyes_3.svg@eyes.Blue"}}, {156, 236, 356, 300}},
    {{{"nose", "nose_2.svg@skin.Pink"}}, {222, 304, 290, 352}},
    {{{"mouth", "mouth_f2.svg"}}, {196, 356, 316, 426}},
};

// Takes the first `differences` entries of kChanges, so the argument must lie between 0 and 4; the
// index isn't checked. Picture(2), for example, changes the eyebrows and the eyes and leaves the
// nose and mouth alone.
nlohmann::json Picture(int differences) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < differences; ++i) {
    const auto& [change, area] = kChanges[static_cast<std::size_t>(i)];
    list.push_back({{"change", change}, {"area", area}});
  }
  // The base face uses other part files than kChanges does (nose_1 here, nose_2 there), so each
  // listed change really alters the picture.
  return {{"name", "test"},
          {"face",
           {{"gender", "Female"},
            {"parts",
             {{"face", "face_1.svg@skin.Pink"},
              {"nose", "nose_1.svg@skin.Pink"},
              {"eyes", "eyes_1.svg@eyes.Blue"},
              {"eyebrows", "eyebrows_1.svg"},
              {"mouth", "mouth_f1.svg"}}}}},
          {"differences", list}};
}

// One level per number, in order: Record({3, 2}) holds a picture with three differences at index 0
// and one with two at index 1.
nlohmann::json Record(const std::vector<int>& differencesPerPicture) {
  nlohmann::json levels = nlohmann::json::array();
  for (int n : differencesPerPicture) levels.push_back(Picture(n));
  return {{"builder", "differences"}, {"levels", levels}};
}

class DifferencesLevel : public MiniGameWorld {
 protected:
  // Replaces root and game without destroying an earlier level, so a test that builds repeatedly
  // has to destroy the old root itself. The closing Frame lets the new level run once before the
  // test looks at it.
  void Build(const nlohmann::json& record) {
    root =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildDifferencesLevel(record, parent); });
    game = root->GetComponent<FindTheDifferences>();
    Frame();
  }
  // Pictures are numbered from 1 but spots from 0, and neither is checked here.
  Difference& Spot(int picture, int i) const { return *game->Spots(picture)[static_cast<std::size_t>(i)]; }
  // Press and release get a frame each, so the level sees them as two separate steps of one tap.
  void TapAt(glm::vec3 at) {
    world.input().PointerPress(Screen(at));
    Frame();
    world.input().PointerRelease(Screen(at));
    Frame();
  }
  // A corner of the card: on the picture, far from every spot.
  glm::vec3 CardCorner(int picture) const {
    // Any number other than 1 means the second picture.
    const engine::Transform* parent = picture == 1 ? game->Face1Transorm : game->Face2Transorm;
    return parent->position() + glm::vec3(-4.6f, -3.0f, 0);
  }
  // Both stay null until Build has run.
  engine::GameObject* root = nullptr;
  FindTheDifferences* game = nullptr;
};

// The pair holds the number of differences and the title expected for it.
class DifferencesTitle : public DifferencesLevel, public ::testing::WithParamInterface<std::pair<int, std::string>> {};

// The title is singular for one difference and plural from two on; 1 and 2 sit on either side of
// that switch.
TEST_P(DifferencesTitle, CountsTheDifferencesInTheTitle) {
  Build(Record({GetParam().first}));
  ASSERT_NE(game->Title, nullptr);
  EXPECT_EQ(game->Title->text, GetParam().second);
  EXPECT_EQ(game->CurrentData().TotalDifferences, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Differences, DifferencesTitle,
                         ::testing::Values(std::pair{1, std::string("FIND THE DIFFERENCE")},
                                           std::pair{2, std::string("FIND THE DIFFERENCES")},
                                           std::pair{4, std::string("FIND THE DIFFERENCES")}));

// A tap: a spot on a picture, or a miss on the card of a picture.
struct Tap {
  // 1 or 2, as in Spot.
  int picture;
  int spot;  // -1: the card's corner
};
struct TapCase {
  const char* name;
  std::vector<Tap> taps;
  // The expected totals once all the taps are done, not after each one.
  int found;
  int misses;
  int wins;
};

class DifferencesTaps : public DifferencesLevel, public ::testing::WithParamInterface<TapCase> {};

// Index 0 selects the picture with three spots. The second picture is there so that a win has
// somewhere to move on to.
TEST_P(DifferencesTaps, EachSpotCountsOnceOnEitherPicture) {
  engine::Prefs::SetInt(FindTheDifferences::FindDifferencesKey, 0);
  Build(Record({3, 2}));
  for (const Tap& tap : GetParam().taps)
    TapAt(tap.spot < 0 ? CardCorner(tap.picture) : Spot(tap.picture, tap.spot).transform().position());
  EXPECT_EQ(game->DifferencesFound(), GetParam().found);
  EXPECT_EQ(game->misses, GetParam().misses);
  EXPECT_EQ(flow->wins, GetParam().wins);
  // Three is the number of spots on the picture at index 0 of the record built above.
  for (int i = 0; i < 3; ++i) {
    // A found spot is circled on both pictures, whichever was tapped.
    EXPECT_EQ(Spot(1, i).Found(), Spot(2, i).Found()) << "spot " << i;
    EXPECT_EQ(Spot(1, i).Tick->activeSelf(), Spot(1, i).Found()) << "spot " << i;
    EXPECT_EQ(Spot(2, i).Tick->activeSelf(), Spot(2, i).Found()) << "spot " << i;
  }
  // A win stores the next index, here 1; without a win the 0 stored at the start must remain.
  EXPECT_EQ(engine::Prefs::GetInt(FindTheDifferences::FindDifferencesKey), GetParam().wins == 1 ? 1 : 0);
}

// The winning case spreads its taps over both pictures (spot 0 on the first, 1 on the second, 2 on
// the first), which reaches 3 only if the two share one count. The last case adds a corner tap
// after the win and still expects no misses.
INSTANTIATE_TEST_SUITE_P(
    Differences, DifferencesTaps,
    ::testing::Values(TapCase{"TopPicture", {{1, 0}}, 1, 0, 0}, TapCase{"BottomPicture", {{2, 1}}, 1, 0, 0},
                      TapCase{"WrongTapOnEither", {{1, -1}, {2, -1}}, 0, 2, 0},
                      TapCase{"FoundSpotAgainOnTheSamePicture", {{1, 0}, {1, 0}}, 1, 0, 0},
                      TapCase{"FoundSpotAgainOnTheOtherPicture", {{1, 2}, {2, 2}}, 1, 0, 0},
                      TapCase{"OneSpotManyTimesNeverWins", {{1, 0}, {2, 0}, {1, 0}, {2, 0}}, 1, 0, 0},
                      TapCase{"AllThreeWinOnce", {{1, 0}, {2, 1}, {1, 2}}, 3, 0, 1},
                      TapCase{"TapsAfterTheWinChangeNothing", {{1, 0}, {2, 1}, {1, 2}, {2, 0}, {1, -1}}, 3, 0, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DifferencesLevel, AWrongTapShowsTheCrossWhereItLandedThenHidesIt) {
  Build(Record({3}));
  engine::Transform* miss = root->transform().Find("Miss");
  ASSERT_NE(miss, nullptr);
  const glm::vec3 at = CardCorner(2);
  TapAt(at);
  EXPECT_TRUE(miss->gameObject().activeSelf());
  // The point goes to screen coordinates and back on its way through the tap, hence the tolerance.
  EXPECT_NEAR(miss->position().x, at.x, 0.05f);
  EXPECT_NEAR(miss->position().y, at.y, 0.05f);
  Frames(60);
  EXPECT_FALSE(miss->gameObject().activeSelf());
}

TEST_F(DifferencesLevel, TapsAreIgnoredWhileAnotherSubLevelIsCurrent) {
  Build(Record({3}));
  // With another object as the flow's current one, neither the correct tap nor the wrong one below
  // may count.
  flow->current = world.CreateObject("Other");
  TapAt(Spot(1, 0).transform().position());
  TapAt(CardCorner(1));
  EXPECT_EQ(game->DifferencesFound(), 0);
  EXPECT_EQ(game->misses, 0);
  EXPECT_FALSE(Spot(1, 0).Found());
}

// The stored index picks the picture; one outside the list is clamped with
// one log line and the level still starts.
struct CycleCase {
  int stored;
  int played;
  bool logged;
};

class DifferencesCycle : public DifferencesLevel, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(DifferencesCycle, StoredIndexPicksThePictureAndAWinMovesOn) {
  engine::Prefs::SetInt(FindTheDifferences::FindDifferencesKey, GetParam().stored);
  // Has to exist before Build, since the clamping is logged while the level starts.
  engine::LogCapture log;
  // The picture at index i has i + 1 differences, so the total alone tells which one was loaded.
  Build(Record({1, 2, 3}));
  EXPECT_EQ(game->levelIndex, GetParam().played);
  EXPECT_EQ(log.Count("findDifferences_level"), GetParam().logged ? 1 : 0);
  EXPECT_EQ(game->CurrentData().TotalDifferences, GetParam().played + 1);
  // Taps all played + 1 spots, which completes the picture.
  for (int i = 0; i <= GetParam().played; ++i) TapAt(Spot(1, i).transform().position());
  EXPECT_EQ(flow->wins, 1);
  // The index wraps after the last of the three pictures: playing 2 stores (2 + 1) % 3 = 0.
  EXPECT_EQ(engine::Prefs::GetInt(FindTheDifferences::FindDifferencesKey), (GetParam().played + 1) % 3);
}

// Both ends of the clamp are covered: 7 becomes 2, the last index, and -4 becomes 0.
INSTANTIATE_TEST_SUITE_P(Differences, DifferencesCycle,
                         ::testing::Values(CycleCase{0, 0, false}, CycleCase{1, 1, false}, CycleCase{2, 2, false},
                                           CycleCase{7, 2, true}, CycleCase{-4, 0, true}));

nlohmann::json Shipped() { return engine::LoadJsonFile(ContentDir() / "levels/templates/find_differences.json"); }

TEST_F(DifferencesLevel, TheBotWinsEveryShippedPictureThroughTaps) {
  const nlohmann::json record = Shipped();
  const int count = static_cast<int>(record.at("levels").size());
  ASSERT_GE(count, 6);
  minigames::DifferencesSolver solver;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    // A fresh counter for each picture, so wins is expected to be 1 every time rather than a
    // running total.
    flow = std::make_unique<CountingFlow>();
    engine::Prefs::SetInt(FindTheDifferences::FindDifferencesKey, i);
    Build(record);
    ASSERT_TRUE(solver.Handles(*root));
    PlaySolver(solver, *root, false, 60 * 30);
    EXPECT_EQ(flow->wins, 1);
    EXPECT_EQ(game->DifferencesFound(), game->CurrentData().TotalDifferences);
    // The solver has to win without a single wrong tap.
    EXPECT_EQ(game->misses, 0);
    EXPECT_EQ(engine::Prefs::GetInt(FindTheDifferences::FindDifferencesKey), (i + 1) % count);
    // Removes this level before the next pass builds another in the same world.
    world.DestroyImmediate(root);
    Frame();
  }
}

}  // namespace
}  // namespace minigames_test
