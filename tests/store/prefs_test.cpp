/*
 * Checks that the static Prefs calls are answered by the installed store, and by a built-in
 * in-memory one when none is installed. Tests pass Install a raw pointer to a store they own, so
 * each of them uninstalls it before that store is destroyed. What is installed outlives a single
 * test, which is why the fixture also clears it at the end.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace {

using engine::PersistentStore;
using engine::Prefs;

class PrefsTest : public store_test::StoreTest {
 protected:
  void TearDown() override {
    Prefs::Install(nullptr);
    store_test::StoreTest::TearDown();
  }
};

TEST_F(PrefsTest, WithNothingInstalledABuiltInMemoryStoreAnswers) {
  Prefs::Install(nullptr);
  EXPECT_FALSE(Prefs::Store().IsPersistent());
  Prefs::SetInt("prefs.builtin", 3);
  Prefs::SetFloat("prefs.builtin.f", 0.25f);
  Prefs::SetString("prefs.builtin.s", "x");
  EXPECT_EQ(Prefs::GetInt("prefs.builtin"), 3);
  EXPECT_EQ(Prefs::GetFloat("prefs.builtin.f"), 0.25f);
  EXPECT_EQ(Prefs::GetString("prefs.builtin.s"), "x");
  Prefs::DeleteKey("prefs.builtin");
  EXPECT_FALSE(Prefs::HasKey("prefs.builtin"));
  EXPECT_EQ(Prefs::GetInt("prefs.builtin", -1), -1);
}

TEST_F(PrefsTest, CallsGoToTheInstalledStoreUntilItIsRemoved) {
  // Seeding the store directly and reading through Prefs, then the reverse, shows both sides share
  // one set of values.
  auto installed = PersistentStore::InMemory();
  installed->SetInt("from.store", 7);
  Prefs::Install(installed.get());
  EXPECT_EQ(&Prefs::Store(), installed.get());
  EXPECT_EQ(Prefs::GetInt("from.store"), 7);
  Prefs::SetString("from.prefs", "hello");
  EXPECT_EQ(installed->GetString("from.prefs"), "hello");

  Prefs::Install(nullptr);
  EXPECT_NE(&Prefs::Store(), installed.get());
  EXPECT_FALSE(Prefs::HasKey("from.store"));
  EXPECT_FALSE(Prefs::HasKey("from.prefs"));
}

TEST_F(PrefsTest, WritesThroughAnInstalledFileStoreReachTheDisk) {
  auto store = PersistentStore::Open(StoreFile());
  Prefs::Install(store.get());
  Prefs::SetInt("level", 11);
  // Uninstalling before the reset keeps Prefs from pointing at a destroyed store. The file is then
  // opened anew, so 11 can't come from memory.
  Prefs::Install(nullptr);
  store.reset();
  EXPECT_EQ(PersistentStore::Open(StoreFile())->GetInt("level"), 11);
}

}  // namespace
