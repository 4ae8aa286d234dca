#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <unistd.h>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"

namespace faces {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// The content folder comes in as a macro from the build.
const fs::path kContent = PARENTS_CONTENT_DIR;

TEST(CatalogueLoader, GameCatalogueHandsOutOneSpritePerDrawingAndColour) {
  StandInSprites standIns;
  const FaceCatalogue catalogue = FaceCatalogue::Load(kContent, standIns);
  // The list is indexed by the enum's value; the assertion below confirms that the entry at that
  // index really is the pink one.
  const auto& pinkHead = catalogue.resources.faces.faces[static_cast<std::size_t>(FacesData::Race::Pink)];
  ASSERT_EQ(pinkHead.race, FacesData::Race::Pink);
  EXPECT_EQ(catalogue.Find({"nose_2.svg", ColourSet::Skin, "Pink"}), pinkHead.noses[1]);
  EXPECT_EQ(catalogue.Find({"nose_2.svg", ColourSet::Skin, "Blue"}), catalogue.resources.faces.faces[0].noses[1]);
  // The same drawing in two skin colours must be two sprites, or recolouring one head would show
  // on another.
  EXPECT_NE(pinkHead.noses[1], catalogue.resources.faces.faces[0].noses[1]);

  std::set<ArtRef> refs;
  for (const ArtToLoad& art : catalogue.arts()) {
    // The second member of the insert result is false for a repeated ref, so each ref may occur
    // once in the whole list.
    EXPECT_TRUE(refs.insert(art.ref).second) << art.ref.Text() << " loaded twice";
    const auto sprite = catalogue.Find(art.ref);
    ASSERT_NE(sprite, nullptr) << art.ref.Text();
    // RefOf has to undo Find, which works only if no two refs share a sprite.
    EXPECT_EQ(catalogue.RefOf(sprite), art.ref);
    // A palette is present exactly when the art belongs to a colour set.
    EXPECT_EQ(art.palette.empty(), art.ref.set == ColourSet::None) << art.ref.Text();
  }

  const RaceTemplate& elf = catalogue.resources.races.GetRaceTemplate(RacesData::Races::Elf);
  ASSERT_TRUE(elf.skinRecoloured);
  // A recoloured race has a sprite for each skin colour, while the fairy below answers every
  // colour with the same one.
  EXPECT_EQ(elf.SpriteFor(FacesData::Race::Green), catalogue.Find({"race_elf.svg", ColourSet::Skin, "Green"}));
  EXPECT_NE(elf.SpriteFor(FacesData::Race::Green), elf.SpriteFor(FacesData::Race::Yellow));
  const RaceTemplate& fairy = catalogue.resources.races.GetRaceTemplate(RacesData::Races::Fairy);
  EXPECT_FALSE(fairy.skinRecoloured);
  EXPECT_EQ(fairy.SpriteFor(FacesData::Race::Green), fairy.SpriteFor(FacesData::Race::Yellow));
}

class BrokenCatalogue : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side from writing to, or removing, each
  // other's folder.
  fs::path dir = fs::temp_directory_path() / fmt::format("faces_catalogue_{}", ::getpid());
  CatalogueFiles files = CatalogueFiles::In(kContent);

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Writes a changed copy of one of the two files and returns what loading says.
  engine::ContentError LoadChanged(const std::string& which, const std::function<void(Json&)>& change) {
    CatalogueFiles changed = files;
    // A reference into the local copy of the paths: setting it further down redirects one file,
    // and the other still points to the game's own. Any name but "genes" selects the catalogue.
    fs::path& target = which == "genes" ? changed.genes : changed.catalogue;
    Json json = engine::LoadJsonFile(target);
    change(json);
    target = dir / (which + ".json");
    // The stream is a temporary, closed at the end of this statement, so the file is fully written
    // before Load opens it.
    std::ofstream(target) << json.dump(1);
    StandInSprites standIns;
    try {
      FaceCatalogue::Load(changed, standIns);
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(fs::path(e.file()), target);
      return e;
    }
    ADD_FAILURE() << "loaded without complaint";
    // The empty field matches no expected one, so the caller's comparison fails as well and prints
    // for its case.
    return engine::ContentError(target, "", "");
  }
};

TEST_F(BrokenCatalogue, ReportsTheFirstProblemWithItsFileAndField) {
  struct Case {
    const char* file;
    std::function<void(Json&)> change;
    const char* field;
  };
  // A list of the wrong length is reported under the list's own name, a wrong value under its
  // element, and a missing section under its key. Erasing face 7 gives "FacesData.Faces", while a
  // wrong first nose gives "FacesData.Faces[0].Noses[0]".
  const Case cases[] = {
      {"catalogue", [](Json& j) { j["FacesData"]["Faces"].erase(7); }, "FacesData.Faces"},
      {"catalogue", [](Json& j) { j["FacesData"]["Faces"][0]["Noses"][0] = "nose_9.svg@skin.Blue"; },
       "FacesData.Faces[0].Noses[0]"},
      {"catalogue", [](Json& j) { j["EyesData"]["Eyes"][0]["EyesAssetsSprites"][2] = "eyes_3.svg@eyes.Brown"; },
       "EyesData.Eyes[0].EyesAssetsSprites[2]"},
      {"catalogue", [](Json& j) { j["FacesData"]["Faces"][1]["Faces"][0] = "face_1.svg"; },
       "FacesData.Faces[1].Faces[0]"},
      {"catalogue", [](Json& j) { j["EyebrowsData"]["Eyebrows"][0] = "eyebrows_1.svg@hair.Black"; },
       "EyebrowsData.Eyebrows[0]"},
      {"catalogue", [](Json& j) { j["FrecklesData"]["PercentageGetFreckles"] = 1.5; },
       "FrecklesData.PercentageGetFreckles"},
      {"catalogue", [](Json& j) { j["HairsData"]["Hairs"][3]["HairTypes"][1]["HairAssetsSprites"].erase(1); },
       "HairsData.Hairs[3].HairTypes[1].HairAssetsSprites"},
      {"catalogue", [](Json& j) { j["RacesData"]["RaceData"][2]["Race"] = "Elf"; }, "RacesData.RaceData[2]"},
      {"catalogue", [](Json& j) { j.erase("MouthsData"); }, "MouthsData"},
      {"genes", [](Json& j) { j["FaceAssetsIndexes"][3]["Indexes"][1] = 12; }, "FaceAssetsIndexes[3].Indexes[1]"},
      {"genes", [](Json& j) { j["FaceAssetsIndexes"].erase(7); }, "FaceAssetsIndexes"},
      {"genes", [](Json& j) { j["FemaleGenes"][0]["Genes"][7] = 2; }, "FemaleGenes[0].Genes[7]"},
      {"genes", [](Json& j) { j["MenGenes"][0]["Genes"].erase(0); }, "MenGenes[0].Genes"},
  };
  for (const Case& c : cases) {
    // Each call reads the unchanged file again, so the changes of earlier cases do not add up.
    const engine::ContentError error = LoadChanged(c.file, c.change);
    EXPECT_EQ(error.field(), c.field) << error.what();
  }
}

}  // namespace
}  // namespace faces
