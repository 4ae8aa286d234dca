#include "engine/store/store_salvage.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/store/store_schema.h"

namespace engine::store_salvage {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// A scratch copy of the file and its journals, so that reading it (which
// replays a journal and leaves -shm files) never touches the set-aside bytes.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return;
    static int made = 0;  // the store is used from one thread
    path_ = folder / fmt::format("parents-salvage-{}-{}", ::getpid(), ++made);
    std::filesystem::copy_file(file, path_, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      path_.clear();
      return;
    }
    for (const char* journal : {"-wal", "-journal"}) {
      std::error_code ignored;
      if (std::filesystem::exists(WithSuffix(file, journal), ignored))
        std::filesystem::copy_file(WithSuffix(file, journal), WithSuffix(path_, journal),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
  ~ScratchCopy() {
    if (path_.empty()) return;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) std::filesystem::remove(WithSuffix(path_, suffix), ignored);
  }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::vector<StoreEntry> ReadableEntries(const std::filesystem::path& file) {
  std::vector<StoreEntry> entries;
  const ScratchCopy copy(file);
  if (copy.path().empty()) return entries;
  try {
    SqliteDatabase db = SqliteDatabase::Open(copy.path());
    Statement rows = db.Prepare(fmt::format("SELECT key, value FROM {}", store_schema::kTable));
    while (rows.Step()) {
      if (rows.ColumnType(0) != SqliteType::Text) continue;
      if (auto value = store_schema::ReadValue(rows, 1)) entries.push_back({rows.ColumnText(0), std::move(*value)});
    }
  } catch (const SqliteError&) {
    // Damage past this row (or no store table at all): keep what was read.
  }
  return entries;
}

}  // namespace engine::store_salvage
