// Sort the faces: the deal, drops on taken and free holders, when the
// groups win, and the bot on every shipped layout.
#include <gtest/gtest.h>

#include <map>

#include "engine/content/content_error.h"
#include "engine/random/random.h"
#include "engine/render/sorting_group.h"
#include "faces/holders/face_holder.h"
#include "faces/holders/sort_face.h"
#include "minigames/sorting/sort_group.h"
#include "minigames/sorting/sort_level_builder.h"
#include "minigames/sorting/sort_manager.h"
#include "minigames/sorting/sort_picture.h"
#include "minigames/sorting/sort_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::PictureOn;
using minigames::SortManager;

nlohmann::json Layout(const std::string& id) {
  return engine::LoadJsonFile(ContentDir() / "levels/templates" / (id + ".json"));
}

// Builds sorting levels and gives the tests ways to read the board, drag faces with the finger or
// lay them out directly. The helpers work on level, the one built last; a test with several levels
// must keep its own pointer to the earlier ones.
class SortWorld : public MiniGameWorld {
 protected:
  SortManager& Build(const std::string& id = "sort_hair", unsigned seed = 3) {
    engine::Random::InitState(seed);
    const nlohmann::json record = Layout(id);
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSortLevel(record, parent); });
    Frames(2);
    return *level->GetComponent<SortManager>();
  }
  SortManager& manager() const { return *level->GetComponent<SortManager>(); }
  FaceHolder& Group(int g, int i) const { return *manager().sortGroups[static_cast<std::size_t>(g)]->holders[i]; }
  // A spare is a holder with no SortGroup above it; faces may rest there, but it counts towards no
  // group.
  std::vector<FaceHolder*> Spares() const {
    std::vector<FaceHolder*> spares;
    for (FaceHolder* holder : manager().FaceHolders)
      if (!holder->gameObject().GetComponentInParent<minigames::SortGroup>()) spares.push_back(holder);
    return spares;
  }
  std::vector<SortFace*> Faces() const { return level->GetComponentsInChildren<SortFace>(); }
  // Looks the face up from the holder's side, through current_face, so a test can check it against
  // the face's own last_holder.
  FaceHolder* HolderWith(const SortFace& face) const {
    for (FaceHolder* holder : manager().FaceHolders)
      if (holder->current_face == &face.gameObject()) return holder;
    return nullptr;
  }
  // Drags a face with the finger from where it lies onto a point, holding it
  // there a few frames so the holder under it is seen, then lets go.
  void Drag(const SortFace& face, glm::vec3 to) {
    // Copied before the press, as the face moves along with the finger.
    const glm::vec3 from = face.transform().position();
    Press(from);
    for (int f = 1; f <= 8; ++f) MoveTo(from + (to - from) * (static_cast<float>(f) / 8));
    Frames(3);
    Release(to);
  }
  // Lays the faces out by hand: kinds[i] on the i-th holder of `order`, -1
  // leaves it empty; every face is first lifted off the board.
  void Arrange(const std::vector<FaceHolder*>& order, const std::vector<int>& kinds) {
    // kinds needs at least as many entries as order. Lifting clears the link on both the holder
    // and the face, so no old holder still counts as taken.
    std::vector<SortFace*> faces = Faces();
    for (SortFace* face : faces)
      if (face->last_holder) {
        face->last_holder->RemoveFace();
        face->last_holder = nullptr;
      }
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (kinds[i] < 0) continue;
      // Takes any face of the kind that has not been placed yet; a placed face is set to null in
      // the local list, so it is not used twice.
      auto it = std::find_if(faces.begin(), faces.end(), [&](SortFace* f) {
        return f && f->GetComponent<minigames::SortPicture>()->picture == kinds[i];
      });
      ASSERT_NE(it, faces.end()) << "no face of kind " << kinds[i] << " left";
      (*it)->StickToHolder(*order[i]);
      *it = nullptr;
    }
  }
  // Group holders come first, four to each of the three groups, then the spares: entry 0 belongs
  // to group 0, entry 7 is the last holder of group 1 and entry 12 the first spare.
  std::vector<FaceHolder*> Board() const {
    std::vector<FaceHolder*> board;
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < 4; ++i) board.push_back(&Group(g, i));
    for (FaceHolder* spare : Spares()) board.push_back(spare);
    return board;
  }
  // Returns the distinct pictures of the deal in rising order, so tests can speak of kind 0, 1 and
  // 2 whichever pictures the seed brought.
  std::vector<int> DealtKinds() const {
    std::vector<int> kinds;
    for (const SortFace* face : Faces()) {
      const int k = face->GetComponent<minigames::SortPicture>()->picture;
      if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
  engine::GameObject* level = nullptr;
};

TEST_F(SortWorld, TwelveFacesOfThreeKindsAreDealtOneToAHolder) {
  SortManager& sort = Build();
  ASSERT_EQ(Faces().size(), 12u);
  std::map<int, int> perKind;
  for (const SortFace* face : Faces()) {
    ++perKind[face->GetComponent<minigames::SortPicture>()->picture];
    const FaceHolder* holder = HolderWith(*face);
    ASSERT_NE(holder, nullptr);
    // Both sides of the link must agree: the holder's current_face and the face's last_holder.
    EXPECT_EQ(face->last_holder, holder);
    EXPECT_FALSE(holder->box()->enabled()) << "a taken holder takes no other face";
  }
  EXPECT_EQ(perKind.size(), 3u);
  for (const auto& [kind, count] : perKind) EXPECT_EQ(count, 4) << kind;
  int free = 0;
  for (const FaceHolder* holder : sort.FaceHolders) free += holder->current_face == nullptr;
  EXPECT_EQ(free, 4);
}

TEST_F(SortWorld, ADropOnATakenHolderSendsTheFaceBackAndLeavesTheOtherWhereItIs) {
  Build();
  const std::vector<SortFace*> faces = Faces();
  SortFace& moved = *faces[0];
  SortFace& sitting = *faces[1];
  FaceHolder* home = HolderWith(moved);
  FaceHolder* taken = HolderWith(sitting);
  Drag(moved, taken->transform().position());
  EXPECT_EQ(HolderWith(moved), home);
  EXPECT_EQ(home->current_face, &moved.gameObject());
  EXPECT_EQ(taken->current_face, &sitting.gameObject());
  // The face must also be back in place on the board, not just linked to its old holder.
  EXPECT_FLOAT_EQ(moved.transform().position().x, home->transform().position().x);
  EXPECT_FLOAT_EQ(moved.transform().position().y, home->transform().position().y);
  EXPECT_FALSE(home->box()->enabled());
  // And it still moves on to a free holder afterwards, freeing its own.
  FaceHolder* free = nullptr;
  for (FaceHolder* holder : manager().FaceHolders)
    if (!holder->current_face) free = holder;
  Drag(moved, free->transform().position());
  EXPECT_EQ(free->current_face, &moved.gameObject());
  EXPECT_EQ(home->current_face, nullptr);
  // An empty holder has its collider on again, so it can take the next face.
  EXPECT_TRUE(home->box()->enabled());
}

TEST_F(SortWorld, AHeldFaceDrawsAboveTheOthersUntilItIsLetGo) {
  Build();
  SortFace& face = *Faces()[0];
  const engine::SortingGroup& group = face.gameObject().RequireComponent<engine::SortingGroup>();
  // Copied before the press, as group is a reference and shows the live order.
  const int resting = group.sortingOrder;
  Press(face.transform().position());
  MoveTo(face.transform().position() + glm::vec3(1, 1, 0));
  EXPECT_EQ(group.sortingOrder, resting + SortFace::kHeldOrderRaise);
  Release(face.transform().position());
  EXPECT_EQ(group.sortingOrder, resting);
}

struct GroupsCase {
  const char* name;
  std::vector<int> board;  // the kind on each of the 12 group holders then the 4 spares (by dealt kind 0..2)
  bool wins;
};

class SortGroups : public SortWorld, public ::testing::WithParamInterface<GroupsCase> {};

// The board is given by kind number and turned into the pictures of this deal: if the deal used
// pictures 0, 2 and 3, a 2 on the board becomes picture 3. The win is expected straight after
// Arrange, with no frame in between, so sticking faces to holders must itself lead to the groups
// being judged.
TEST_P(SortGroups, ExactlyThreeUniformGroupsWin) {
  const GroupsCase& c = GetParam();
  Build();
  ASSERT_EQ(flow->wins, 0) << "this deal sorted itself";
  const std::vector<int> dealt = DealtKinds();
  std::vector<int> kinds;
  for (int k : c.board) kinds.push_back(k < 0 ? -1 : dealt[static_cast<std::size_t>(k)]);
  Arrange(Board(), kinds);
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_EQ(manager().Won(), c.wins);
}

// The second board shows that a group may take any kind. In the third a 1 and a 2 have changed
// places, so only the first group is uniform. In the fourth no group is mixed, but the last has
// just three faces while the fourth 2 lies on a spare, which must not win.
INSTANTIATE_TEST_SUITE_P(
    Boards, SortGroups,
    ::testing::Values(GroupsCase{"ThreeUniform", {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, -1, -1, -1, -1}, true},
                      GroupsCase{"ThreeUniformInAnyOrder", {2, 2, 2, 2, 0, 0, 0, 0, 1, 1, 1, 1, -1, -1, -1, -1}, true},
                      GroupsCase{"TwoUniformOneMixed", {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 1, -1, -1, -1, -1}, false},
                      GroupsCase{"TwoUniformOneShort", {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, -1, 2, -1, -1, -1}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SortWorld, TheDropThatCompletesTheThirdGroupWinsOnceAndLaterDragsAreIgnored) {
  Build();
  const std::vector<int> dealt = DealtKinds();
  // The third group is one short: its last holder is empty and the missing face lies on the first
  // spare.
  Arrange(Board(), {dealt[0], dealt[0], dealt[0], dealt[0], dealt[1], dealt[1], dealt[1], dealt[1], dealt[2], dealt[2],
                    dealt[2], -1, dealt[2], -1, -1, -1});
  ASSERT_EQ(flow->wins, 0);
  SortFace& last = *const_cast<SortFace*>([&] {
    for (const SortFace* face : Faces())
      if (HolderWith(*face) == Spares()[0]) return face;
    return static_cast<const SortFace*>(nullptr);
  }());
  Drag(last, Group(2, 3).transform().position());
  EXPECT_EQ(flow->wins, 1);
  const glm::vec3 rest = last.transform().position();
  Drag(last, Spares()[1]->transform().position());
  // Exact equality is meant: after the win the face must not move at all.
  EXPECT_EQ(last.transform().position(), rest);
  EXPECT_EQ(flow->wins, 1);
}

// Two sorting levels side by side in a row each judge their own groups, and
// a holder of another level type beside them is left to its own game.
TEST_F(SortWorld, LevelsInOneRowKeepTheirOwnGroupsAndModes) {
  SortManager& first = Build("sort_hair", 3);
  // Build overwrites level, so the first level is kept here for the last check.
  engine::GameObject* firstLevel = level;
  // Created before the second build, so that the build would reach this holder too if it set the
  // mode of all holders in the world.
  engine::GameObject* other = world.CreateObject("Silhouette");
  other->SetTag("OUTLINE");
  other->AddComponent<engine::BoxCollider>()->isTrigger = true;
  FaceHolder* silhouette = other->AddComponent<FaceHolder>();
  SortManager& second = Build("sort_glasses", 4);
  EXPECT_EQ(silhouette->mode, FaceHolder::Mode::GuessOutline);
  EXPECT_EQ(second.FaceHolders.front()->mode, FaceHolder::Mode::FaceSorting);
  ASSERT_EQ(Faces().size(), 12u) << "the second level keeps its faces";
  const std::vector<int> dealt = DealtKinds();
  Arrange(Board(), {dealt[0], dealt[0], dealt[0], dealt[0], dealt[1], dealt[1], dealt[1], dealt[1], dealt[2], dealt[2],
                    dealt[2], dealt[2], -1, -1, -1, -1});
  // Only the second level was arranged, as Board and Faces follow level.
  EXPECT_TRUE(second.Won());
  EXPECT_FALSE(first.Won());
  EXPECT_EQ(firstLevel->GetComponentsInChildren<SortFace>().size(), 12u);
}

TEST(SortRecord, RejectsLayoutsThatCannotBeSortedOrTold) {
  // The field path the error must name, and an edit that breaks just that part of a good record.
  struct Bad {
    const char* field;
    std::function<void(nlohmann::json&)> spoil;
  };
  // In order: too few kinds, one kind twice, cells that don't suit a group, a group missing, a
  // colour that is refused and a moustache put on the first kind.
  const std::vector<Bad> cases = {
      {"kinds", [](nlohmann::json& r) { r["kinds"].erase(r["kinds"].begin() + 2, r["kinds"].end()); }},
      {"kinds[2]", [](nlohmann::json& r) { r["kinds"][2] = r["kinds"][0]; }},
      {"groups[1].cells",
       [](nlohmann::json& r) {
         r["groups"][1]["cells"] = {3, 1};
       }},
      {"groups", [](nlohmann::json& r) { r["groups"].erase(r["groups"].begin()); }},
      {"groups[0].colour", [](nlohmann::json& r) { r["groups"][0]["colour"] = "gold"; }},
      {"kinds[0].moustache", [](nlohmann::json& r) { r["kinds"][0]["moustache"] = 1; }},
  };
  for (const Bad& c : cases) {
    // Read afresh for each case, so the edits don't add up.
    nlohmann::json record = Layout("sort_hair");
    c.spoil(record);
    try {
      minigames::ReadSortLayout(record);
      ADD_FAILURE() << c.field << ": accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.field(), c.field);
    }
  }
}

// The bot, through the finger, from several deals of every shipped layout.
class ShippedLayouts : public SortWorld, public ::testing::WithParamInterface<const char*> {};

// Each seed deals another board, and each deal gets a new flow so that its wins count from zero.
TEST_P(ShippedLayouts, TheBotSortsEveryDeal) {
  minigames::SortSolver solver;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    flow = std::make_unique<CountingFlow>();
    Build(GetParam(), seed);
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, false, 60 * 60);
    EXPECT_EQ(flow->wins, 1);
    // Checks the board itself as well, so a win reported too early would show.
    for (int g = 0; g < 3; ++g) EXPECT_TRUE(manager().sortGroups[static_cast<std::size_t>(g)]->CheckIfFull()) << g;
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLayouts, ::testing::Values("sort_hair", "sort_glasses", "sort_magic"));

}  // namespace
}  // namespace minigames_test
