// The islands file: the shipped islands, and broken entries that are left out
// with an error naming the file and the field, never taking the scene down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "meta/island/island.h"
#include "meta/island/island_catalogue.h"
#include "meta/island/main_meta_controller.h"
#include "tests/island/island_test_support.h"

namespace {

namespace fs = std::filesystem;
using island::IslandCatalogue;
using island::LoadIslandCatalogue;

// Runs the islands loader on the shipped file and on small generated ones, checking both what it
// returns and what it puts in its list of errors. Broken files are nested as JSON text, a Part
// inside an Island inside a File, and TempFile puts them on disk because the loader takes a path.
// A bad entry must cost only its own island, so the cases check the number kept as well as the
// message. Two further tests build a scene from a catalogue, one empty and one with a drawing that
// does not exist.
const fs::path kContent = PARENTS_CONTENT_DIR;

// Owns a file on disk for as long as the object lives, so it has to outlive the load that reads
// it.
class TempFile {
 public:
  explicit TempFile(const std::string& text) : path_(fs::temp_directory_path() / ("islands_" + Unique() + ".json")) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anyone reads it.
    std::ofstream(path_) << text;
  }
  ~TempFile() { fs::remove(path_); }
  const fs::path& path() const { return path_; }

 private:
  static std::string Unique() {
    // The process id keeps test processes running side by side apart, and the counter keeps files
    // within one process apart.
    static int n = 0;
    return std::to_string(::getpid()) + "_" + std::to_string(++n);
  }
  fs::path path_;
};

// One island entry; `part` replaces the first part's fields.
std::string Island(const std::string& id, const std::string& part) {
  // The part text goes inside the square brackets unchanged. An empty string therefore gives an
  // empty list, and two parts joined by a comma give a list of two.
  return R"({"id": ")" + id + R"(", "number": 1, "name": "Isle", "base": "b.svg", "badge": "m.svg",
             "base_size": [1600, 1000], "parts": [)" +
         part + "]}";
}

// Overrides are written as key and value pairs without a leading comma. Passing "cost": 0 leaves
// "cost": 10 near the front and adds the new pair at the end.
std::string Part(const std::string& overrides = "") {
  std::string fields = R"("id": "hut", "name": "Hut", "ground": "g.svg", "locked": "l.svg", "full": "f.svg",
      "cost": 10, "position": [800, 400], "size": [300, 300], "ground_size": [200, 100],
      "ground_anchor": [100, 50], "lowest_y": 299, "top_y": 4)";
  // A key given twice keeps its last value, so the overrides win.
  return "{" + (overrides.empty() ? fields : fields + ", " + overrides) + "}";
}

std::string File(const std::string& islands) {
  return R"({"art_folder": "art/islands", "islands": [)" + islands + "]}";
}

TEST(IslandCatalogue, TheShippedIslandsLoadWithRisingCostsAndTheirDrawings) {
  const IslandCatalogue catalogue = LoadIslandCatalogue(kContent / "islands/islands.json");
  // The message is evaluated only when the expectation fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(catalogue.errors.empty()) << catalogue.errors.front();
  ASSERT_GE(catalogue.islands.size(), 6u);
  std::set<std::string> ids;
  // Starting from 0 means the first island must cost something too.
  int previousTotal = 0;
  for (const island::IslandData& island : catalogue.islands) {
    EXPECT_TRUE(ids.insert(island.id).second) << island.id;
    ASSERT_FALSE(island.parts.empty()) << island.id;
    int total = 0;
    // Reset for each island, because the rising order of part costs holds within an island only.
    int previousCost = 0;
    for (const island::IslandPartData& part : island.parts) {
      // Two parts may cost the same, while island totals must strictly rise, hence the different
      // comparison further down.
      EXPECT_GE(part.cost, previousCost) << island.id << "/" << part.id << ": parts unlock cheapest first";
      previousCost = part.cost;
      total += part.cost;
      for (const std::string& file : {part.groundFile, part.lockedFile, part.fullFile})
        EXPECT_TRUE(fs::exists(kContent / catalogue.ArtPath(file))) << file;
    }
    EXPECT_GT(total, previousTotal) << island.id << " costs more than the island before it";
    previousTotal = total;
    EXPECT_TRUE(fs::exists(kContent / catalogue.ArtPath(island.baseFile))) << island.baseFile;
    EXPECT_TRUE(fs::exists(kContent / catalogue.ArtPath(island.badgeFile))) << island.badgeFile;
  }
}

struct BrokenCase {
  const char* name;
  std::string file;
  std::string expectedError;  // the start of the line after the file name
  std::size_t islandsKept;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BrokenCase. Without it, a failing case is printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenIslands : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenIslands, AreLeftOutWithTheFieldNamed) {
  const BrokenCase& c = GetParam();
  const TempFile file(c.file);
  engine::Log::SetQuiet(true);
  const IslandCatalogue catalogue = LoadIslandCatalogue(file.path());
  // Stops the test here on an empty list, since the next line reads the first error.
  ASSERT_EQ(catalogue.errors.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; the rest of the message may change freely.
  EXPECT_EQ(catalogue.errors[0].rfind(file.path().string() + ": " + c.expectedError, 0), 0u) << catalogue.errors[0];
  EXPECT_EQ(catalogue.islands.size(), c.islandsKept);
}

// A bad part takes its whole island with it: FreePart loses island a and keeps b, and
// SamePartTwice keeps none. A repeated island id loses only the second island. One error per file
// is expected even for PartWithOnlyAnId, which lacks nearly every field. For the fill rows, y
// grows downwards, so lowest_y must be the larger number.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenIslands,
    ::testing::Values(BrokenCase{"NotJson", "{ islands: ", "(file): not valid JSON", 0},
                      BrokenCase{"NoIslandList", R"({"isles": []})", "islands: is missing", 0},
                      BrokenCase{"PartWithOnlyAnId", File(Island("a", Part()) + "," + Island("b", R"({"id": "x"})")),
                                 "islands[1].parts[0].name: is missing", 1},
                      BrokenCase{"FreePart", File(Island("a", Part(R"("cost": 0)")) + "," + Island("b", Part())),
                                 "islands[0].parts[0].cost: must be at least 1 coin", 1},
                      BrokenCase{"TextCost", File(Island("a", Part(R"("cost": "ten")"))),
                                 "islands[0].parts[0].cost: must be a whole number", 0},
                      BrokenCase{"BadPosition", File(Island("a", Part(R"("position": [1])"))),
                                 "islands[0].parts[0].position: must be a pair", 0},
                      BrokenCase{"FillRowsUpsideDown", File(Island("a", Part(R"("top_y": 299, "lowest_y": 4)"))),
                                 "islands[0].parts[0].top_y:", 0},
                      BrokenCase{"NoParts", File(Island("a", "")), "islands[0].parts: must list at least one part", 0},
                      BrokenCase{"SameIslandTwice", File(Island("a", Part()) + "," + Island("a", Part())),
                                 "islands[1].id: 'a' is used twice", 1},
                      BrokenCase{"SamePartTwice", File(Island("a", Part() + "," + Part())),
                                 "islands[0].parts[1].id: 'hut' is used twice", 0}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

TEST(IslandCatalogue, AMissingFileGivesNoIslandsAndSaysWhich) {
  engine::Log::SetQuiet(true);
  const IslandCatalogue catalogue = LoadIslandCatalogue("/nonexistent/islands.json");
  EXPECT_TRUE(catalogue.islands.empty());
  ASSERT_EQ(catalogue.errors.size(), 1u);
  EXPECT_NE(catalogue.errors[0].find("/nonexistent/islands.json: (file): cannot be read"), std::string::npos);
}

TEST(IslandCatalogue, WithNoIslandsTheSceneStillOpensOnTheChooser) {
  island_test::IslandWorld w;
  // Capturing starts before Build, so messages written while the scene is put together are
  // included.
  engine::LogCapture log;
  w.Build({});
  w.Frames(3);
  EXPECT_TRUE(w.scene.ui.chooser->activeSelf());
  EXPECT_FALSE(w.scene.ui.filler->activeSelf());
  EXPECT_FALSE(w.scene.ui.select.rect->gameObject().activeSelf());
  EXPECT_FALSE(w.scene.ui.previous.rect->gameObject().activeSelf());
  EXPECT_FALSE(w.scene.ui.next.rect->gameObject().activeSelf());
  // This looks at the parents as well: a button that is switched on under a hidden parent would
  // not count.
  EXPECT_TRUE(w.scene.ui.home.rect->gameObject().activeInHierarchy()) << "the way back to the levels";
  EXPECT_EQ(w.scene.ui.chooserInfo->title->text, "COMING SOON");
  EXPECT_FALSE(log.Contains("Exception"));
}

TEST(IslandCatalogue, AnIslandWhoseDrawingIsMissingIsLeftOutOfTheScene) {
  island_test::IslandWorld w;
  engine::LogCapture log;
  island::MetaCoreSetup setup;
  setup.catalogue = LoadIslandCatalogue(kContent / "islands/islands.json");
  // Cut to two islands so the outcome is exact: the first is given a missing drawing, and only the
  // second may remain. The first needs at least two parts for the next line.
  setup.catalogue.islands.resize(2);
  setup.catalogue.islands[0].parts[1].fullFile = "no_such_drawing.svg";
  island::LibraryIslandSprites sprites(island_test::SharedLibrary());
  // The setup keeps only a pointer to this object, so it must still exist when the scene is built.
  setup.sprites = &sprites;
  setup.withSea = false;
  w.scene = island::BuildMetaCore(setup);
  w.Frames(2);
  // Must stop on failure, because the next line indexes the list.
  ASSERT_EQ(w.scene.islands.size(), 1u);
  EXPECT_EQ(w.scene.islands[0]->name(), "green_valley");
  EXPECT_TRUE(log.Contains("island 'sunny_cove' left out"));
  EXPECT_TRUE(log.Contains("no_such_drawing.svg"));
  EXPECT_TRUE(w.scene.ui.filler->activeSelf()) << "the remaining island opens as usual";
}

}  // namespace
