#include "app/content_setup.h"

#include <iostream>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "game/flow/level_catalogue.h"
#include "faces/family/family_registration.h"
#include "game/bonus/bonus_level_data.h"
#include "minigames/painting/painting_registration.h"
#include "game/flow/test_level.h"
#include "tools/content_check/content_check.h"

namespace parents {

std::filesystem::path ContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  return PARENTS_DEFAULT_CONTENT_DIR;
}

namespace {

void RegisterLevelTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  test_level::Register();
  faces::RegisterFamilyLevels();
  painting::RegisterPaintingLevels();
}

}  // namespace

bool LoadGameContent(const Options& options) {
  RegisterLevelTypes();
  try {
    LevelCatalogue::Install(LevelCatalogue::Load(ContentDir(options)));
    return true;
  } catch (const engine::ContentError& e) {
    engine::Log::Errorf("Content error: {}", e.what());
    std::cerr << "parents: the game's content is broken: " << e.what() << "\n";
    return false;
  }
}

int CheckAllContent(const Options& options, std::ostream& report) {
  int failures = CheckContent(ContentDir(options), report);
  RegisterLevelTypes();
  try {
    LevelCatalogue::Load(ContentDir(options));
    ReadNailDatas(ContentDir(options) / "bonus/nail_datas.json");
  } catch (const engine::ContentError& e) {
    report << e.what() << "\n";
    failures = 1;
  }
  report << (failures ? "content check: FAILED\n" : "content check: ok\n");
  return failures ? 1 : 0;
}

}  // namespace parents
