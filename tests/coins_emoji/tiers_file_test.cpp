/*
 * Checks the emoji tiers from the file on disk up to the manager that serves them. The shipped
 * file is loaded and its emoji are rendered to prove that the font has them, while short JSON
 * texts go straight to the parser to pin down its error messages and the values it keeps. The last
 * tests put a bad file, or none, in a temporary content folder and start the manager on it. A
 * failed load yields an error text and no tiers, and the manager then falls back to a single tier.
 */
#include "ui/emoji/tiers_file.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/text/text_renderer.h"
#include "game/art/game_art.h"
#include "tools/content_check/svg_rules.h"
#include "ui/emoji/emoji_progression_manager.h"

namespace {

const std::filesystem::path kContent = PARENTS_CONTENT_DIR;

// Pixels that are strongly coloured: emoji are, outlined text and missing-glyph boxes are not.
int Colourful(const engine::TextImage& image) {
  const auto& px = image.texture->pixels();
  int n = 0;
  // Pixels are four bytes each, colour first and alpha last. An opaque (255, 200, 40) has a spread
  // of 215 and counts; a grey (128, 128, 128) has a spread of 0 and does not.
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    const int hi = std::max({px[i], px[i + 1], px[i + 2]}), lo = std::min({px[i], px[i + 1], px[i + 2]});
    n += px[i + 3] > 200 && hi - lo > 80;
  }
  return n;
}

// Every emoji the meter shows, pictures and titles, must come from the colour
// emoji font: one it lacks draws as a grey box.
void ExpectColourEmoji(engine::TextRenderer& text, const std::string& emoji) {
  engine::TextStyle style;
  style.size = 60;
  const auto picture = text.Render(emoji, style);
  // A fatal assertion here leaves only this helper, so the calling test goes on to its next emoji.
  ASSERT_TRUE(picture && picture->texture) << emoji;
  EXPECT_GT(Colourful(*picture), 60) << "not in the emoji font: " << emoji;
}

TEST(ShippedTiers, AtLeastTwelveTiersGetSteadilyHarderAndEveryPictureIsARealEmoji) {
  const emoji::TiersLoad load = emoji::LoadTiersFile(kContent / emoji::kTiersFile);
  ASSERT_TRUE(load.ok()) << load.error;
  // A copy, so that the fallback tier added below gets the picture and title checks without
  // joining the count or the difficulty order of the shipped tiers.
  GifProgressionDatas all = load.tiers;
  EXPECT_GE(all.Count(), 12);
  all.GifsProgressionData.push_back(emoji::FallbackTiers().GetData(0));
  engine::TextRenderer text;
  ASSERT_TRUE(text.Available());
  // Starting at 1 means that the first shipped tier must need at least one level. Equal neighbours
  // pass: 2, 2, 3 is fine, 3, 2 is not.
  int previousLevels = 1;
  for (int i = 0; i < load.tiers.Count(); ++i) {
    const GifProgressionData& tier = load.tiers.GetData(i);
    EXPECT_GE(tier.LevelsNeededToComplete, previousLevels) << tier.Title;
    previousLevels = tier.LevelsNeededToComplete;
  }
  for (const GifProgressionData& tier : all.GifsProgressionData) {
    SCOPED_TRACE(tier.Title);
    // The size is in bytes, not characters, and an emoji takes several: ten letters, a space and a
    // four-byte emoji make 15.
    EXPECT_LE(tier.Title.size(), 24u) << "keep titles short enough for one line";
    for (const std::string& frame : tier.GifSprite.frames) ExpectColourEmoji(text, frame);
    // The last space separates the emoji from the words. Without one there is nothing to cut off,
    // so the test stops here.
    const std::size_t space = tier.Title.rfind(' ');
    ASSERT_NE(space, std::string::npos);
    ExpectColourEmoji(text, tier.Title.substr(space + 1));  // each title ends on its emoji
  }
}

TEST(ShippedTiers, TheMetersDrawingsKeepToWhatTheRasteriserDraws) {
  engine::SpriteLibrary library(kContent);
  for (const char* file : {"emoji/shine.svg", "emoji/emoji_frame.svg"}) {
    std::ifstream in(kContent / file);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content_check::FindSvgProblems(svg), std::vector<std::string>{}) << file;
    EXPECT_NO_THROW(library.Ui(file)) << file;
  }
}

// One malformed text and the error it must produce. The name becomes part of the test's name, so
// it may hold only letters and digits.
struct BadFile {
  const char* name;
  const char* json;
  const char* field;  // what the message must name after the file name
};

class MalformedTiers : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedTiers, TheWholeFileIsRefusedWithItsNameAndTheField) {
  const emoji::TiersLoad load = emoji::ParseTiers(GetParam().json, "content/emoji/tiers.json");
  EXPECT_FALSE(load.ok());
  // Good tiers ahead of the bad one are dropped too, as in the TierNotAnObject row, where the
  // first tier is valid.
  EXPECT_EQ(load.tiers.Count(), 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(load.error.rfind("content/emoji/tiers.json: ", 0), 0u) << load.error;
  // A substring is enough, so a row may give just the field path or the whole message.
  EXPECT_NE(load.error.find(GetParam().field), std::string::npos) << load.error;
}

// A macro rather than a constant, because the rows paste it between neighbouring string literals,
// which the compiler joins.
#define GOOD_TIER R"({"title": "Baby Steps", "emoji": "x", "levelsNeededToComplete": 2})"

// The rows go from the whole file inwards to single fields. In NotJson the text is 11 bytes long,
// so the parser fails at byte 12, just past its end. TooManyFrames has nine frames, one over the
// limit of eight, and NegativeLevels spells out the accepted range, 0 to 10000.
INSTANTIATE_TEST_SUITE_P(
    Tiers, MalformedTiers,
    ::testing::Values(
        BadFile{"NotJson", R"({"tiers": [)", "tiers[0]: not valid JSON (byte 12)"},
        BadFile{"TopLevelList", R"([)" GOOD_TIER R"(])", "(file): must be an object"},
        BadFile{"NoTiers", R"({"levels": []})", "tiers: is missing"},
        BadFile{"EmptyTiers", R"({"tiers": []})", "tiers: must be a non-empty list"},
        BadFile{"TierNotAnObject", R"({"tiers": [)" GOOD_TIER R"(, 3]})", "tiers[1]: must be an object"},
        BadFile{"NoTitle", R"({"tiers": [)" GOOD_TIER R"(, {"emoji": "x", "levelsNeededToComplete": 2}]})",
                "tiers[1].title: is missing"},
        BadFile{"EmptyTitle", R"({"tiers": [{"title": "", "emoji": "x", "levelsNeededToComplete": 2}]})",
                "tiers[0].title"},
        BadFile{"NoEmoji", R"({"tiers": [{"title": "A", "levelsNeededToComplete": 2}]})", "tiers[0].emoji: is missing"},
        BadFile{"NoFrames", R"({"tiers": [{"title": "A", "emoji": [], "levelsNeededToComplete": 2}]})",
                "tiers[0].emoji: needs at least one frame"},
        BadFile{"FrameNotText", R"({"tiers": [{"title": "A", "emoji": ["x", 4], "levelsNeededToComplete": 2}]})",
                "tiers[0].emoji"},
        BadFile{"EmptyFrame", R"({"tiers": [{"title": "A", "emoji": [""], "levelsNeededToComplete": 2}]})",
                "tiers[0].emoji: has an empty frame"},
        BadFile{
            "TooManyFrames",
            R"({"tiers": [{"title": "A", "emoji": ["1","2","3","4","5","6","7","8","9"], "levelsNeededToComplete": 2}]})",
            "tiers[0].emoji: has more than 8 frames"},
        BadFile{"NoLevels", R"({"tiers": [{"title": "A", "emoji": "x"}]})",
                "tiers[0].levelsNeededToComplete: is missing"},
        BadFile{"NegativeLevels", R"({"tiers": [{"title": "A", "emoji": "x", "levelsNeededToComplete": -2}]})",
                "tiers[0].levelsNeededToComplete: must be a whole number from 0 to 10000 (got -2)"},
        BadFile{"LevelsAsText", R"({"tiers": [{"title": "A", "emoji": "x", "levelsNeededToComplete": "3"}]})",
                "tiers[0].levelsNeededToComplete"},
        BadFile{"FractionalLevels", R"({"tiers": [{"title": "A", "emoji": "x", "levelsNeededToComplete": 2.5}]})",
                "tiers[0].levelsNeededToComplete"},
        BadFile{"ZeroFrameTime",
                R"({"tiers": [{"title": "A", "emoji": "x", "frameSeconds": 0, "levelsNeededToComplete": 2}]})",
                "tiers[0].frameSeconds"}),
    [](const ::testing::TestParamInfo<BadFile>& row) { return std::string(row.param.name); });

// Covers both forms of the emoji field, a single text and a list, and the lowest accepted level
// count, 0. With two tiers the valid indexes are 0 and 1, so 2 and -1 must throw.
TEST(Tiers, AGoodFileKeepsOrderFramesAndFrameTimes) {
  const emoji::TiersLoad load = emoji::ParseTiers(
      R"({"tiers": [{"title": "A", "emoji": "x", "levelsNeededToComplete": 0},
                    {"title": "B", "emoji": ["y", "z"], "frameSeconds": 0.25, "levelsNeededToComplete": 4}]})",
      "tiers.json");
  ASSERT_TRUE(load.ok()) << load.error;
  ASSERT_EQ(load.tiers.Count(), 2);
  EXPECT_EQ(load.tiers.GetData(0).Title, "A");
  EXPECT_EQ(load.tiers.GetData(0).LevelsNeededToComplete, 0);
  EXPECT_EQ(load.tiers.GetData(1).GifSprite.frames, (std::vector<std::string>{"y", "z"}));
  EXPECT_FLOAT_EQ(load.tiers.GetData(1).GifSprite.frameSeconds, 0.25f);
  EXPECT_THROW(load.tiers.GetData(2), std::out_of_range);
  EXPECT_THROW(load.tiers.GetData(-1), std::out_of_range);
}

// The game with a broken or missing tiers file: the log names the file and
// the field, and the meter carries on with one plain tier.
struct BrokenContent : ::testing::Test {
  BrokenContent() {
    engine::Log::SetQuiet(true);
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable string; the
    // finished path is read back from the same variable.
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-tiers-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temp folder";
    folder = pattern;
    // Opening an output stream does not create folders, so the one for the tiers file has to exist
    // before Write runs.
    std::filesystem::create_directories(folder / "emoji");
    content = engine::SpriteLibrary(folder);
  }
  ~BrokenContent() override {
    art::Install(nullptr);
    std::filesystem::remove_all(folder);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // manager starts.
  void Write(const std::string& json) { std::ofstream(folder / emoji::kTiersFile) << json; }
  EmojiProgressionManager* StartManager() {
    // The art must be installed before the component is added, because the manager finds the
    // content folder through it while it is being set up.
    art::Install(&content);
    return world.CreateObject("Meter")->AddComponent<EmojiProgressionManager>();
  }
  std::filesystem::path folder;
  engine::SpriteLibrary content{"."};  // reads nothing; it only names the content folder
  engine::World world;
};

TEST_F(BrokenContent, AMalformedFileIsLoggedAndOnePlainTierStandsIn) {
  Write(R"({"tiers": [{"title": "A", "emoji": "x", "levelsNeededToComplete": -1}]})");
  // Capturing has to begin before the manager starts, since the load error is logged during that
  // start.
  engine::LogCapture log;
  EmojiProgressionManager* manager = StartManager();
  EXPECT_TRUE(log.Contains((folder / emoji::kTiersFile).string() + ": tiers[0].levelsNeededToComplete"));
  EXPECT_EQ(manager->TierCount(), 1);
  EXPECT_NO_THROW(manager->GetCurrentData());
}

TEST_F(BrokenContent, AMissingFileIsLoggedAndOnePlainTierStandsIn) {
  // Nothing is written first, so the folder exists but the tiers file does not. The message then
  // has "(file)" in the place of a field name.
  engine::LogCapture log;
  EmojiProgressionManager* manager = StartManager();
  EXPECT_TRUE(log.Contains((folder / emoji::kTiersFile).string() + ": (file): cannot be read"));
  EXPECT_EQ(manager->TierCount(), 1);
}

}  // namespace
