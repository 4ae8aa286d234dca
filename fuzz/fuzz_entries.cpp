/*
 * Feeds arbitrary bytes to the program's loaders and parsers and discards what they produce. An
 * entry either parses the input from memory or writes it into a scratch folder for a loader that
 * reads files. Where the load runs inside Refusing, a ContentError counts as a normal outcome,
 * while other exceptions travel on to the caller. The scratch folder, the silenced log and the
 * shipped catalogue last for the whole process, so each file-based entry must overwrite or clear
 * what an earlier input left. Callers reach the entries through the table in Targets.
 */
#include "fuzz/fuzz_entries.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "backend/headless/replay_script.h"
#include "engine/content/content_error.h"
#include "engine/content/json_parse.h"
#include "engine/core/log.h"
#include "engine/render/svg_raster.h"
#include "engine/store/persistent_store.h"
#include "faces/family/family_registration.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/family_fairness.h"
#include "game/flow/level_catalogue.h"
#include "game/flow/test_level.h"
#include "meta/island/island_catalogue.h"
#include "minigames/differences/differences_data.h"
#include "platform/remote_config.h"
#include "tools/content_check/svg_rules.h"
#include "ui/emoji/tiers_file.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = PARENTS_CONTENT_DIR;

// Once per process: no log output (millions of lines), and the level types registered.
void Prepare() {
  // The static initialiser runs the setup on the first call only, so each entry can call Prepare
  // without registering the level types twice.
  static const bool done = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    test_level::Register();
    faces::RegisterFamilyLevels();
    return true;
  }();
  (void)done;
}

// A private folder for the files a loader reads, removed when the process ends.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    // On Linux /dev/shm is held in memory, which keeps the many small writes off the disk.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "parents-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the path of the
    // folder just created.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Scratch(), ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

// Truncation matters because the same path is written again and again: a shorter input must not
// keep the tail of the previous one. The stream closes on return, so a loader called next sees the
// full content.
void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Content refused with its file and field is the right answer to bad bytes.
template <typename Load>
void Refusing(Load load) {
  try {
    load();
  } catch (const engine::ContentError&) {
  }
}

// Loaded on first use and then shared by the entries that need real parts. The sprite source can
// be a local because the catalogue keeps the sprites, not the source.
const faces::FaceCatalogue& ShippedCatalogue() {
  static const auto catalogue = [] {
    faces::StandInSprites standIns;
    return std::make_unique<faces::FaceCatalogue>(faces::FaceCatalogue::Load(kContent, standIns));
  }();
  return *catalogue;
}

// A content folder holding the shipped level data, with one file replaced by the input.
fs::path LevelFolderWith(const char* name, const fs::path& relative, std::string_view input) {
  const fs::path root = Scratch() / name;
  // The shipped files are copied only once per name; later runs replace just the one file. A name
  // must therefore stay tied to one relative path, or the input of another run would remain in the
  // folder. That is why the list and template entries use separate names.
  if (!fs::exists(root / "levels")) {
    fs::create_directories(root / "levels/templates");
    for (const char* list : LevelCatalogue::kVariantFiles)
      fs::copy_file(kContent / "levels" / list, root / "levels" / list);
    for (const auto& t : fs::directory_iterator(kContent / "levels/templates"))
      fs::copy_file(t.path(), root / "levels/templates" / t.path().filename());
  }
  Write(root / relative, input);
  return root;
}

void LevelList(std::string_view input) {
  Prepare();
  const fs::path root = LevelFolderWith("lists", "levels/control.json", input);
  Refusing([&] { LevelCatalogue::Load(root); });
}

void LevelTemplate(std::string_view input) {
  Prepare();
  const fs::path root = LevelFolderWith("templates", "levels/templates/family_001.json", input);
  Refusing([&] { LevelCatalogue::Load(root); });
}

void FamilyLevel(std::string_view input) {
  Prepare();
  const faces::FaceCatalogue& catalogue = ShippedCatalogue();
  // Only a label passed along with the text: the JSON is parsed from memory and no such file is
  // written.
  const fs::path file = "fuzzed.level.json";
  Refusing([&] {
    const faces::FamilyLevel level = faces::FamilyLevelFromJson(engine::ParseJsonText(input, file), catalogue, file);
    faces::CheckFamilyLevelPlaysFair(level, catalogue.Generator(), file);
  });
}

// A find the differences record, its parts looked up in the shipped catalogue.
void Differences(std::string_view input) {
  Prepare();
  const faces::FaceCatalogue& catalogue = ShippedCatalogue();
  Refusing([&] {
    const auto data = minigames::ReadFindTheDifferencesData(engine::ParseJsonText(input, "fuzzed differences"));
    // Reached only if the record parsed, so the part check sees well-formed levels. An empty level
    // list passes without a check.
    for (std::size_t i = 0; i < data.Levels.size(); ++i)
      minigames::CheckPictureParts(data.Levels[i], catalogue, static_cast<int>(i));
  });
}

// The catalogue with one of its files replaced; a catalogue that loads must make persons.
void CatalogueWith(fs::path faces::CatalogueFiles::*replaced, const char* name, std::string_view input) {
  Prepare();
  faces::CatalogueFiles files = faces::CatalogueFiles::In(kContent);
  files.*replaced = Scratch() / name;
  Write(files.*replaced, input);
  Refusing([&] {
    faces::StandInSprites standIns;
    const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(files, standIns);
    const faces::LevelGenerator generator = catalogue.Generator();
    faces::Person father(faces::Person::Gender::Male), mother(faces::Person::Gender::Female);
    // Making people exercises what loading alone would not: an empty part list or a gene of 2 that
    // got through would throw here, and that exception is not a ContentError. Both parents are
    // filled first because Child copies their slots.
    generator.RandomAll(father);
    generator.RandomAll(mother);
    (void)generator.Child(father, mother, faces::Person::Gender::Female);
  });
}

void Catalogue(std::string_view input) { CatalogueWith(&faces::CatalogueFiles::catalogue, "catalogue.json", input); }
void Genes(std::string_view input) { CatalogueWith(&faces::CatalogueFiles::genes, "genes.json", input); }
void Palettes(std::string_view input) { CatalogueWith(&faces::CatalogueFiles::palettes, "palettes.json", input); }

// The reader takes a path, so the bytes go through a file. There is no Refusing around it, so an
// exception from the reader would reach the caller.
void Islands(std::string_view input) {
  Prepare();
  Write(Scratch() / "islands.json", input);
  (void)island::ReadIslandCatalogue(Scratch() / "islands.json");
}

void Tiers(std::string_view input) {
  Prepare();
  (void)emoji::ParseTiers(input, "tiers.json");
}

void RemoteConfig(std::string_view input) {
  Prepare();
  Write(Scratch() / "remote_config.json", input);
  (void)platform::RemoteConfig::ReadFile(Scratch() / "remote_config.json");
}

// What the content check and the sprite library do with a drawing: its rules, its size, and
// pixels (small, to keep the runs quick).
void Svg(std::string_view input) {
  Prepare();
  (void)content_check::FindSvgProblems(input);
  // The size check comes first because the next line dereferences the size without testing it.
  if (!engine::SvgSizeProblem(input).empty()) return;
  const glm::vec2 size = *engine::SvgNativeSize(input);
  // Scales the longer side down to 48 pixels and never enlarges. A 512 by 256 drawing becomes 48
  // by 24, and a 24 by 24 one stays as it is. For 1000 by 4 the height rounds to 0, which the
  // lower limit of 1 below corrects.
  const float shrink = std::min(1.0f, 48.0f / std::max(size.x, size.y));
  std::string error;
  (void)engine::RasterizeSvg(input, glm::max(glm::ivec2(1), glm::ivec2(glm::round(size * shrink))), error);
}

void Replay(std::string_view input) {
  std::istringstream in{std::string(input)};
  (void)engine::ParseReplay(in, "fuzz.replay");
}

// Whatever bytes the store file holds, it opens, takes a write and reads back.
void Store(std::string_view input) {
  Prepare();
  const fs::path folder = Scratch() / "store";
  std::error_code ignored;
  // Clears the whole folder, not just the database, so that nothing a previous store left beside
  // it can affect this run. The error code keeps a missing folder on the first run from throwing.
  fs::remove_all(folder, ignored);
  Write(folder / "progress.db", input);
  auto store = engine::PersistentStore::Open(folder / "progress.db");
  store->SetInt("show_level", store->GetInt("show_level") + 1);
  (void)store->DumpJson();
}

}  // namespace

// The table is built once and never changed, so pointers handed out by FindTarget stay valid. A
// new entry must be listed here to be found by name.
const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"level_list", LevelList},
      {"level_template", LevelTemplate},
      {"family_level", FamilyLevel},
      {"differences", Differences},
      {"catalogue", Catalogue},
      {"genes", Genes},
      {"palettes", Palettes},
      {"islands", Islands},
      {"tiers", Tiers},
      {"remote_config", RemoteConfig},
      {"svg", Svg},
      {"replay", Replay},
      {"store", Store},
  };
  return targets;
}

// Compares the text exactly, including case, and gives nullptr for an unknown name, which the
// caller has to test.
const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
