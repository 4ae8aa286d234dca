/*
 * Checks that PersistentInt and PersistentFloat read and write through the store installed in
 * Prefs: they return the default until a value of their own type is stored, and writes reach the
 * store at once. The fixture installs an in-memory store before each test and takes it out before
 * that store is destroyed.
 */
#include "engine/store/persistent_property.h"

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace {

using engine::PersistentFloat;
using engine::PersistentInt;
using engine::PersistentStore;
using engine::Prefs;

class PersistentPropertyTest : public store_test::StoreTest {
 protected:
  void SetUp() override {
    store_test::StoreTest::SetUp();
    Prefs::Install(store_.get());
  }
  void TearDown() override {
    Prefs::Install(nullptr);
    store_test::StoreTest::TearDown();
  }

  std::unique_ptr<PersistentStore> store_ = PersistentStore::InMemory();
};

TEST_F(PersistentPropertyTest, ReadsTheDefaultUntilAnIntIsStored) {
  PersistentInt best{"best", 100};
  EXPECT_EQ(best.Value(), 100);
  store_->SetFloat("best", 5.f);  // another type reads as unset
  EXPECT_EQ(best.Value(), 100);
  store_->SetInt("best", 5);
  EXPECT_EQ(best.Value(), 5);
  const int read = best;
  EXPECT_EQ(read, 5);
}

TEST_F(PersistentPropertyTest, ReadsTheDefaultUntilAFloatIsStored) {
  PersistentFloat volume{"volume", 0.8f};
  EXPECT_EQ(volume.Value(), 0.8f);
  store_->SetInt("volume", 1);
  EXPECT_EQ(volume.Value(), 0.8f);
  store_->SetFloat("volume", 0.3f);
  EXPECT_EQ(static_cast<float>(volume), 0.3f);
}

TEST_F(PersistentPropertyTest, WritesGoStraightToTheStore) {
  PersistentInt level{"level"};
  PersistentFloat volume{"volume", 1.f};
  level = 4;
  volume.Set(0.5f);
  EXPECT_EQ(store_->GetInt("level"), 4);
  EXPECT_EQ(store_->GetFloat("volume"), 0.5f);

  // Two properties with one key see each other's writes, and the default of -1 no longer matters
  // once 4 is stored.
  PersistentInt sameKey{"level", -1};
  EXPECT_EQ(sameKey.Value(), 4);
  if (level < 10) level = level + 1;
  EXPECT_EQ(sameKey.Value(), 5);
  EXPECT_EQ(Prefs::GetInt("level"), 5);
}

TEST_F(PersistentPropertyTest, AWrittenValueIsThereAfterReopeningTheFile) {
  auto file = PersistentStore::Open(StoreFile());
  Prefs::Install(file.get());
  PersistentInt coins{"coins"};
  coins = 250;
  // Prefs goes back to the in-memory store before the file is closed, so it is not left pointing
  // at a destroyed one.
  Prefs::Install(store_.get());
  file.reset();

  file = PersistentStore::Open(StoreFile());
  Prefs::Install(file.get());
  // coins was made before the file was closed; it still works because it reads through whichever
  // store is installed now.
  EXPECT_EQ(coins.Value(), 250);
  Prefs::Install(store_.get());
}

}  // namespace
