// Design event identifiers: the backend's rules, checked before anything is stored.
#include <gtest/gtest.h>

#include <string>

#include "platform/analytics_event_id.h"

namespace {

// Feeds identifiers to FindEventIdProblem, which returns nothing for a valid one and otherwise a
// text giving the reason. One parameterized test serves both tables below: a null problem expects
// acceptance, anything else must occur somewhere inside the returned reason.
struct IdCase {
  std::string id;
  const char* problem;  // nullptr: valid; otherwise a fragment of the reason
};

class EventIdTest : public testing::TestWithParam<IdCase> {};

TEST_P(EventIdTest, AcceptsOnlyWellFormedIdentifiers) {
  const IdCase& c = GetParam();
  const auto problem = platform::FindEventIdProblem(c.id);
  if (!c.problem) {
    EXPECT_FALSE(problem) << *problem;
  } else {
    ASSERT_TRUE(problem) << "accepted \"" << c.id << "\"";
    EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
  }
}

// The longest part allowed: 64 characters pass and 65 fail. The limit is per part, so two such
// parts joined by a colon, 129 characters, still pass.
const std::string k64(64, 'a');

INSTANTIATE_TEST_SUITE_P(Good, EventIdTest,
                         testing::Values(IdCase{"level", nullptr}, IdCase{"level:complete:12", nullptr},
                                         IdCase{"a:b:c:d:e", nullptr}, IdCase{"Shop:Buy Item:coins (x10)!", nullptr},
                                         IdCase{"what?:-_.()!?", nullptr}, IdCase{k64, nullptr},
                                         IdCase{k64 + ":" + k64, nullptr}, IdCase{" ", nullptr},
                                         IdCase{"0:1:2", nullptr}));

// The last case gives its length of 5 because a string built from the literal alone would end at
// the NUL. For the two-byte é, the first offending byte, 0xc3, is the one named.
INSTANTIATE_TEST_SUITE_P(
    Bad, EventIdTest,
    testing::Values(IdCase{"", "part 1 is empty"}, IdCase{":", "part 1 is empty"}, IdCase{"level:", "part 2 is empty"},
                    IdCase{"level::complete", "part 2 is empty"}, IdCase{"a:b:c:d:e:f", "more than 5 parts"},
                    IdCase{k64 + "a", "part 1 is 65 characters"},
                    IdCase{"level:" + k64 + "b", "part 2 is 65 characters"}, IdCase{"level/complete", "'/'"},
                    IdCase{"level,3", "','"}, IdCase{"score=3", "'='"}, IdCase{"tab\there", "byte 0x09"},
                    IdCase{"caf\xc3\xa9", "byte 0xc3"}, IdCase{std::string("nul\0x", 5), "byte 0x00"}));

}  // namespace
