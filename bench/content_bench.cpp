// What checking the content costs the start-up: the whole start-up check
// (level lists, face catalogue, every family level proved fair, islands,
// drawing sizes) beside the level lists alone, which is all start-up read
// before.
#include <benchmark/benchmark.h>

#include "app/content_checks.h"
#include "engine/core/log.h"
#include "faces/family/family_registration.h"
#include "game/flow/test_level.h"

namespace {

void RegisterLevelTypes() {
  static const bool done = [] {
    test_level::Register();
    faces::RegisterFamilyLevels();
    return true;
  }();
  (void)done;
}

void BM_StartUpLevelListsOnly(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  RegisterLevelTypes();
  for (auto _ : state) benchmark::DoNotOptimize(LevelCatalogue::Load(PARENTS_CONTENT_DIR));
}
BENCHMARK(BM_StartUpLevelListsOnly)->Unit(benchmark::kMillisecond);

void BM_StartUpContentCheck(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  RegisterLevelTypes();
  for (auto _ : state) {
    const parents::GameDataCheck check = parents::CheckGameData(PARENTS_CONTENT_DIR, parents::CheckScope::StartUp);
    if (!check.ok(false)) state.SkipWithError(check.problems.front().line.c_str());
  }
}
BENCHMARK(BM_StartUpContentCheck)->Unit(benchmark::kMillisecond);

}  // namespace
