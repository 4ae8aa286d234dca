// The SQLite wrapper other subsystems build on: statements, errors, transactions, shared files.
#include "engine/store/sqlite_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "engine/store/persistent_store.h"
#include "engine/store/sqlite_transaction.h"
#include "store_test_support.h"

namespace {

using engine::SqliteDatabase;
using engine::SqliteError;
using engine::SqliteType;
using engine::Statement;
using namespace std::string_literals;

class SqliteDatabaseTest : public store_test::StoreTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test starts with its own empty
  // database and can reuse the table name t.
  SqliteDatabase db_ = SqliteDatabase::OpenInMemory();

  // The table name is pasted into the SQL because SQLite can bind values but not identifiers, so
  // pass only fixed names. The -1 for a missing row can't be mistaken for a real count.
  int RowCount(std::string_view table) {
    Statement count = db_.Prepare(fmt::format("SELECT count(*) FROM {}", table));
    return count.Step() ? static_cast<int>(count.ColumnInt(0)) : -1;
  }
};

TEST_F(SqliteDatabaseTest, BoundValuesReadBackWithTheirTypes) {
  // The columns have no declared type, so SQLite converts nothing and each value keeps the type it
  // was bound with.
  db_.Exec("CREATE TABLE t (i, d, s, n)");
  Statement insert = db_.Prepare("INSERT INTO t VALUES (?1, ?2, ?3, ?4)");
  // Parameters count from 1, matching ?1 to ?4, while the columns read below count from 0. The s
  // suffix makes a string of three bytes; a plain literal would end at the zero byte and lose the
  // b.
  insert.BindInt(1, std::numeric_limits<std::int64_t>::min()).BindDouble(2, -2.25).BindText(3, "a\0b"s).BindNull(4);
  insert.Run();
  EXPECT_EQ(db_.Changes(), 1);
  EXPECT_EQ(db_.LastInsertRowId(), 1);

  Statement select = db_.Prepare("SELECT i, d, s, n FROM t");
  ASSERT_TRUE(select.Step());
  ASSERT_EQ(select.ColumnCount(), 4);
  EXPECT_EQ(select.ColumnType(0), SqliteType::Integer);
  EXPECT_EQ(select.ColumnInt(0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(select.ColumnType(1), SqliteType::Float);
  EXPECT_EQ(select.ColumnDouble(1), -2.25);
  EXPECT_EQ(select.ColumnType(2), SqliteType::Text);
  EXPECT_EQ(select.ColumnText(2), "a\0b"s);
  EXPECT_EQ(select.ColumnType(3), SqliteType::Null);
  // A NULL column reads as empty text, so only ColumnType tells it from a stored empty string.
  EXPECT_EQ(select.ColumnText(3), "");
  EXPECT_FALSE(select.Step());
}

TEST_F(SqliteDatabaseTest, ResetRunsAStatementAgainWithNewValues) {
  db_.Exec("CREATE TABLE t (v INTEGER)");
  Statement insert = db_.Prepare("INSERT INTO t VALUES (?1)");
  for (int v = 0; v < 5; ++v) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the Reset
    // comes first. On the first pass it has nothing to undo. The five rows add up to 0+1+2+3+4 =
    // 10.
    insert.Reset();
    insert.BindInt(1, v).Run();
  }
  Statement sum = db_.Prepare("SELECT sum(v) FROM t");
  ASSERT_TRUE(sum.Step());
  EXPECT_EQ(sum.ColumnInt(0), 10);
}

struct BadSqlCase {
  const char* name;
  const char* sql;
  int primaryCode;
  const char* messagePart;
};

// SQLite itself rejects the first two when compiling them. It would accept the last two: it
// compiles just the first statement of a text and gives no statement for a blank one. The wrapper
// has to notice both and report them as SQLITE_MISUSE.
const BadSqlCase kBadSql[] = {
    {"SyntaxError", "SELEC 1", SQLITE_ERROR, "syntax error"},
    {"MissingTable", "SELECT * FROM nowhere", SQLITE_ERROR, "no such table"},
    {"TwoStatements", "SELECT 1; SELECT 2", SQLITE_MISUSE, "one statement"},
    {"NoStatement", "  ", SQLITE_MISUSE, "no SQL statement"},
};

class BadSqlTest : public SqliteDatabaseTest, public testing::WithParamInterface<BadSqlCase> {};

TEST_P(BadSqlTest, PrepareThrowsWithSqlitesMessage) {
  try {
    db_.Prepare(GetParam().sql);
    // FAIL records the failure and returns without throwing, so the handler below sees only what
    // Prepare threw.
    FAIL() << "no exception";
  } catch (const SqliteError& error) {
    EXPECT_EQ(error.PrimaryCode(), GetParam().primaryCode);
    EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Sql, BadSqlTest, testing::ValuesIn(kBadSql), store_test::CaseName{});

TEST_F(SqliteDatabaseTest, ExecRunsSeveralStatementsAndReportsTheFailingOne) {
  db_.Exec("CREATE TABLE t (v UNIQUE); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)");
  EXPECT_EQ(RowCount("t"), 2);
  try {
    // The 3 goes in and the second 1 breaks the UNIQUE rule, so the error has to come from a
    // statement after the first. The extended code names the kind of constraint, which the primary
    // code leaves out.
    db_.Exec("INSERT INTO t VALUES (3); INSERT INTO t VALUES (1)");
    FAIL() << "no exception";
  } catch (const SqliteError& error) {
    EXPECT_EQ(error.ExtendedCode(), SQLITE_CONSTRAINT_UNIQUE);
    EXPECT_NE(std::string(error.what()).find("UNIQUE"), std::string::npos) << error.what();
  }
}

TEST_F(SqliteDatabaseTest, AStatementThatFailedCanRunAgain) {
  db_.Exec("CREATE TABLE t (v UNIQUE); INSERT INTO t VALUES (1)");
  Statement insert = db_.Prepare("INSERT INTO t VALUES (?1)");
  insert.BindInt(1, 1);
  EXPECT_THROW(insert.Run(), SqliteError);
  // The failed run leaves the statement in mid-execution, so it needs a Reset before 2 can be
  // bound. With the 1 already there, that makes two rows.
  insert.Reset();
  insert.BindInt(1, 2).Run();
  EXPECT_EQ(RowCount("t"), 2);
}

TEST_F(SqliteDatabaseTest, TransactionCommitsOnlyWhenAskedTo) {
  db_.Exec("CREATE TABLE t (v)");
  {
    // Leaving the block without Commit rolls the insert back in the destructor, hence zero rows.
    engine::Transaction transaction(db_);
    db_.Exec("INSERT INTO t VALUES (1)");
  }
  EXPECT_EQ(RowCount("t"), 0);
  try {
    engine::Transaction transaction(db_);
    db_.Exec("INSERT INTO t VALUES (1)");
    // The missing table makes this throw, so Commit is skipped and unwinding the transaction also
    // undoes the good insert before it.
    db_.Exec("INSERT INTO nowhere VALUES (1)");
    transaction.Commit();
  } catch (const SqliteError&) {
  }
  EXPECT_EQ(RowCount("t"), 0);
  {
    engine::Transaction transaction(db_);
    db_.Exec("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)");
    transaction.Commit();
  }
  EXPECT_EQ(RowCount("t"), 2);
}

TEST_F(SqliteDatabaseTest, OpeningAnImpossiblePathThrowsInsteadOfCrashing) {
  // A regular file can't have children, so the open fails for any user, root included.
  store_test::WriteBytes(Folder() / "file", "x");
  EXPECT_THROW(SqliteDatabase::Open(Folder() / "file" / "db"), SqliteError);
}

TEST_F(SqliteDatabaseTest, AnotherSubsystemsTableLivesBesideTheStoreInTheSameFile) {
  auto store = engine::PersistentStore::Open(StoreFile());
  store->SetInt("level", 2);
  SqliteDatabase& shared = store->Database();
  shared.Exec("CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
  shared.Prepare("INSERT INTO outbox (body) VALUES (?1)").BindText(1, "level_started").Run();
  // The reference in shared belongs to this store and is dead after the reset, so the rows are
  // read below through the new store's own Database().
  store.reset();

  store = engine::PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("level"), 2);
  Statement rows = store->Database().Prepare("SELECT body FROM outbox");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.ColumnText(0), "level_started");
  EXPECT_FALSE(rows.Step());
}

}  // namespace
