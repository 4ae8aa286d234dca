#pragma once
// The store's table inside the database file, and the checks that a file can serve as a store.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/sqlite_database.h"
#include "engine/store/store_value.h"

namespace engine::store_schema {

inline constexpr std::string_view kTable = "store_entries";
// The WAL is folded into the file and truncated this often (see ConfigureDurability).
inline constexpr int kCommitsPerCheckpoint = 200;
inline constexpr int kMaxWalPages = 256;  // 1 MiB of 4 KiB pages

// Why this database cannot be used as a store, or nothing when it can (an empty database can:
// CreateTables fills it in). Throws SqliteError when SQLite cannot even read it.
std::optional<std::string> FindUnusableReason(SqliteDatabase& db);

// WAL journal and synchronous mode; see the comment in the source for the durability they give.
void ConfigureDurability(SqliteDatabase& db);

void CreateTables(SqliteDatabase& db);

// A row's value as the store keeps it; nothing for a value this build would not have written.
std::optional<StoreValue> ReadValue(const Statement& row, int column);

// SQLite's verdict that the bytes are not a sound database, as opposed to trouble reaching them.
bool IsDamage(const SqliteError& error);

}  // namespace engine::store_schema
