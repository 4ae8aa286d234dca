#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"

int main(int argc, char** argv) {
  // Before anything starts SDL, so every SDL allocation goes through the count.
  bench::CountSdlAllocations();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
