#pragma once
// Heap allocations made by the process so far (the benchmarks run on one
// thread): a steady frame should add none.
#include <cstddef>

std::size_t AllocationsSoFar();
