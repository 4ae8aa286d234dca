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

// The file opened, checked and set up for durable writes, or why it can't be.
std::optional<SqliteDatabase> OpenStoreFile(const std::filesystem::path& file, OpenProblem& problem,
                                            std::string& reason) {
  SqliteDatabase db = SqliteDatabase::Open(file);
  // Until the file passes the checks, closing must not fold a leftover WAL into it or delete that
  // WAL: both belong with the original bytes if the file is moved aside.
  db.SetCheckpointOnClose(false);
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

std::optional<std::string> CreateFolderFor(const std::filesystem::path& file) {
  if (!file.has_parent_path()) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!error) return std::nullopt;
  return fmt::format("can't create its folder: {}", error.message());
}

std::unique_ptr<PersistentStore> SessionOnly(const std::filesystem::path& file, std::string_view why) {
  Log::Warningf("store: can't use \"{}\" ({}); settings are kept for this session only", file.string(), why);
  return PersistentStore::InMemory();
}

}  // namespace

PersistentStore::OpenAttempt PersistentStore::TryOpen(const std::filesystem::path& file) {
  OpenAttempt attempt;
  try {
    if (auto db = OpenStoreFile(file, attempt.problem, attempt.reason)) attempt.store = Create(std::move(*db), true);
  } catch (const SqliteError& error) {
    attempt.problem = store_schema::IsDamage(error) ? OpenProblem::Unusable : OpenProblem::Unwritable;
    attempt.reason = error.what();
  }
  return attempt;
}

std::unique_ptr<PersistentStore> PersistentStore::Open(const std::filesystem::path& file) {
  if (auto why = CreateFolderFor(file)) return SessionOnly(file, *why);
  OpenAttempt first = TryOpen(file);
  if (first.store) return std::move(first.store);
  if (first.problem == OpenProblem::Unwritable) return SessionOnly(file, first.reason);

  std::error_code error;
  const std::filesystem::path aside = store_aside::MoveAside(file, error);
  if (error) return SessionOnly(file, fmt::format("{}, and moving it aside failed: {}", first.reason, error.message()));

  OpenAttempt fresh = TryOpen(file);
  const bool persistent = fresh.store != nullptr;
  std::unique_ptr<PersistentStore> store = persistent ? std::move(fresh.store) : InMemory();
  // Whatever still reads cleanly is carried over: a damaged page should not cost every setting.
  const std::vector<StoreEntry> recovered = store_salvage::ReadableEntries(aside);
  for (const StoreEntry& entry : recovered) store->Restore(entry);
  const std::size_t n = recovered.size();
  const std::string carried =
      n == 0 ? std::string() : fmt::format(", carrying over the {} {} that still read", n, n == 1 ? "entry" : "entries");
  Log::Warningf("store: moved \"{}\" to \"{}\" because it is not a usable store ({}); starting a fresh store{}",
                file.string(), aside.string(), first.reason, carried);
  if (!persistent) Log::Warningf("store: can't use \"{}\" ({}); settings are kept for this session only", file.string(), fresh.reason);
  return store;
}

}  // namespace engine
