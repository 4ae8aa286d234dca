/*
 * Gives the store tests a temporary folder of their own and helpers for looking at what lies in
 * it. SetUp makes the folder and quiets the log, a test then works on StoreFile() and the files
 * beside it, and TearDown deletes the folder and lets the log speak again. CaseName stands apart
 * from the fixture and serves parameterised suites.
 */
#pragma once
// A fresh folder per test, and whole-file reads and writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace store_test {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names in the folder that start with prefix, sorted.
inline std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; an empty prefix lets every name through.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Names parameterised cases after the name field of their table row.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    // mkdtemp writes the chosen name over the six X's, so it needs this writable string, which
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so the log is turned
    // back on either way.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    engine::Log::SetQuiet(false);
  }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path StoreFile() const { return folder_ / "prefs.db"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace store_test
