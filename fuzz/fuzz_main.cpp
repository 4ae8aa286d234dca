// One libFuzzer target: PARENTS_FUZZ_TARGET names its entry in fuzz_entries.cpp.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_entries.h"

// The # operator doesn't expand its operand, so this second step lets PARENTS_FUZZ_TARGET become
// its value before it is quoted.
#define PARENTS_STRINGIFY2(x) #x
#define PARENTS_STRINGIFY(x) PARENTS_STRINGIFY2(x)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Looked up on the first input only.
  static const fuzz::Target* target = fuzz::FindTarget(PARENTS_STRINGIFY(PARENTS_FUZZ_TARGET));
  if (!target) std::abort();
  target->entry(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
