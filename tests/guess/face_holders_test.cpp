// Faces dragged onto slots and holders: draw order while held, going home,
// freeing the slot left behind, and which faces a holder refuses.
#include <gtest/gtest.h>

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sorting_group.h"
#include "faces/holders/drag_face.h"
#include "faces/holders/face_holder.h"
#include "faces/holders/sort_face.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

// One draggable face and two empty slots. Overlaps are not left to the physics step: the tests
// call OnStay and OnExit on the face themselves, which fixes exactly when it learns of a slot.
class DragFaceTest : public GuessWorld {
 protected:
  DragFaceTest() {
    engine::Physics2D::Of(world);
    face = world.CreateObject("Face");
    face->transform().SetPosition({-3, -4, 0});
    sorting = face->AddComponent<engine::SortingGroup>();
    sorting->sortingOrder = 5;
    face->AddComponent<engine::BoxCollider>()->size = {1.5f, 1.5f, 1};
    drag = face->AddComponent<DragFace>();
    // Counts the drops that land in a slot, so a test can tell a placement from a trip home.
    drag->CheckSolution.Add([this] { ++placed; });
    slotA = MakeSlot("A", {0, 2, 0});
    slotB = MakeSlot("B", {3, 2, 0});
  }
  MemoSolution* MakeSlot(const char* name, glm::vec3 at) {
    engine::GameObject* slot = world.CreateObject(name);
    slot->SetTag("RESULT");
    slot->transform().SetPosition(at);
    slot->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    return slot->AddComponent<MemoSolution>();
  }
  engine::Collider2D& ColliderOf(MemoSolution* slot) {
    return slot->gameObject().RequireComponent<engine::BoxCollider2D>();
  }
  // Drags the face to `to`, with `over` reported under it on the way.
  void DropOn(MemoSolution* over, glm::vec3 to) {
    const glm::vec3 from = face->transform().position();
    Press(from);
    MoveTo((from + to) * 0.5f);
    // Reported between the two moves, so the face is already held when it hears of the slot. No
    // OnExit follows, so a test that later drags the face away from a slot sends it first.
    if (over) drag->OnStay(ColliderOf(over));
    MoveTo(to);
    Release(to);
  }

  engine::GameObject* face = nullptr;
  engine::SortingGroup* sorting = nullptr;
  DragFace* drag = nullptr;
  MemoSolution* slotA = nullptr;
  MemoSolution* slotB = nullptr;
  int placed = 0;
};

// The press still raises the draw order by kHeldOrderRaise and the release puts it back to 5, but
// without Init the face neither moves nor takes the slot it was told about.
TEST_F(DragFaceTest, BeforeInitAPressMovesNothingAndKeepsTheOrder) {
  Press(face->transform().position());
  EXPECT_EQ(sorting->sortingOrder, 5 + DragFace::kHeldOrderRaise);
  MoveTo({2, 2, 0});
  drag->OnStay(ColliderOf(slotA));
  Release({2, 2, 0});
  EXPECT_EQ(sorting->sortingOrder, 5);
  EXPECT_EQ(face->transform().position(), glm::vec3(-3, -4, 0));
  EXPECT_FALSE(slotA->HasFace());
  EXPECT_EQ(placed, 0);
}

TEST_F(DragFaceTest, MovingToAnotherSlotFreesTheFirst) {
  drag->Init(1, {-3, -4, 0});
  DropOn(slotA, slotA->transform().position());
  EXPECT_EQ(slotA->face, drag);
  EXPECT_EQ(drag->currentSlot(), slotA);
  EXPECT_EQ(face->transform().position(), slotA->transform().position());
  // Tells the face it has left A, so that the next drop is judged by B alone.
  drag->OnExit(ColliderOf(slotA));
  DropOn(slotB, slotB->transform().position());
  EXPECT_FALSE(slotA->HasFace());
  EXPECT_EQ(slotB->face, drag);
  EXPECT_EQ(placed, 2);
  // Two drags have raised and lowered the order, and it must come back to 5 without adding up.
  EXPECT_EQ(sorting->sortingOrder, 5);
}

// The place to return to changes over time: first the point given to Init, then the last slot that
// took the face. Returning there is no new placement, so the count stays at 1.
TEST_F(DragFaceTest, DroppedOnNoSlotItGoesBackToItsLastSlot) {
  drag->Init(1, {-3, -4, 0});
  DropOn(nullptr, {4, -6, 0});
  EXPECT_EQ(face->transform().position(), glm::vec3(-3, -4, 0));  // the home Init gave
  DropOn(slotA, slotA->transform().position());
  drag->OnExit(ColliderOf(slotA));
  DropOn(nullptr, {4, -6, 0});
  EXPECT_EQ(face->transform().position(), slotA->transform().position());
  EXPECT_EQ(placed, 1);
}

TEST_F(DragFaceTest, AFilledSlotSendsItHomeAndKeepsItsFace) {
  DragFace other;  // stands in for the face already there
  slotA->face = &other;
  drag->Init(1, {-3, -4, 0});
  DropOn(slotA, slotA->transform().position());
  EXPECT_EQ(face->transform().position(), glm::vec3(-3, -4, 0));
  EXPECT_EQ(slotA->face, &other);
  EXPECT_EQ(placed, 0);
  // `other` dies at the end of this body, while the slot lives on in the fixture's world, so the
  // pointer is cleared first.
  slotA->face = nullptr;
}

// Records what the holders report.
struct FakeGame : FaceHolderGame {
  int inits = 0, placed = 0;
  void Init() override { ++inits; }
  void FacePlaced(FaceHolder&) override { ++placed; }
};

struct StickCase {
  const char* name;
  bool sortingGame;
  bool filled;
  bool winFace;  // the face offered is the holder's WinFace
  bool sticks;
};

class HolderRefusal : public GuessWorld, public ::testing::WithParamInterface<StickCase> {
 protected:
  // The games are registered through static calls as plain pointers to members of this fixture, so
  // they are withdrawn before those members die and before another test runs.
  ~HolderRefusal() override {
    FaceHolderGame::SetSorting(nullptr);
    FaceHolderGame::SetOutline(nullptr);
  }
  FakeGame sortingGame, outlineGame;
};

TEST_P(HolderRefusal, TakesOnlyTheFacesItsModeAllows) {
  const StickCase& c = GetParam();
  // The outline game is registered in each case and the sorting game just in some, so the mode
  // check below shows that a sorting game takes precedence when there is one.
  if (c.sortingGame) FaceHolderGame::SetSorting(&sortingGame);
  FaceHolderGame::SetOutline(&outlineGame);
  engine::GameObject* object = world.CreateObject("Holder");
  object->SetTag("Holder");
  auto* box = object->AddComponent<engine::BoxCollider>();
  auto* holder = object->AddComponent<FaceHolder>();
  SortFace* offered = world.CreateObject("Offered")->AddComponent<SortFace>();
  SortFace* other = world.CreateObject("Other")->AddComponent<SortFace>();
  holder->WinFace = c.winFace ? offered : other;
  if (c.filled) holder->current_face = &other->gameObject();
  // The holder picks its mode and sets its collider during this frame, so the tag, WinFace and
  // current_face all have to be in place before it.
  Frame();
  EXPECT_EQ(holder->mode, c.sortingGame ? FaceHolder::Mode::FaceSorting : FaceHolder::Mode::GuessOutline);
  EXPECT_EQ(box->enabled(), !c.filled);  // a filled slot takes no other face
  EXPECT_EQ(outlineGame.inits, 1);
  EXPECT_EQ(holder->CanStick(*offered), c.sticks);
  // The rest adds a face and removes it again, which needs a holder that starts empty.
  if (c.filled) return;
  holder->AddFace(*offered);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ((c.sortingGame ? sortingGame : outlineGame).placed, 1);
  holder->RemoveFace();
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(holder->current_face, nullptr);
}

// Sorting takes whatever face comes while the holder is empty, and refuses even the WinFace once
// it is filled. Outline looks at the WinFace alone, so CanStick stays true on a filled holder;
// there the disabled collider is what keeps further faces out.
INSTANTIATE_TEST_SUITE_P(FaceHolder, HolderRefusal,
                         ::testing::Values(StickCase{"SortingEmpty", true, false, false, true},
                                           StickCase{"SortingFilled", true, true, true, false},
                                           StickCase{"OutlineWinFace", false, false, true, true},
                                           StickCase{"OutlineOtherFace", false, false, false, false},
                                           StickCase{"OutlineFilledStillWinFace", false, true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace guess_test
