// An island's parts and its stored progress: the looks of every part, the
// marker, the index arithmetic through to completion.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/renderer_looks.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Reads the first renderer of a part's object; at() throws if the part or its renderer is absent,
// so a badly built scene fails here and not in a later check.
engine::SpriteRenderer& ObjectRenderer(IslandWorld& w, std::size_t part) { return *w.object(0, part)._renderer.at(0); }

engine::SpriteRenderer& GroundRenderer(IslandWorld& w, std::size_t part) {
  return *w.island(0)._islandPart.at(part)->_ground->_renderer.at(0);
}

// The look is read back from the material, so the tests check what is drawn and not just what the
// part believes about itself. The island:: qualifier reaches the overload for materials, which
// this one would otherwise hide.
FillType LookOf(const engine::SpriteRenderer& renderer) { return island::LookOf(*renderer.material); }

// The sprites are indexed by the value of FillType, so reordering that enum means reordering the
// array with it.
const engine::SpritePtr& LookSprite(const engine::SpriteRenderer& renderer, FillType type) {
  return renderer.GetComponent<RendererLooks>()->sprites[static_cast<std::size_t>(type)];
}

// Holds until the condition holds, at most for the given time.
bool HoldUntil(IslandWorld& w, const std::function<bool()>& done, double maxSeconds) {
  // Counts frames, not clock time: 3 seconds at 0.02 a frame is about 150 tries. The condition is
  // tested before each frame, so holding stops as soon as it is met and no extra coin is paid. The
  // pointer must already be down, and it stays down on return.
  for (int i = 0; i < static_cast<int>(maxSeconds / IslandWorld::kFrame); ++i) {
    if (done()) return true;
    w.HoldFrames(1, w.OpenWater());
  }
  // The last frame may be the one that met the condition, so it is tested once more.
  return done();
}

// The finger goes down once and is never lifted, so the hold has to carry over from each paid part
// to the next.
TEST(IslandProgress, ThreePartsFilledInOneVisitStoreOneTwoThenFour) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {2, 2, 2})});
  w.SettleBounce();
  Island& island = w.island(0);
  w.Press(w.OpenWater());
  ASSERT_TRUE(HoldUntil(
      w, [&] { return island._activePartIndex == 1; }, 3));
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 1);
  // StoredInt gives -999 for a missing key, so 0 here proves that the flag was written.
  EXPECT_EQ(w.StoredInt("isleisCompleted"), 0);
  ASSERT_TRUE(HoldUntil(
      w, [&] { return island._activePartIndex == 2; }, 3));
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 2);
  ASSERT_TRUE(HoldUntil(
      w, [&] { return island._isCompleted; }, 3));
  // Left once by the canvas on hearing of the completion, once more by the island itself.
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 4);
  EXPECT_EQ(w.StoredInt("isleisCompleted"), 1);
  EXPECT_EQ(w.StoredInt("CurrentIslandIndex"), 0);
  EXPECT_TRUE(w.scene.ui.chooser->activeSelf()) << "the last island stays on the chooser";
  EXPECT_FALSE(w.scene.ui.filler->activeSelf());
  for (std::size_t part = 0; part < 3; ++part) EXPECT_EQ(LookOf(ObjectRenderer(w, part)), FillType::Full) << part;
  // Three parts at 2 coins each: 100 - 6 = 94. Holding on between parts and after the last one
  // costs nothing.
  EXPECT_EQ(w.StoredInt("COINS"), 94);
}

TEST(IslandProgress, AStoredIndexRestoresEveryPartsLookAndTheMarker) {
  IslandWorld w;
  // Progress is put in the store before Build, because the island takes it up while the scene is
  // built and its first frame runs. With no coins, nothing can be paid that would shift the values
  // checked below.
  engine::Prefs::SetInt("COINS", 0);
  engine::Prefs::SetInt("isleCurrentObjectIndex", 1);
  engine::Prefs::SetInt("isleCurrentObjectCost", 3);
  w.Build({MakeIsland("isle", {10, 10, 10})});
  Island& island = w.island(0);
  EXPECT_EQ(island._activePartIndex, 1);
  EXPECT_FALSE(island._isCompleted);

  const engine::SpriteRenderer& done = ObjectRenderer(w, 0);
  EXPECT_EQ(LookOf(done), FillType::Full);
  EXPECT_EQ(done.sprite, LookSprite(done, FillType::Full));

  const engine::SpriteRenderer& current = ObjectRenderer(w, 1);
  EXPECT_EQ(LookOf(current), FillType::Filler);
  EXPECT_EQ(current.material->shader(), engine::Material::kFillShader);
  // The stored cost is what is left to pay, not what was paid: 3 of 10 left gives (10 - 3) / 10 =
  // 0.7 filled.
  EXPECT_NEAR(current.material->GetFloat("_FillAmount"), 0.7f, 1e-5f);
  EXPECT_EQ(current.material->GetSprite(engine::fill_property::kEmptyTex), LookSprite(current, FillType::Locked))
      << "the part not yet paid shows the locked drawing";
  EXPECT_NEAR(w.object(0, 1)._currentFillAmount, 0.7f, 1e-5f);

  const engine::SpriteRenderer& later = ObjectRenderer(w, 2);
  EXPECT_EQ(LookOf(later), FillType::Locked);
  EXPECT_EQ(later.sprite, LookSprite(later, FillType::Locked));

  // The plot is tinted by lock state alone: a part still being filled already has the plain white
  // of a finished one.
  EXPECT_EQ(GroundRenderer(w, 1).color, engine::Color::White());
  EXPECT_NE(GroundRenderer(w, 2).color, engine::Color::White()) << "a locked part's plot is greyed";

  FillerMarker& marker = *island._fillerMarker;
  EXPECT_EQ(marker.currentFillerObject(), &w.object(0, 1));
  EXPECT_NEAR(marker.transform().position().x, w.object(0, 1).transform().position().x, 1e-5f);
  EXPECT_TRUE(marker._isSubscribed) << "the island opened straight into filling";
}

TEST(IslandProgress, LeavingAnUnfinishedIslandStoresItsIndexAndCost) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {2, 10})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  ASSERT_TRUE(HoldUntil(
      w, [&] { return w.island(0)._activePartIndex == 1; }, 3));
  // The finger is lifted and the bounce waited out before the next press, so that the number of
  // steps on the second part is exact.
  w.Release(w.OpenWater());
  w.SettleBounce();
  w.Press(w.OpenWater());
  w.HoldFrames(2, w.OpenWater());
  w.Release(w.OpenWater());
  w.TapButton(w.scene.ui.back.rect->gameObject());
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 1);
  EXPECT_EQ(w.StoredInt("isleisCompleted"), 0);
  // The press frame and two held frames pay three coins: 10 - 3 = 7. The release and the tap on
  // the back button add no step.
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 7);
  // Leaving must also switch the part off and unsubscribe the marker, or a hold made after leaving
  // could still reach them.
  EXPECT_FALSE(w.object(0, 1)._isActive);
  EXPECT_FALSE(w.island(0)._fillerMarker->_isSubscribed);
}

TEST(IslandProgress, ACompletedIslandReloadsFinished) {
  IslandWorld w;
  // This is the state that finishing three parts in one visit leaves behind: an index of 4, one
  // past the part count. Loading must accept it without using it to look up a part.
  engine::Prefs::SetInt("isleCurrentObjectIndex", 4);
  engine::Prefs::SetInt("isleisCompleted", 1);
  w.Build({MakeIsland("isle", {5, 5, 5})});
  for (std::size_t part = 0; part < 3; ++part) {
    EXPECT_EQ(LookOf(ObjectRenderer(w, part)), FillType::Full) << part;
    EXPECT_EQ(GroundRenderer(w, part).color, engine::Color::White()) << part;
  }
  // The count of finished parts is 3 although the stored index is 4, so it cannot be taken
  // straight from the index.
  EXPECT_EQ(w.island(0).PartsDone(), 3);
  EXPECT_TRUE(w.scene.ui.chooser->activeSelf());
}

TEST(IslandProgress, AnIslandWithoutPartsSaysSoAndIsLeftAlone) {
  // The islands file never lets such an island through; built by hand, it
  // names itself in the log and stores nothing.
  IslandWorld w;
  // The capture starts after the world is made and before Build, since the message is logged while
  // the scene is built or in its first frame.
  engine::LogCapture log;
  w.Build({MakeIsland("bare", {})});
  EXPECT_TRUE(log.Contains("bare: there are no island parts"));
  // The absence of the keys is checked, not their values, because a stored 0 would also count as
  // having written progress.
  EXPECT_FALSE(w.Stored("bareCurrentObjectIndex"));
  EXPECT_FALSE(w.Stored("bareisCompleted"));
  EXPECT_EQ(w.island(0)._fillerMarker->currentFillerObject(), nullptr);
}

}  // namespace
