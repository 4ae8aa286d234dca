// A fault in an authored JSON file names the field it sits in.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_error.h"
#include "engine/content/json_parse.h"

namespace {

// One text and what parsing it should give. The field and problem are only compared when parses is
// false.
struct JsonFault {
  const char* name;
  std::string text;
  bool parses;
  std::string field;    // "" for the file as a whole
  const char* problem;  // a fragment
};

class JsonFaults : public ::testing::TestWithParam<JsonFault> {};

TEST_P(JsonFaults, NameTheirField) {
  const JsonFault& c = GetParam();
  if (c.parses) {
    EXPECT_NO_THROW(engine::ParseJsonText(c.text, "f.json"));
    return;
  }
  try {
    engine::ParseJsonText(c.text, "f.json");
    // Reached only if nothing was thrown.
    FAIL() << "parsed";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), c.field) << e.what();
    // Looks for the fragment anywhere in the message, so the wording around it may change.
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// Builds the long field path for the nesting case: Repeat("[0]", 2) is "[0][0]".
std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}
// Nested(2) is "[[]]", valid JSON with nothing in it but depth.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// In CutShort the text ends after 11 bytes, so the fault is at byte 12, and with two elements read
// the path points at index 2. The two nesting cases sit on either side of the limit: the bracket
// that goes one too deep is inside kMaxJsonDepth outer lists, each at its first element, hence
// that many "[0]" in the path.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonFaults,
    ::testing::Values(JsonFault{"Good", R"({"a": [1, {"b": 2.5}], "c": "x"})", true, "", ""},
                      JsonFault{"HugeInObjectInArray", R"({"a": [1, {"b": 1e400}]})", false, "a[1].b",
                                "the number 1e400 is too large"},
                      JsonFault{"HugeNegative", R"([0, 0, -1e999])", false, "[2]", "too large"},
                      JsonFault{"HugeAfterAClosedList", R"({"rows": [[1], [2, 3], [1e400]]})", false, "rows[2][0]",
                                "too large"},
                      JsonFault{"CutShort", R"({"a": [1, 2)", false, "a[2]", "not valid JSON (byte 12)"},
                      JsonFault{"Empty", "", false, "", "(file): not valid JSON"},
                      JsonFault{"TrailingText", R"({"a": 1} x)", false, "", "(file): not valid JSON"},
                      JsonFault{"DeepestAllowed", Nested(engine::kMaxJsonDepth), true, "", ""},
                      JsonFault{"TooDeep", Nested(engine::kMaxJsonDepth + 1), false,
                                Repeat("[0]", engine::kMaxJsonDepth), "nests deeper than 64 levels"}),
    [](const ::testing::TestParamInfo<JsonFault>& param) { return std::string(param.param.name); });

}  // namespace
