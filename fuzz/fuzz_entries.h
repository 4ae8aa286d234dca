#pragma once
// One entry point per loader, fed arbitrary bytes: the libFuzzer targets
// (scripts/fuzz, built with clang) and the regression test that replays the
// kept inputs under the normal build call the same functions. An entry may
// refuse its input only with the loader's own error (engine::ContentError
// for content); anything else escaping, or a crash, is a fault to fix.
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = void (*)(std::string_view input);

struct Target {
  const char* name;  // also the folder of its inputs: fuzz/corpus/<name>, fuzz/regressions/<name>
  Entry entry;
};

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

}  // namespace fuzz
