// PersistentStore::Open: turning whatever is at the path into a working store.
#include <fmt/format.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/store/persistent_store.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_salvage.h"
#include "engine/store/store_schema.h"

namespace engine {

enum class OpenProblem { None, Unusable, Unwritable };

struct PersistentStore::OpenAttempt {
  std::unique_ptr<PersistentStore> store;
  OpenProblem problem = OpenProblem::None;
  std::string reason;
};

namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// The salvaged store is built under this name and renamed into place once complete.
fs::path SalvageBuild(const fs::path& file) { return WithSuffix(file, ".salvage"); }

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-journal", "-shm"}) fs::remove(WithSuffix(file, suffix), ignored);
}

// The file opened, checked and set up for durable writes, or why it can't be. Exclusive: SQLite
// keeps the WAL index in memory instead of a -shm file, which a full disk has no room for.
std::optional<SqliteDatabase> OpenStoreFile(const fs::path& file, bool exclusive, OpenProblem& problem,
                                            std::string& reason) {
  SqliteDatabase db = SqliteDatabase::Open(file);
  // Until the file passes the checks, closing must not fold a leftover WAL into it or delete that
  // WAL: both belong with the original bytes if the file is moved aside.
  db.SetCheckpointOnClose(false);
  if (exclusive) db.Exec("PRAGMA locking_mode=EXCLUSIVE");
  if (db.IsReadOnly()) {
    problem = OpenProblem::Unwritable;
    reason = "the file is read-only";
    return std::nullopt;
  }
  if (auto unusable = store_schema::FindUnusableReason(db)) {
    problem = OpenProblem::Unusable;
    reason = *unusable;
    return std::nullopt;
  }
  store_schema::ConfigureDurability(db);
  db.SetCheckpointOnClose(true);
  return db;
}

std::optional<std::string> CreateFolderFor(const fs::path& file) {
  if (!file.has_parent_path()) return std::nullopt;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) return std::nullopt;
  return fmt::format("can't create its folder: {}", error.message());
}

std::unique_ptr<PersistentStore> SessionOnly(const fs::path& file, std::string_view why) {
  Log::Warningf("store: can't use \"{}\" ({}); settings are kept for this session only", file.string(), why);
  return PersistentStore::InMemory();
}

// A salvage killed before its store was renamed into place: either the damaged file is still
// there (the salvage starts over) or it was already moved aside (the finished build takes its place).
void FinishInterruptedSalvage(const fs::path& file) {
  store_salvage::RemoveLeftoverScratch(file);
  const fs::path build = SalvageBuild(file);
  std::error_code error;
  if (!fs::exists(build, error)) return;
  if (fs::exists(file, error)) {
    RemoveWithCompanions(build);
    return;
  }
  fs::rename(build, file, error);
  if (!error) Log::Infof("store: finished the salvage of \"{}\" that was cut short", file.string());
}

std::string CarriedOver(std::size_t n) {
  return n == 0 ? std::string()
                : fmt::format(", carrying over the {} {} that still read", n, n == 1 ? "entry" : "entries");
}

}  // namespace

PersistentStore::OpenAttempt PersistentStore::TryOpen(const fs::path& file, bool exclusive) {
  OpenAttempt attempt;
  try {
    if (auto db = OpenStoreFile(file, exclusive, attempt.problem, attempt.reason))
      attempt.store = Create(std::move(*db), true);
  } catch (const SqliteError& error) {
    attempt.problem = store_schema::IsDamage(error) ? OpenProblem::Unusable : OpenProblem::Unwritable;
    attempt.reason = error.what();
  }
  return attempt;
}

std::unique_ptr<PersistentStore> PersistentStore::Open(const fs::path& file) {
  if (auto why = CreateFolderFor(file)) return SessionOnly(file, *why);
  FinishInterruptedSalvage(file);
  OpenAttempt first = TryOpen(file);
  if (first.store) return std::move(first.store);
  if (first.problem == OpenProblem::Unwritable) return OpenUnwritable(file, first.reason);
  return Salvage(file, first.reason);
}

// The progress must still show when the file can't take writes: a full disk has no room for the
// WAL index, so the file is opened without one and every later write tries again; a file that
// can only be read gives its entries to a store kept for the session.
std::unique_ptr<PersistentStore> PersistentStore::OpenUnwritable(const fs::path& file, const std::string& why) {
  std::error_code error;
  if (!fs::exists(file, error)) return SessionOnly(file, why);
  OpenAttempt exclusive = TryOpen(file, true);
  if (exclusive.store) {
    Log::Warningf("store: \"{}\" opened without its shared index ({}); a save that fails is tried again with the next",
                  file.string(), why);
    return std::move(exclusive.store);
  }
  std::unique_ptr<PersistentStore> store = InMemory();
  const std::vector<StoreEntry> entries = store_salvage::ReadableEntries(file);
  store->Restore(entries);
  Log::Warningf("store: can't write to \"{}\" ({}); settings are kept for this session only{}", file.string(), why,
                CarriedOver(entries.size()));
  return store;
}

// Whatever still reads cleanly is carried over: a damaged page should not cost every setting. The
// new store is built beside the damaged one and renamed into place only when complete, so a salvage
// cut short is done again, or finished, at the next open.
std::unique_ptr<PersistentStore> PersistentStore::Salvage(const fs::path& file, const std::string& why) {
  const std::vector<StoreEntry> recovered = store_salvage::ReadableEntries(file);
  const fs::path build = SalvageBuild(file);
  RemoveWithCompanions(build);
  bool built = false;
  if (OpenAttempt made = TryOpen(build); made.store) {
    made.store->Restore(recovered);
    built = made.store->unsaved_.empty() && !made.store->unsavedDeleteAll_;
    made.store.reset();  // closes it, folding its WAL in
  }
  if (!built) RemoveWithCompanions(build);

  std::error_code error;
  const fs::path aside = store_aside::MoveAside(file, error);
  if (error) return SessionOnly(file, fmt::format("{}, and moving it aside failed: {}", why, error.message()));
  if (built) fs::rename(build, file, error);

  OpenAttempt fresh = TryOpen(file);
  const bool persistent = fresh.store != nullptr;
  std::unique_ptr<PersistentStore> store = persistent ? std::move(fresh.store) : InMemory();
  // Built in place after all (no room beside it), or kept in memory: the entries still count.
  if (!built || !persistent) store->Restore(recovered);
  Log::Warningf("store: moved \"{}\" to \"{}\" because it is not a usable store ({}); starting a fresh store{}",
                file.string(), aside.string(), why, CarriedOver(recovered.size()));
  if (!persistent)
    Log::Warningf("store: can't use \"{}\" ({}); settings are kept for this session only", file.string(), fresh.reason);
  return store;
}

}  // namespace engine
