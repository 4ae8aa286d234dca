// Broken content is refused before play: `--check-content` names the file and
// field, and the game's start refuses it in one line with exit code 1. A
// broken optional file (tiers, remote config) is reported by the check while
// the game starts on its defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/app.h"
#include "app/content_setup.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

using Damage = std::function<std::string(std::string)>;

// Swaps the first occurrence only. A missing text throws, so a case whose target has gone from the
// shipped file fails in SetUp instead of testing an undamaged copy.
Damage Replace(std::string from, std::string to) {
  return [from, to](std::string text) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("the shipped file no longer holds " + from);
    return text.replace(at, from.size(), to);
  };
}

// Ignores the shipped text and puts this one in its place, even when it is cut short or not valid
// JSON.
Damage Whole(std::string text) {
  return [text](std::string) { return text; };
}

// Edits the parsed tree, for damage that depends on what the file holds. It can only write numbers
// a double can hold, so the 1e400 cases (a double ends near 1.8e308) put their text in with
// Replace or Whole.
Damage EditJson(std::function<void(Json&)> edit) {
  return [edit](std::string text) {
    Json json = Json::parse(text);
    edit(json);
    return json.dump(2);
  };
}

// The reference points into level, so callers edit the file's tree through it. A RESULT face
// counts only when its Final is true; the other tags match on the tag alone.
Json& FaceWithTag(Json& level, const std::string& tag) {
  for (Json& face : level["faces"])
    if (face["tag"] == tag && (tag != "RESULT" || face["Final"] == true)) return face;
  throw std::logic_error("no " + tag + " face");
}

// Another man of the first row takes the right father's face: two pairs now give the answer's child.
void TwinOfTheRightFather(Json& level) {
  // The answer names its father by id, so the first loop below looks up the person behind that id
  // and the second looks for a different man in row 0.
  const std::string father = FaceWithTag(level, "ANSWER")["Father"];
  Json person;
  for (const Json& face : level["faces"])
    if (face["id"] == father) person = face["person"];
  for (Json& face : level["faces"])
    if (face["tag"] == "PERSON" && face["layer"] == 0 && face["id"] != father && face["person"]["gender"] == "Male") {
      // Only the person is copied. The face keeps its own id and place, so the level still reads
      // as well formed and the fault lies in there being two right answers.
      face["person"] = person;
      return;
    }
  throw std::logic_error("no second man");
}

// Empties one slot of the expected child and leaves the parents alone, so the stored child no
// longer matches the one worked out from them.
void LoseAFeatureOfTheExpectedChild(Json& level) { FaceWithTag(level, "RESULT")["expected"]["slots"][6] = nullptr; }

// One way to break one file. The name becomes part of both the test's name and its temporary
// folder's, so it must be unique and hold only letters, digits or underscores.
struct BrokenFile {
  const char* name;
  const char* file;  // under the content folder
  Damage damage;
  const char* expected;  // the field and problem, after the file's name
  // True for a file the game can do without: the check still returns 1 for it, but the game must
  // start and exit with 0.
  bool optional = false;
};

// GoogleTest finds this by argument lookup, so it has to stay in BrokenFile's namespace; failures
// then show the file's path instead of the struct's raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.file; }

// Reads bytes as they are, with no line-end conversion. A file that can't be opened gives an empty
// text, on which Replace and EditJson throw.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets a fresh copy of the whole content folder with a single file damaged, so a
// complaint can only come from that damage and the shipped files stay as they are.
class BrokenContentFiles : public ::testing::TestWithParam<BrokenFile> {
 protected:
  void SetUp() override {
    // A folder of its own: the machine's temporary folder is shared with other runs.
    std::string pattern =
        (fs::temp_directory_path() / ("broken_content_" + std::string(GetParam().name) + "_XXXXXX")).string();
    // mkdtemp needs the six X's at the end and writes the name it made over them, so root_ is
    // taken from pattern only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::copy(PARENTS_CONTENT_DIR, root_ / "content", fs::copy_options::recursive);
    const fs::path file = root_ / "content" / GetParam().file;
    // The text is read and damaged in full before the next line opens the same file, because trunc
    // empties it at once. The unnamed stream there closes at the end of its statement, so the
    // damage is on disk before a test reads it.
    const std::string damaged = GetParam().damage(ReadText(file));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    options_.headless = true;
    // A broken optional file lets the game run, so the frame limit is what brings RunApp back in
    // those cases.
    options_.frames = 20;
    options_.contentDir = root_ / "content";
    // Saves go inside root_ too, so TearDown removes them and no run sees another's progress.
    options_.dataDir = root_ / "data";
  }
  void TearDown() override { fs::remove_all(root_); }

  // "<file>: <field>: <problem>", as the check and the start name it (the
  // art check names drawings from the content folder).
  bool NamesFileAndProblem(const std::string& text) const {
    // The expected text may stand anywhere after the file's first mention, not just right behind
    // it, so a case can give only the start of a message, such as "level: ".
    const std::size_t file = text.find(std::string(GetParam().file) + ": ");
    return file != std::string::npos && text.find(GetParam().expected, file) != std::string::npos;
  }

  fs::path root_;
  parents::Options options_;
};

TEST_P(BrokenContentFiles, TheCheckNamesTheFileAndField) {
  std::ostringstream report;
  EXPECT_EQ(parents::CheckAllContent(options_, report), 1) << report.str();
  EXPECT_TRUE(NamesFileAndProblem(report.str())) << report.str();
}

TEST_P(BrokenContentFiles, TheGameRefusesToStartInOneLineOrFallsBack) {
  // The capture has to exist before RunApp, or the refusal would be logged before anything
  // collects it.
  engine::LogCapture log;
  const int exitCode = parents::RunApp(options_);
  std::vector<std::string> errors;
  for (const std::string& line : log.Lines())
    if (line.find("content is broken") != std::string::npos) errors.push_back(line);
  if (GetParam().optional) {
    EXPECT_EQ(exitCode, 0);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return;
  }
  EXPECT_EQ(exitCode, 1);
  // ASSERT rather than EXPECT, since the next line reads errors[0]. A second matching line fails
  // as well: the refusal must be a single line.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(NamesFileAndProblem(errors[0])) << errors[0];
}

// BrokenFile keeps only the c_str() pointer, so this string must outlive the cases; at namespace
// scope it does.
const std::string kFamily1 = "levels/family/family_001.level.json";

// Each row gives a name, a file, the damage and the expected words, and runs through both tests
// above; a final true marks an optional file. Some figures follow from the damage: the cut-short
// catalogue is 15 bytes long, so its error is at byte 16, the first one missing.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenContentFiles,
    ::testing::Values(
        BrokenFile{"ListNumberTooLarge", "levels/control.json", Replace("\"family_001\"", "1e400"),
                   "MultiLevels[0][0]: the number 1e400 is too large"},
        BrokenFile{"ListOfOneRow", "levels/control.json", Whole(R"({"MultiLevels": [["family_001"]]})"),
                   "MultiLevels: must be a list of at least 2 rows"},
        BrokenFile{"RowLongerThanTheMarkers", "levels/half_breeds_1.json",
                   Whole(R"({"MultiLevels": [["family_001", "family_002", "family_003", "family_004", "family_005",
                                              "family_006"], ["family_007"]]})"),
                   "MultiLevels[0]: holds 6 sub-levels; the in-game screen shows at most 5"},
        BrokenFile{"ListMissingAType", "levels/control.json",
                   Whole(R"({"MultiLevels": [["family_001"], ["family_002"]]})"),
                   "MultiLevels: never plays the level type 'car' (templates/car_01.json)"},
        BrokenFile{"UnknownTemplate", "levels/half_breeds_2.json", Replace("\"family_001\"", "\"family_999\""),
                   "MultiLevels[0][0]: unknown template 'family_999'"},
        BrokenFile{"UnknownBuilder", "levels/templates/family_001.json", Replace("\"family\"", "\"families\""),
                   "builder: no level type is called 'families'"},
        BrokenFile{"TemplateNamesAMissingLevelFile", "levels/templates/family_002.json",
                   Replace("family_002.level.json", "family_902.level.json"), "level: "},
        BrokenFile{"CatalogueNumberTooLarge", "faces/catalogue.json",
                   Replace("\"PercentageGetMoustage\": 0.4", "\"PercentageGetMoustage\": 1e400"),
                   "MoustagesData.PercentageGetMoustage: the number 1e400 is too large"},
        BrokenFile{"CatalogueCutShort", "faces/catalogue.json", Whole("{\"HairsData\": {"),
                   "HairsData: not valid JSON (byte 16)"},
        BrokenFile{"GeneNeitherParent", "faces/genes.json", EditJson([](Json& g) { g["MenGenes"][0]["Genes"][0] = 2; }),
                   "MenGenes[0].Genes[0]: must be 0 (father) or 1 (mother)"},
        BrokenFile{"PaletteColourNotHex", "art/faces/palettes.json", Replace("\"#9fd8ff\"", "\"blue\""),
                   "skin.Blue.main: must be a colour \"#rrggbb\""},
        BrokenFile{"LevelDrawingNotInCatalogue", kFamily1.c_str(), Replace("\"mouth_f2.svg\"", "\"mouth_f99.svg\""),
                   "faces[0].person.slots[7]: the face catalogue has no 'mouth_f99.svg'"},
        BrokenFile{"LevelPositionTooLarge", kFamily1.c_str(), Replace("[1.85, 2.1]", "[1.85, 1e400]"),
                   "faces[0].position[1]: the number 1e400 is too large"},
        BrokenFile{"LevelRowOutOfRange", kFamily1.c_str(), Replace("\"layer\": 0", "\"layer\": 1000000000"),
                   "faces[0].layer: must be a row from 0 to 2"},
        BrokenFile{"LevelWithTwoRightPairs", kFamily1.c_str(), EditJson(TwinOfTheRightFather), "faces: not fair: "},
        BrokenFile{"LevelExpectsAnotherChild", kFamily1.c_str(), EditJson(LoseAFeatureOfTheExpectedChild),
                   "faces[3].expected: is not the child its Father and Mother make"},
        BrokenFile{"SortKindsTellNothingApart", "levels/templates/sort_glasses.json",
                   Replace("{\"accessory\": \"sunglasses\"}", "{\"accessory\": \"glasses\"}"),
                   "kinds[1]: looks the same as kinds[0]"},
        BrokenFile{"CrowdFaceNotInCatalogue", "levels/templates/find_family.json", Replace("\"cap\"", "\"monocle\""),
                   "sprites[3].accessory: the catalogue has no such part"},
        BrokenFile{"IslandPartForFree", "islands/islands.json", Replace("\"cost\": 150", "\"cost\": 0"),
                   "islands[0].parts[0].cost: must be at least 1 coin"},
        BrokenFile{"IslandPositionTooLarge", "islands/islands.json", Replace("[330, 470]", "[330, 1e400]"),
                   "islands[0].parts[0].position[1]: the number 1e400 is too large"},
        BrokenFile{"DrawingDeclaredHuge", "art/ui/coin.svg",
                   [](std::string svg) {
                     // [^>]*? keeps the match inside the opening svg tag and \s keeps it off names
                     // such as stroke-width. $1 puts back the attributes before width. Without a
                     // match the drawing stays unchanged and nothing throws, so the tests
                     // themselves would then fail.
                     return std::regex_replace(svg, std::regex(R"(<svg([^>]*?)\swidth="[^"]*")"),
                                               "<svg$1 width=\"99999\"", std::regex_constants::format_first_only);
                   },
                   "declares a size of 99999 x "},
        BrokenFile{"TiersNumberTooLarge", "emoji/tiers.json",
                   Replace("\"frameSeconds\": 0.6", "\"frameSeconds\": 1e400"),
                   "tiers[0].frameSeconds: the number 1e400 is too large", true},
        BrokenFile{"RemoteConfigNumberTooLarge", "remote_config.json", Whole(R"({"HalfBreedsABTest": 1e400})"),
                   "HalfBreedsABTest: the number 1e400 is too large", true}),
    [](const ::testing::TestParamInfo<BrokenFile>& param) { return std::string(param.param.name); });

}  // namespace
