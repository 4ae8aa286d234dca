// The store's write and read costs, beside an empty loop measured in the same run.
// Compare medians: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/store/persistent_store.h"

namespace {

// A store file in a fresh folder under the temp directory, removed afterwards.
class BenchStoreFile {
 public:
  BenchStoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
  }
  ~BenchStoreFile() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  BenchStoreFile(const BenchStoreFile&) = delete;
  BenchStoreFile& operator=(const BenchStoreFile&) = delete;

  bool Ok() const { return !folder_.empty(); }
  std::filesystem::path File() const { return folder_ / "prefs.db"; }

 private:
  std::filesystem::path folder_;
};

void BM_StoreBaselineEmpty(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_StoreBaselineEmpty);

// One committed write to a file on disk. The value changes every time: the store skips a Set
// that repeats the stored value, which would measure nothing.
void BM_StoreSetInt(benchmark::State& state) {
  BenchStoreFile file;
  auto store = file.Ok() ? engine::PersistentStore::Open(file.File()) : nullptr;
  if (!store || !store->IsPersistent()) {
    state.SkipWithError("no store file in the temp directory");
    return;
  }
  for (int i = 0; i < 100; ++i) store->SetInt("other." + std::to_string(i), i);
  int value = 0;
  for (auto _ : state) store->SetInt("level", ++value);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreGetIntCached(benchmark::State& state) {
  auto store = engine::PersistentStore::InMemory();
  for (int i = 0; i < 100; ++i) store->SetInt("other." + std::to_string(i), i);
  store->SetInt("level", 7);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("level"));
}
BENCHMARK(BM_StoreGetIntCached);

}  // namespace
