#pragma once
// The player's saved settings and progress: a key-value store of ints, floats and strings
// kept in one SQLite file.
//
// Reads come from an in-memory copy, so reading a key every frame is cheap. Every Set/Delete
// is committed before it returns; a commit survives the process being killed at any moment.
// Setting a key to the value it already holds writes nothing.
//
// Types: a key holds one type at a time and a Set of another type replaces it. A Get of the
// wrong type returns the caller's default rather than converting, as game preference stores on
// phones do: GetInt on a float key gives the default, GetFloat on an int key gives the default,
// GetString on either gives the default. HasKey is true whatever the type.
//
// Nothing here throws at the game or stops it. A file that is not a usable store is moved aside
// and replaced by a fresh one that keeps whatever of it still reads cleanly; a file that cannot be written leaves the
// store in memory for the session (IsPersistent() is false); a write that fails later is logged once per kind of
// failure, the value stays readable, and it is saved with the next write that succeeds.
//
// Use from one thread (the game thread).
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/sqlite_database.h"
#include "engine/store/store_value.h"
#include "engine/store/write_failure_log.h"

namespace engine {

class PersistentStore {
 public:
  // Opens or creates the store file, creating missing folders. Always returns a working store.
  static std::unique_ptr<PersistentStore> Open(const std::filesystem::path& file);
  // A store that lives only as long as the object (tests, headless runs).
  static std::unique_ptr<PersistentStore> InMemory();

  ~PersistentStore();
  PersistentStore(const PersistentStore&) = delete;
  PersistentStore& operator=(const PersistentStore&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  // SQLite cannot hold NaN: a NaN stays readable for the session but is not saved.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Sets an entry read back from elsewhere (a damaged file's readable rows), whatever its type.
  void Restore(const StoreEntry& entry);
  // Many at once, committed together: all of them are saved, or none.
  void Restore(const std::vector<StoreEntry>& entries);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Every key with its value, sorted by key.
  std::vector<StoreEntry> Entries() const;
  // The entries as one JSON object: ints as integers, floats as numbers, strings as strings.
  std::string DumpJson() const;

  // False when the store lives only in memory (made by InMemory, or the file was unwritable).
  bool IsPersistent() const { return persistent_; }
  // The file behind the store; empty when not persistent.
  const std::filesystem::path& Path() const { return db_.Path(); }
  // The connection, for subsystems that keep their own table in the same file. Their tables
  // live in memory too when IsPersistent() is false. Keep Transactions on it short and free of
  // store calls: a Set made inside one is only durable once that transaction commits.
  SqliteDatabase& Database() { return db_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Cache = std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>>;

  struct OpenAttempt;             // store_open.cpp
  friend class StoreChangeScope;  // store_change_scope.cpp

  PersistentStore(SqliteDatabase db, bool persistent);
  static std::unique_ptr<PersistentStore> Create(SqliteDatabase db, bool persistent);
  static OpenAttempt TryOpen(const std::filesystem::path& file, bool exclusive = false);
  static std::unique_ptr<PersistentStore> OpenUnwritable(const std::filesystem::path& file, const std::string& why);
  static std::unique_ptr<PersistentStore> Salvage(const std::filesystem::path& file, const std::string& why);

  void LoadEntries();
  void Put(std::string_view key, StoreValue value);
  void SaveUnsaved();
  void SaveUnlessInScope();
  void RememberForScope(std::string_view key);
  void RememberAllForScope();
  void WriteUnsavedFreeingSpace();
  void WriteUnsaved();
  void WriteKey(std::string_view key);

  SqliteDatabase db_;
  bool persistent_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  Cache cache_;
  // Changes not yet on disk: normally just the one being saved; after a failed write, everything
  // changed since, which the next write that succeeds catches up on.
  std::set<std::string, std::less<>> unsaved_;
  bool unsavedDeleteAll_ = false;
  WriteFailureLog failures_;
  // An open change scope: how deeply nested, and what it would undo (each key's value before the
  // scope first touched it, or none for a key that was absent; and what was still unsaved).
  int openScopes_ = 0;
  std::unordered_map<std::string, std::optional<StoreValue>> scopeBefore_;
  std::set<std::string, std::less<>> scopeUnsavedBefore_;
  bool scopeDeleteAllBefore_ = false;
};

}  // namespace engine
