// Opening whatever is found at the store's path: nothing, damage, a foreign file, no access.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/store/persistent_store.h"
#include "engine/store/sqlite_database.h"
#include "store_test_support.h"

namespace {

using engine::LogCapture;
using engine::PersistentStore;
using engine::SqliteDatabase;
using engine::StoreEntry;
using engine::StoreValue;
namespace fs = std::filesystem;

class StoreOpenTest : public store_test::StoreTest {};

TEST_F(StoreOpenTest, MissingFoldersAreCreated) {
  const fs::path file = Folder() / "a" / "b" / "prefs.db";
  LogCapture log;
  auto store = PersistentStore::Open(file);
  EXPECT_TRUE(store->IsPersistent());
  store->SetInt("level", 3);
  store.reset();
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(PersistentStore::Open(file)->GetInt("level"), 3);
  EXPECT_TRUE(log.Lines().empty());
}

// Each writes something to the path that can't be used as a store.
struct UnusableCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture and get the path as an
  // argument.
  void (*make)(const fs::path& file);
  std::vector<StoreEntry> carried = {};  // what the fresh store keeps of the damaged one
};

// The zero-padded keys sort in number order, and each value follows from its key (row 27 holds 200
// b's), so a reader can check any row on its own. The store closes on return, so callers can edit
// the file's bytes directly.
void MakeStoreWithManyRows(const fs::path& file) {
  auto store = PersistentStore::Open(file);
  for (int i = 0; i < 400; ++i) store->SetString(fmt::format("key{:04}", i), std::string(200, 'a' + i % 26));
}

const UnusableCase kUnusable[] = {
    {"GarbageBytes",
     [](const fs::path& file) {
       std::string bytes;
       // A fixed pattern (0, 138, 25 and so on) rather than random bytes, so each run tests the
       // same file.
       for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919) % 251);
       store_test::WriteBytes(file, bytes);
     }},
    {"TextFile", [](const fs::path& file) { store_test::WriteBytes(file, "level=3\nname=Ada\n"); }},
    {"TruncatedDatabase",
     [](const fs::path& file) {
       MakeStoreWithManyRows(file);
       // Cutting the closed file in half leaves a valid header that promises more pages than there
       // are.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"SqliteHeaderThenJunk",
     [](const fs::path& file) {
       MakeStoreWithManyRows(file);
       std::string bytes = store_test::ReadBytes(file);
       // SQLite's file header is the first 100 bytes. Starting after it keeps the file
       // recognisable as a database while every third byte of the rest is overwritten.
       for (std::size_t i = 100; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i % 256);
       store_test::WriteBytes(file, bytes);
     }},
    {"DamageOutsideTheStoreTable",
     [](const fs::path& file) {
       // The store's own rows still read fine; only a full check finds the scribbled outbox pages.
       auto store = PersistentStore::Open(file);
       store->SetInt("level", 3);
       store->Database().Exec("CREATE TABLE outbox (body TEXT)");
       {
         // The statement lives in its own block so that it is finalized before the store closes
         // its connection.
         auto insert = store->Database().Prepare("INSERT INTO outbox VALUES (?1)");
         for (int i = 0; i < 300; ++i) {
           insert.Reset();
           insert.BindText(1, std::string(300, 'o')).Run();
         }
       }
       // Closing first gets all pages into the main file; bytes still in the journal would be
       // missed by the edit below.
       store.reset();
       std::string bytes = store_test::ReadBytes(file);
       // Overwrites the last three 4096-byte pages. The outbox was filled last with 300 rows of
       // 300 bytes, about 22 pages, so the end of the file is its data and the level row near the
       // front is untouched.
       std::fill(bytes.end() - 4096 * 3, bytes.end(), '\x55');
       store_test::WriteBytes(file, bytes);
     },
     {{"level", 3}}},
    {"OtherDatabase",
     [](const fs::path& file) {
       // A sound database holding only someone else's table is refused too, unlike the database
       // without tables in kUsable. The temporary closes the file at the end of the statement.
       SqliteDatabase::Open(file).Exec(
           "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
     }},
    {"WrongColumns",
     [](const fs::path& file) {
       SqliteDatabase::Open(file).Exec("CREATE TABLE store_entries (key TEXT PRIMARY KEY, kind INTEGER, data BLOB)");
     }},
};

class UnusableFileTest : public StoreOpenTest, public testing::WithParamInterface<UnusableCase> {};

// Runs each unusable file through one open that must replace it and a second that must find
// nothing wrong. The bytes are read before the first open, since they are the only proof that the
// file moved aside is unaltered.
TEST_P(UnusableFileTest, IsMovedAsideWithOneLogLineAndAFreshStoreStarts) {
  GetParam().make(StoreFile());
  const std::string original = store_test::ReadBytes(StoreFile());
  ASSERT_FALSE(original.empty());

  LogCapture log;
  auto store = PersistentStore::Open(StoreFile());
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Entries(), GetParam().carried);

  const auto moved = store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-");
  ASSERT_EQ(moved.size(), 1u);
  // The pattern allows no counter at the end: the folder holds no earlier file of that name, so
  // the first choice is free.
  EXPECT_TRUE(std::regex_match(moved[0], std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})"))) << moved[0];
  EXPECT_EQ(store_test::ReadBytes(Folder() / moved[0]), original);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(StoreFile().string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find((Folder() / moved[0]).string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("not a usable store"), std::string::npos) << log.Lines()[0];
  // Compares two yes-or-no answers: the line must mention carrying over exactly when this case
  // expects rows to be kept.
  EXPECT_EQ(log.Lines()[0].find("carrying over") != std::string::npos, !GetParam().carried.empty()) << log.Lines()[0];
  EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos) << log.Lines()[0];

  store->SetInt("level", 4);
  store.reset();
  // Drops the line from the first open, so the check for an empty log below covers the second one
  // alone.
  log.Clear();
  EXPECT_EQ(PersistentStore::Open(StoreFile())->GetInt("level"), 4);
  EXPECT_EQ(store_test::ReadBytes(Folder() / moved[0]), original) << "reading what it could left the file as it was";
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableFileTest, testing::ValuesIn(kUnusable), store_test::CaseName{});

TEST_F(StoreOpenTest, TheRowsOnEitherSideOfTheDamageAreCarriedOverExactly) {
  MakeStoreWithManyRows(StoreFile());
  // Scribble over the page that holds row 250 (its key, then its value of q's).
  std::string bytes = store_test::ReadBytes(StoreFile());
  // Row 250 is filled with q, since 250 % 26 is 16 and 'a' + 16 is 'q'. Searching for the key
  // together with some of its value finds the row itself.
  const std::size_t row = bytes.find("key0250" + std::string(20, 'q'));
  ASSERT_NE(row, std::string::npos);
  // Integer division rounds down to the start of the page: offset 10000 would give 2 * 4096 =
  // 8192.
  const std::size_t page = row / 4096 * 4096;
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page), bytes.begin() + static_cast<std::ptrdiff_t>(page + 4096),
            '\x55');
  store_test::WriteBytes(StoreFile(), bytes);

  auto store = PersistentStore::Open(StoreFile());
  const std::vector<StoreEntry> entries = store->Entries();
  // One page holds about twenty rows: only those are lost.
  EXPECT_GT(entries.size(), 350u);
  // Fewer than 400 proves that the damage did cost rows, so the test can't pass on a file that was
  // still whole.
  EXPECT_LT(entries.size(), 400u);
  EXPECT_FALSE(store->HasKey("key0250"));
  EXPECT_TRUE(store->HasKey("key0000"));
  // The last key lies beyond the damaged page, so reading must have gone on past it instead of
  // stopping at the first error.
  EXPECT_TRUE(store->HasKey("key0399"));
  for (const StoreEntry& e : entries) {
    // Drops the "key" prefix; stoi reads in base 10, so "0250" gives 250 in spite of the leading
    // zero.
    const int i = std::stoi(e.key.substr(3));
    EXPECT_EQ(e.value, StoreValue(std::string(200, static_cast<char>('a' + i % 26)))) << e.key;
  }
  store.reset();
  EXPECT_EQ(PersistentStore::Open(StoreFile())->Entries(), entries) << "carried over for good";
  // No working files of the rescue may stay behind in the temporary folder.
  EXPECT_TRUE(store_test::NamesStartingWith(fs::temp_directory_path(), "parents-salvage-").empty());
}

TEST_F(StoreOpenTest, ALeftoverJournalGoesAsideWithTheDamagedFile) {
  store_test::WriteBytes(StoreFile(), std::string(4096, '\x5a'));
  fs::path wal = StoreFile();
  // The += adds to the file name itself, giving prefs.db-wal as SQLite names it; /= would make it
  // a path inside prefs.db.
  wal += "-wal";
  store_test::WriteBytes(wal, std::string(8192, '\x33'));

  auto store = PersistentStore::Open(StoreFile());
  ASSERT_TRUE(store->IsPersistent());
  const auto moved = store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-");
  ASSERT_EQ(moved.size(), 2u);
  // Both files must share one new name, so that the journal still belongs to its database and
  // can't be applied to the fresh one. The comparison relies on the names being listed in order.
  EXPECT_EQ(moved[1], moved[0] + "-wal");
  EXPECT_EQ(store_test::ReadBytes(Folder() / moved[1]), std::string(8192, '\x33'));
  store->SetString("name", "Ada");
  EXPECT_EQ(store->GetString("name"), "Ada");
}

struct UsableCase {
  const char* name;
  void (*make)(const fs::path& file);
  int expectedLevel;
};

// SQLite takes a file of zero bytes as a new database, and setting user_version writes a real one
// with no tables. Neither has a level, so GetInt gives its default of 0. The last case shows that
// extra tables beside the store's own are accepted.
const UsableCase kUsable[] = {
    {"EmptyFile", [](const fs::path& file) { store_test::WriteBytes(file, ""); }, 0},
    {"EmptyDatabase", [](const fs::path& file) { SqliteDatabase::Open(file).Exec("PRAGMA user_version = 1"); }, 0},
    {"StoreWithAnotherSubsystemsTable",
     [](const fs::path& file) {
       auto store = PersistentStore::Open(file);
       store->SetInt("level", 9);
       store->Database().Exec("CREATE TABLE outbox (id INTEGER PRIMARY KEY, body TEXT)");
     },
     9},
};

class UsableFileTest : public StoreOpenTest, public testing::WithParamInterface<UsableCase> {};

TEST_P(UsableFileTest, OpensInPlaceWithoutALogLine) {
  GetParam().make(StoreFile());
  LogCapture log;
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("level"), GetParam().expectedLevel);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UsableFileTest, testing::ValuesIn(kUsable), store_test::CaseName{});

// Paths that can't hold a file for anyone, root included.
struct UnwritableCase {
  const char* name;
  // Returns the path to open, as it differs from case to case.
  fs::path (*make)(const fs::path& folder);
};

const UnwritableCase kUnwritable[] = {
    {"FolderUnderARegularFile",
     [](const fs::path& folder) {
       // The missing folder would have to be created beneath a regular file, which fails even
       // where permissions don't apply.
       store_test::WriteBytes(folder / "file", "not a folder");
       return folder / "file" / "sub" / "prefs.db";
     }},
    {"PathIsAFolder",
     [](const fs::path& folder) {
       // The child keeps the folder from being empty, so it can't simply be removed to make room
       // for a file.
       fs::create_directories(folder / "prefs.db" / "inside");
       return folder / "prefs.db";
     }},
};

class UnwritablePathTest : public StoreOpenTest, public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritablePathTest, RunsInMemoryWithOneLogLine) {
  const fs::path file = GetParam().make(Folder());
  LogCapture log;
  auto store = PersistentStore::Open(file);
  EXPECT_FALSE(store->IsPersistent());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("this session only"), std::string::npos) << log.Lines()[0];

  store->SetInt("level", 5);
  store->SetString("name", "Ada");
  EXPECT_EQ(store->GetInt("level"), 5);
  EXPECT_EQ(store->GetString("name"), "Ada");
  // Still the one line from opening: writes to the in-memory store don't log again.
  EXPECT_EQ(log.Lines().size(), 1u);
  // Nothing may be moved aside here, least of all the folder standing at the store's path.
  EXPECT_TRUE(store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritablePathTest, testing::ValuesIn(kUnwritable), store_test::CaseName{});

}  // namespace
