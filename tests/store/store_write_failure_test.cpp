// Writes that fail after the store opened: the game keeps its values and the log stays short.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/persistent_store.h"
#include "engine/store/sqlite_database.h"
#include "store_test_support.h"

namespace {

using engine::LogCapture;
using engine::PersistentStore;
using engine::SqliteDatabase;
namespace fs = std::filesystem;

class StoreWriteFailureTest : public store_test::StoreTest {
 protected:
  // Another connection holding the write lock makes every write of the store fail as busy.
  SqliteDatabase LockStoreFile() {
    SqliteDatabase other = SqliteDatabase::Open(StoreFile());
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // The lock lasts as long as the returned connection, so the tests keep it in a block and
    // release it by leaving the block.
    other.Exec("BEGIN IMMEDIATE");
    return other;
  }
};

TEST_F(StoreWriteFailureTest, RemovedFileIsLoggedOnceAndValuesStayReadable) {
  auto store = PersistentStore::Open(StoreFile());
  store->SetInt("frame", 0);
  // SQLite keeps the -wal and -shm files beside a database in WAL mode. fs::remove just returns
  // false for a file that isn't there, so it doesn't matter which of them exist.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path part = StoreFile();
    part += suffix;
    fs::remove(part);
  }

  LogCapture log;
  for (int frame = 1; frame <= 200; ++frame) {
    // 200 frames with two writes each, then one delete, make 401 changes to a file that is gone.
    // All of them must show in the values read back, yet the log may hold just one line.
    store->SetInt("frame", frame);
    store->SetString("frame.text", std::to_string(frame));
  }
  store->DeleteKey("frame.text");
  EXPECT_EQ(store->GetInt("frame"), 200);
  EXPECT_FALSE(store->HasKey("frame.text"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("couldn't save"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(StoreFile().string()), std::string::npos) << log.Lines()[0];
}

TEST_F(StoreWriteFailureTest, ChangesMadeWhileLockedAreSavedByTheNextWrite) {
  auto store = PersistentStore::Open(StoreFile());
  store->SetInt("kept", 1);
  store->SetInt("deleted", 1);
  store->SetString("cleared.before", "x");

  LogCapture log;
  {
    SqliteDatabase lock = LockStoreFile();
    store->SetInt("kept", 2);
    store->SetFloat("added", 0.5f);
    store->DeleteKey("deleted");
    // Read while the lock is still held: the new value is visible before it could be saved.
    EXPECT_EQ(store->GetInt("kept"), 2);
  }
  EXPECT_EQ(log.Count("couldn't save"), 1);
  // The first write after the unlock has to carry the missed changes along with its own: the
  // changed "kept", the new "added" and the removal of "deleted".
  store->SetString("after", "unlock");
  EXPECT_EQ(log.Count("works again"), 1);

  store.reset();
  store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("kept"), 2);
  EXPECT_EQ(store->GetFloat("added"), 0.5f);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetString("after"), "unlock");
  // This key wasn't touched during the lock; catching up must leave it as it was.
  EXPECT_EQ(store->GetString("cleared.before"), "x");
}

TEST_F(StoreWriteFailureTest, DeleteAllMadeWhileLockedIsSavedOnClose) {
  auto store = PersistentStore::Open(StoreFile());
  store->SetInt("old", 1);
  {
    SqliteDatabase lock = LockStoreFile();
    store->DeleteAll();
    store->SetInt("new", 2);
  }
  // Nothing is written between the unlock and this reset, so closing is the last chance to save.
  // The clearing has to go before the new value: "old" disappears and "new" stays.
  store.reset();
  store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->Entries(), (std::vector<engine::StoreEntry>{{"new", 2}}));
}

TEST_F(StoreWriteFailureTest, AFailureAfterRecoveryIsLoggedAgain) {
  auto store = PersistentStore::Open(StoreFile());
  LogCapture log;
  // Each round has two failing writes but one logged failure, then a write that works and logs the
  // recovery. Two rounds therefore give 2 and 2; a warning given once per store would give 1.
  for (int round = 1; round <= 2; ++round) {
    {
      SqliteDatabase lock = LockStoreFile();
      store->SetInt("a", round);
      store->SetInt("b", round);
    }
    store->SetInt("c", round);
  }
  EXPECT_EQ(log.Count("couldn't save"), 2);
  EXPECT_EQ(log.Count("works again"), 2);
}

}  // namespace
