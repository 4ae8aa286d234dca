// Several changes made as one: committed together when the outermost scope closes, or not at all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/store/persistent_store.h"
#include "engine/store/store_change_scope.h"
#include "store_test_support.h"

namespace {

using engine::PersistentStore;
using engine::StoreChangeScope;

class StoreChangeScopeTest : public store_test::StoreTest {
 protected:
  // The three values are committed before any scope opens and are the state a rollback must
  // restore. If the ASSERT fails, GoogleTest skips the test body, so no test runs on a store that
  // only lives in memory.
  void SetUp() override {
    store_test::StoreTest::SetUp();
    store = PersistentStore::Open(StoreFile());
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("coins", 100);
    store->SetInt("level", 4);
    store->SetString("name", "palm");
  }
  // What a fresh open of the file finds, while the store under test stays open.
  std::unique_ptr<PersistentStore> OnDisk() const { return PersistentStore::Open(StoreFile()); }

  std::unique_ptr<PersistentStore> store;
};

TEST_F(StoreChangeScopeTest, ReadsInsideSeeThePendingValuesAndTheFileGetsThemAllAtTheClose) {
  {
    StoreChangeScope change(*store);
    store->SetInt("coins", 300);
    store->SetInt("level", 5);
    store->DeleteKey("name");
    store->SetFloat("fill", 0.5f);
    EXPECT_EQ(store->GetInt("coins"), 300);
    EXPECT_EQ(store->GetInt("level"), 5);
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->GetFloat("fill"), 0.5f);

    // A second connection sees committed data only, so it still finds the old values, while the
    // store itself already answers with the pending ones.
    auto disk = OnDisk();
    EXPECT_EQ(disk->GetInt("coins"), 100);
    EXPECT_EQ(disk->GetInt("level"), 4);
    EXPECT_EQ(disk->GetString("name"), "palm");
    EXPECT_FALSE(disk->HasKey("fill"));
  }
  // The scope closed at the brace above, so this open must find all four changes, the deletion
  // included.
  auto disk = OnDisk();
  EXPECT_EQ(disk->GetInt("coins"), 300);
  EXPECT_EQ(disk->GetInt("level"), 5);
  EXPECT_FALSE(disk->HasKey("name"));
  EXPECT_EQ(disk->GetFloat("fill"), 0.5f);
}

TEST_F(StoreChangeScopeTest, AnInnerScopeJoinsTheOuterOneWhichAloneCommits) {
  {
    StoreChangeScope outer(*store);
    store->SetInt("coins", 300);
    {
      StoreChangeScope inner(*store);
      store->SetInt("level", 5);
    }
    // The inner scope has closed, yet the file still holds 4 and 100: closing it commits nothing.
    EXPECT_EQ(OnDisk()->GetInt("level"), 4);
    EXPECT_EQ(OnDisk()->GetInt("coins"), 100);
    // Replaces the inner scope's 5 before the commit, so the file goes straight from 4 to 6.
    store->SetInt("level", 6);
  }
  auto disk = OnDisk();
  EXPECT_EQ(disk->GetInt("coins"), 300);
  EXPECT_EQ(disk->GetInt("level"), 6);
  // Outside any scope, a Set commits on its own again.
  store->SetInt("coins", 1);
  EXPECT_EQ(OnDisk()->GetInt("coins"), 1);
}

// A type of its own, so the handlers in the tests can't swallow an error thrown by the store.
struct Thrown : std::runtime_error {
  Thrown() : std::runtime_error("halfway") {}
};

TEST_F(StoreChangeScopeTest, AnExceptionLeavingTheScopeUndoesEveryChangeInMemoryAndOnDisk) {
  try {
    StoreChangeScope outer(*store);
    store->SetInt("coins", 300);
    // Set twice so that undoing must go back to the 100 from before the scope, not to the 300 in
    // between.
    store->SetInt("coins", 400);
    store->SetInt("fresh", 1);
    StoreChangeScope inner(*store);
    store->DeleteKey("name");
    // Deletes everything, including keys changed or added earlier in the scope, so the undo has to
    // bring back rows as well as old values.
    store->DeleteAll();
    store->SetInt("level", 9);
    throw Thrown();
  } catch (const Thrown&) {
  }
  const auto disk = OnDisk();
  // The live store and a fresh open get the same checks, since a rollback in the file alone would
  // leave stale values in memory.
  for (PersistentStore* seen : {store.get(), disk.get()}) {
    EXPECT_EQ(seen->GetInt("coins"), 100);
    EXPECT_EQ(seen->GetInt("level"), 4);
    EXPECT_EQ(seen->GetString("name"), "palm");
    EXPECT_FALSE(seen->HasKey("fresh"));
  }
  // The store is back to writing one change at a time.
  store->SetInt("coins", 7);
  EXPECT_EQ(OnDisk()->GetInt("coins"), 7);
  // The new commit must carry coins only; a 9 here would mean the undone change had slipped in
  // with it.
  EXPECT_EQ(OnDisk()->GetInt("level"), 4);
}

TEST_F(StoreChangeScopeTest, AnExceptionCaughtInsideTheScopeKeepsItsChangesForTheCommit) {
  {
    StoreChangeScope outer(*store);
    try {
      StoreChangeScope inner(*store);
      store->SetInt("coins", 300);
      // This leaves the inner scope but is caught within the outer one, so nothing is undone and
      // 300 is committed along with the 5. Code that catches inside a scope must therefore be
      // content to keep the changes made so far.
      throw Thrown();
    } catch (const Thrown&) {
    }
    store->SetInt("level", 5);
  }
  auto disk = OnDisk();
  EXPECT_EQ(disk->GetInt("coins"), 300);
  EXPECT_EQ(disk->GetInt("level"), 5);
}

}  // namespace
