#include "engine/store/store_salvage.h"

#include <fmt/format.h>
#include <unistd.h>

#include <iterator>
#include <string>

#include "engine/store/store_schema.h"

namespace engine::store_salvage {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

void RemoveScratch(const std::filesystem::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-journal", "-shm"})
    std::filesystem::remove(WithSuffix(path, suffix), ignored);
}

// A scratch copy of the file and its journals, so that reading it (which
// replays a journal and leaves -shm files) never touches the set-aside bytes.
// It sits beside the file, where the next open clears what a kill left
// behind; in the temporary folder when the file's folder takes no writes.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::filesystem::path& file) {
    static int made = 0;  // the store is used from one thread
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    for (const std::filesystem::path& candidate :
         {ScratchPath(file),
          error ? std::filesystem::path() : temp / fmt::format("parents-salvage-{}-{}", ::getpid(), ++made)}) {
      if (candidate.empty()) continue;
      RemoveScratch(candidate);
      std::error_code failed;
      if (std::filesystem::copy_file(file, candidate, std::filesystem::copy_options::overwrite_existing, failed)) {
        path_ = candidate;
        break;
      }
      RemoveScratch(candidate);
    }
    if (path_.empty()) return;
    for (const char* journal : {"-wal", "-journal"}) {
      std::error_code ignored;
      if (std::filesystem::exists(WithSuffix(file, journal), ignored))
        std::filesystem::copy_file(WithSuffix(file, journal), WithSuffix(path_, journal),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
  ~ScratchCopy() {
    if (!path_.empty()) RemoveScratch(path_);
  }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

namespace {

// Reads rows in one direction until the end or the first damaged page. `stopAt`: a key already
// read from the other side (the scan going down stops there).
void ReadRows(SqliteDatabase& db, bool descending, const std::string* stopAt, std::vector<StoreEntry>& out) {
  try {
    Statement rows = db.Prepare(
        fmt::format("SELECT key, value FROM {} ORDER BY key {}", store_schema::kTable, descending ? "DESC" : "ASC"));
    while (rows.Step()) {
      if (rows.ColumnType(0) != SqliteType::Text) continue;
      std::string key = rows.ColumnText(0);
      if (stopAt && key <= *stopAt) return;
      if (auto value = store_schema::ReadValue(rows, 1)) out.push_back({std::move(key), std::move(*value)});
    }
  } catch (const SqliteError&) {
    // Damage past this row (or no store table at all): keep what was read.
  }
}

}  // namespace

std::filesystem::path ScratchPath(const std::filesystem::path& file) { return WithSuffix(file, ".salvage-read"); }

void RemoveLeftoverScratch(const std::filesystem::path& file) { RemoveScratch(ScratchPath(file)); }

std::vector<StoreEntry> ReadableEntries(const std::filesystem::path& file) {
  std::vector<StoreEntry> entries;
  const ScratchCopy copy(file);
  if (copy.path().empty()) return entries;
  try {
    SqliteDatabase db = SqliteDatabase::Open(copy.path());
    // A file cut short claims more pages than it has, and SQLite refuses to read it at all;
    // with a writable schema it reads the pages that are there. Only the scratch copy is open.
    db.Exec("PRAGMA writable_schema=ON");
    ReadRows(db, false, nullptr, entries);
    std::vector<StoreEntry> fromTheEnd;
    ReadRows(db, true, entries.empty() ? nullptr : &entries.back().key, fromTheEnd);
    entries.insert(entries.end(), std::make_move_iterator(fromTheEnd.rbegin()),
                   std::make_move_iterator(fromTheEnd.rend()));
  } catch (const SqliteError&) {
    // Not a database at all.
  }
  return entries;
}

}  // namespace engine::store_salvage
