/*
 * Answers reads from cache_ and saves changes in two stages. Put, DeleteKey and DeleteAll first
 * change the cache and note what changed in unsaved_ or unsavedDeleteAll_, then hand over to
 * SaveUnlessInScope. SaveUnsaved turns those notes into SQL, taking each key's state from the
 * cache at that moment, and drops them only once the write has succeeded, so a failed save is
 * caught up by a later one. Create keeps a fixed order: the table must exist before the
 * constructor prepares statements on it, and loading comes last.
 */
#include "engine/store/persistent_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/float_bits.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_transaction.h"
#include "engine/store/store_json.h"
#include "engine/store/store_schema.h"

namespace engine {
namespace {

std::string StoreName(const SqliteDatabase& db) {
  return db.Path().empty() ? std::string("the in-memory store") : fmt::format("\"{}\"", db.Path().string());
}

// Bitwise for floats, so that writing -0.f over 0.f (or one NaN over another) is not lost or repeated.
bool SameValue(const StoreValue& a, const StoreValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) return SameBits(*fa, *fb);
  return a == b;
}

bool IsNaN(const StoreValue& value) {
  const float* f = std::get_if<float>(&value);
  return f && std::isnan(*f);
}

void BindValue(Statement& statement, int index, const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value))
    statement.BindInt(index, *i);
  else if (const float* f = std::get_if<float>(&value))
    statement.BindDouble(index, *f);
  else
    statement.BindText(index, std::get<std::string>(value));
}

}  // namespace

std::unique_ptr<PersistentStore> PersistentStore::InMemory() { return Create(SqliteDatabase::OpenInMemory(), false); }

std::unique_ptr<PersistentStore> PersistentStore::Create(SqliteDatabase db, bool persistent) {
  store_schema::CreateTables(db);
  std::unique_ptr<PersistentStore> store(new PersistentStore(std::move(db), persistent));
  store->LoadEntries();
  return store;
}

// db_ is declared before the statements, so it is already in place when they are prepared, and on
// destruction they are finalized before the connection closes.
PersistentStore::PersistentStore(SqliteDatabase db, bool persistent)
    : db_(std::move(db)),
      persistent_(persistent),
      upsert_(db_.Prepare(fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?1, ?2)", store_schema::kTable))),
      erase_(db_.Prepare(fmt::format("DELETE FROM {} WHERE key = ?1", store_schema::kTable))),
      eraseAll_(db_.Prepare(fmt::format("DELETE FROM {}", store_schema::kTable))),
      failures_(StoreName(db_)) {}

// A last try for changes that an earlier save left behind. SaveUnsaved catches SqliteError, which
// must not escape a destructor.
PersistentStore::~PersistentStore() {
  if (!unsaved_.empty() || unsavedDeleteAll_) SaveUnsaved();
}

void PersistentStore::LoadEntries() {
  Statement rows = db_.Prepare(fmt::format("SELECT key, value FROM {}", store_schema::kTable));
  int skipped = 0;
  while (rows.Step()) {
    if (auto value = store_schema::ReadValue(rows, 1))
      cache_.insert_or_assign(rows.ColumnText(0), std::move(*value));
    else
      ++skipped;
  }
  if (skipped > 0)
    Log::Warningf("store: ignored {} unreadable entr{} in {}", skipped, skipped == 1 ? "y" : "ies", StoreName(db_));
}

int PersistentStore::GetInt(std::string_view key, int fallback) const {
  const auto it = cache_.find(key);
  // get_if gives null for a value of another type, so a wrong type and a missing key both end in
  // the fallback.
  const int* value = it == cache_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

float PersistentStore::GetFloat(std::string_view key, float fallback) const {
  const auto it = cache_.find(key);
  const float* value = it == cache_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string PersistentStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = cache_.find(key);
  const std::string* value = it == cache_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void PersistentStore::Restore(const StoreEntry& entry) { Put(entry.key, entry.value); }

void PersistentStore::Restore(const std::vector<StoreEntry>& entries) {
  // Fills the cache first and saves once, so that two or more keys share one transaction. If a key
  // appears twice, the later entry wins and unsaved_ still holds the key once.
  for (const StoreEntry& entry : entries) {
    cache_.insert_or_assign(entry.key, entry.value);
    unsaved_.insert(entry.key);
  }
  SaveUnsaved();
}

bool PersistentStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void PersistentStore::SetInt(std::string_view key, int value) { Put(key, value); }

void PersistentStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PersistentStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PersistentStore::Put(std::string_view key, StoreValue value) {
  const auto it = cache_.find(key);
  // Returning here leaves unsaved_ alone: a key whose last write failed stays noted and waits for
  // the next save.
  if (it != cache_.end() && SameValue(it->second, value)) return;
  if (IsNaN(value))
    Log::Warningf("store: \"{}\" was set to NaN, which can't be saved; it reads back as unset next run", key);
  // Has to run before the cache changes, because a scope undoes to the old value. It must not
  // alter cache_ either, since `it` is used again below.
  RememberForScope(key);
  if (it != cache_.end())
    it->second = std::move(value);
  else
    cache_.emplace(std::string(key), std::move(value));
  unsaved_.emplace(key);
  SaveUnlessInScope();
}

void PersistentStore::DeleteKey(std::string_view key) {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return;
  RememberForScope(key);
  cache_.erase(it);
  // The key is now noted but absent from the cache, which WriteKey takes as an order to erase its
  // row.
  unsaved_.emplace(key);
  SaveUnlessInScope();
}

void PersistentStore::DeleteAll() {
  RememberAllForScope();
  cache_.clear();
  // Earlier notes are covered by the wipe. Keys set afterwards are noted afresh and written after
  // it.
  unsaved_.clear();
  unsavedDeleteAll_ = true;
  SaveUnlessInScope();
}

void PersistentStore::SaveUnsaved() {
  try {
    // Thrown inside the try so that a vanished file is handled like a failed write: it is reported
    // to failures_ and the notes are kept.
    if (db_.FileHasMoved()) throw SqliteError(SQLITE_READONLY_DBMOVED, "the file was removed or replaced while in use");
    WriteUnsavedFreeingSpace();
    unsaved_.clear();
    unsavedDeleteAll_ = false;
    failures_.Succeeded();
  } catch (const SqliteError& error) {
    failures_.Failed(error);
  }
}

// A write that failed (often a full disk) is tried once more after the WAL has given its space back.
void PersistentStore::WriteUnsavedFreeingSpace() {
  try {
    WriteUnsaved();
  } catch (const SqliteError&) {
    // The bare throw passes on the first write's error. The retry can repeat the same work because
    // WriteUnsaved doesn't alter unsaved_.
    if (!persistent_ || !db_.CheckpointAndTruncateWal()) throw;
    WriteUnsaved();
  }
}

// One change commits on its own; a catch-up after failures goes in one transaction, so it never
// leaves a mix of old and new values behind.
void PersistentStore::WriteUnsaved() {
  std::optional<Transaction> transaction;
  // One key, or a wipe alone, counts 1 and needs no transaction. A wipe followed by one new key
  // counts 1 + 1 = 2 and gets one.
  if (unsaved_.size() + (unsavedDeleteAll_ ? 1 : 0) > 1) transaction.emplace(db_);
  // The wipe goes first; after the loop it would delete the rows just written.
  if (unsavedDeleteAll_) eraseAll_.Run();
  for (const std::string& key : unsaved_) WriteKey(key);
  if (transaction) transaction->Commit();
}

// Writes the cached state of one key: its value, or its absence.
void PersistentStore::WriteKey(std::string_view key) {
  const auto it = cache_.find(key);
  // NaN erases the row instead of leaving it. If 2.5 was saved and the key is then set to NaN, a
  // row left in place would bring 2.5 back on the next run.
  if (it == cache_.end() || IsNaN(it->second)) {
    erase_.Reset();
    erase_.BindText(1, key).Run();
    return;
  }
  upsert_.Reset();
  upsert_.BindText(1, key);
  BindValue(upsert_, 2, it->second);
  upsert_.Run();
}

std::vector<StoreEntry> PersistentStore::Entries() const {
  std::vector<StoreEntry> entries;
  entries.reserve(cache_.size());
  for (const auto& [key, value] : cache_) entries.push_back({key, value});
  // The cache is unordered, so sorting is what makes the order of the list, and of the JSON built
  // from it, repeatable.
  std::sort(entries.begin(), entries.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return entries;
}

std::string PersistentStore::DumpJson() const { return EntriesToJson(Entries()); }

}  // namespace engine
