#pragma once
// Counts heap allocations made through operator new in the benchmark binary,
// so a benchmark can report how many a steady frame makes.
#include <cstdint>

namespace bench_alloc {

std::uint64_t Count();

}  // namespace bench_alloc
