// The content check refuses art the rasteriser would draw wrongly or not at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/render/render_test_support.h"
#include "tools/content_check/content_check.h"
#include "tools/content_check/svg_rules.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary content folder holding one good drawing, so a reported problem
// comes from what the test itself adds. The test's name is part of the folder name, which keeps
// tests of this fixture apart.
struct ContentCheckTest : ::testing::Test {
  ContentCheckTest() {
    root = fs::temp_directory_path() /
           ("content_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, since copy_file fails if the target already
    // exists.
    fs::remove_all(root);
    fs::create_directories(root / "art" / "ui");
    fs::copy_file(render_test::DataPath("square.svg"), root / "art" / "ui" / "square.svg");
  }
  ~ContentCheckTest() override { fs::remove_all(root); }
  // Makes the parent folders first, because an ofstream does not create them and would fail
  // silently.
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  int Check(const std::vector<std::string>& refs = {}) {
    // Starts from an empty report, so a search finds only the latest run's messages. The result is
    // 0 when the content passes.
    report.str("");
    return CheckContent(root, report, refs);
  }
  fs::path root;
  std::ostringstream report;
};

TEST_F(ContentCheckTest, GoodArtPasses) {
  EXPECT_EQ(Check({"art/ui/square.svg"}), 0) << report.str();
  // The count matters as much as the zero: a check that found no files would also report no
  // problems.
  EXPECT_NE(report.str().find("1 drawings, 0 problems"), std::string::npos) << report.str();
}

TEST_F(ContentCheckTest, BrokenDrawingFailsAndNamesTheFile) {
  fs::copy_file(render_test::DataPath("broken.svg"), root / "art" / "ui" / "cut_short.svg");
  EXPECT_NE(Check(), 0);
  EXPECT_NE(report.str().find("art/ui/cut_short.svg: is malformed"), std::string::npos) << report.str();
  // The escape ends at P, which is not a hex digit, so the file opens with byte 0x89 like a real
  // PNG.
  Write("art/ui/garbage.svg", "\x89PNG not a drawing at all");
  EXPECT_NE(Check(), 0);
  // The cut-short drawing is still in the folder and fails the check by itself, so it is the name
  // in the report that shows this file was caught too.
  EXPECT_NE(report.str().find("art/ui/garbage.svg"), std::string::npos) << report.str();
}

TEST_F(ContentCheckTest, RejectsTextInADrawing) {
  fs::create_directories(root / "art" / "faces");
  fs::copy_file(render_test::DataPath("with_text.svg"), root / "art" / "faces" / "label.svg");
  EXPECT_NE(Check(), 0);
  EXPECT_NE(report.str().find("art/faces/label.svg: uses <text>"), std::string::npos) << report.str();
}

TEST_F(ContentCheckTest, MissingReferencedSpriteFails) {
  // The first reference exists and the second does not; a missing file is found through the list
  // of references, as no walk of the folder could meet it.
  EXPECT_NE(Check({"art/ui/square.svg", "art/ui/gone.svg"}), 0);
  EXPECT_NE(report.str().find("art/ui/gone.svg: referenced by content but missing"), std::string::npos) << report.str();
}

TEST(SvgRules, FlagsWhatTheRasteriserIgnores) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)";
  struct Case {
    std::string body;
    const char* expected;  // a fragment of the one problem, or "" for none
  };
  // Gradient positions pass as percentages, or as plain numbers with userSpaceOnUse; a bare
  // fraction such as 0.5 without it is a problem. A drawing that both defines and uses a clip path
  // still gives one problem, not two.
  const Case cases[] = {
      {R"svg(<rect width="8" height="8" fill="#ff00ff"/>)svg", ""},
      {R"svg(<!-- a <text> in a comment is fine --><rect width="8" height="8"/>)svg", ""},
      {R"svg(<defs><clipPath id="c"><rect width="4" height="4"/></clipPath></defs><rect clip-path="url(#c)" width="8" height="8"/>)svg",
       "clip-path"},
      {R"svg(<rect filter="url(#blur)" width="8" height="8"/>)svg", "filter"},
      {R"svg(<defs><rect id="r" width="4" height="4"/></defs><use href="#r"/>)svg", "<use>"},
      {R"svg(<rect mask="url(#m)" width="8" height="8"/>)svg", "mask"},
      {R"svg(<linearGradient id="g" x1="0" y1="0.5" x2="1" y2="0.5"><stop offset="0"/></linearGradient>)svg",
       "gradient 'g' gives x1"},
      {R"svg(<linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0"/></linearGradient>)svg", ""},
      {R"svg(<radialGradient id="r" cx="4" cy="4" r="4" gradientUnits="userSpaceOnUse"><stop offset="0"/></radialGradient>)svg",
       ""},
      {R"svg(<radialGradient id="r" cx="50%" cy="50%" r="0.5"><stop offset="0"/></radialGradient>)svg",
       "gradient 'r' gives r"},
  };
  for (const Case& c : cases) {
    const auto problems = content_check::FindSvgProblems(head + c.body + "</svg>");
    // Needs its own branch, because searching for an empty fragment succeeds in any text.
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(problems.empty()) << c.body << " -> " << (problems.empty() ? "" : problems[0]);
    } else {
      // Stops the test here if the count is wrong, so problems[0] below is never read from an
      // empty list.
      ASSERT_EQ(problems.size(), 1u) << c.body;
      EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.body << " -> " << problems[0];
    }
  }
}

// The game's own art must pass, or it would look wrong on screen.
TEST(ContentCheckOnGameArt, EveryShippedDrawingPasses) {
  std::ostringstream report;
  EXPECT_EQ(CheckContent(fs::path(PARENTS_CONTENT_DIR), report), 0) << report.str();
}

}  // namespace

TEST_F(ContentCheckTest, MazeMapsMustReadAndLeadToTheGoal) {
  // S is the start, G the goal and # a wall; one swipe right from S runs through the open tile to
  // G.
  Write("levels/maze/good.txt", "#####\n#S.G#\n#####\n");
  EXPECT_EQ(Check(), 0) << report.str();
  Write("levels/maze/ragged.txt", "#####\n#S.G\n#####\n");
  // A wall stands between S and G, so the map reads well but cannot be finished.
  Write("levels/maze/walled.txt", "#####\n#S#G#\n#####\n");
  // Both bad maps are checked in one run, so the first problem must not end the check.
  EXPECT_NE(Check(), 0);
  EXPECT_NE(report.str().find("ragged.txt: line 2: has 4 tiles"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("levels/maze/walled.txt: no swipes lead from the start to a goal"), std::string::npos)
      << report.str();
}
