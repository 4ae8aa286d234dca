/*
 * Gathers the level files from the family folder and from the templates, then reads each one and
 * checks that it plays fair. Content errors go to the report sink and the run carries on, so one
 * pass can show problems in many files.
 */
#include "faces/family/family_content_check.h"

#include <algorithm>
#include <set>

#include "faces/family/family_level_builder.h"
#include "faces/model/family_fairness.h"

namespace faces {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> LevelFilesIn(const fs::path& dir) {
  // The error code keeps a missing or unreadable folder from throwing; it just yields no files.
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // ".level.json" is 11 characters long, so a file with nothing before the suffix is skipped.
    if (name.size() > 11 && name.ends_with(".level.json")) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting keeps reports in the same order from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int CheckFamilyLevelFiles(const fs::path& contentDir, const FaceCatalogue& catalogue, const TemplateRecords& templates,
                          const TemplateFiles& templateFiles, const ContentProblemSink& report) {
  std::vector<fs::path> files = LevelFilesIn(contentDir / "levels/family");
  std::set<fs::path> listed;
  for (const fs::path& file : files) listed.insert(file.lexically_normal());
  for (const auto& [id, record] : templates) {
    if (record.value("builder", "") != kFamilyBuilderName) continue;
    // Every family template needs an entry here: at() throws std::out_of_range, and this line is
    // outside the try.
    const fs::path recordFile = templateFiles.at(id);
    try {
      const fs::path file = contentDir / FamilyLevelFileOf(record, recordFile);
      std::error_code ec;
      if (!fs::is_regular_file(file, ec))
        throw engine::ContentError(recordFile, "level", file.generic_string() + " does not exist");
      // insert reports true only for a path not seen before, so a level that is both in the folder
      // and named by templates is read once.
      if (listed.insert(file.lexically_normal()).second) files.push_back(file);
    } catch (const engine::ContentError& e) {
      report(e);
    }
  }
  const LevelGenerator generator = catalogue.Generator();
  for (const fs::path& file : files) {
    try {
      CheckFamilyLevelPlaysFair(ReadFamilyLevel(file, catalogue), generator, file);
    } catch (const engine::ContentError& e) {
      report(e);
    }
  }
  return static_cast<int>(files.size());
}

}  // namespace faces
