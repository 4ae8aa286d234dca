#include "app/content_setup.h"

#include "app/content_checks.h"
#include "engine/core/log.h"
#include "faces/family/family_registration.h"
#include "game/flow/level_catalogue.h"
#include "game/flow/test_level.h"
#include "guess/guess_registration.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/packing/packing_registration.h"
#include "minigames/differences/differences_registration.h"
#include "minigames/painting/painting_registration.h"
#include "minigames/paths/paths_registration.h"
#include "minigames/physics/physics_registration.h"
#include "minigames/sorting/sorting_registration.h"
#include "minigames/reaction/reaction_registration.h"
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
  guess::RegisterGuessLevels();
  minigames::RegisterPathLevels();
  minigames::RegisterPhysicsLevels();
  minigames::RegisterMemoryLevels();
  minigames::RegisterPackingLevels();
  minigames::RegisterSortingLevels();
  painting::RegisterPaintingLevels();
  minigames::RegisterDifferencesLevels();
  minigames::RegisterReactionLevels();
}

}  // namespace

bool LoadGameContent(const Options& options) {
  RegisterLevelTypes();
  GameDataCheck data = CheckGameData(ContentDir(options), CheckScope::StartUp);
  for (const ContentProblem& problem : data.problems) {
    // One line: the first problem is the one to fix, and the launch stops here.
    engine::Log::Errorf("the game's content is broken: {}", problem.line);
    return false;
  }
  LevelCatalogue::Install(std::move(*data.levels));
  return true;
}

int CheckAllContent(const Options& options, std::ostream& report) {
  int failures = CheckContent(ContentDir(options), report);
  RegisterLevelTypes();
  const GameDataCheck data = CheckGameData(ContentDir(options), CheckScope::Everything);
  for (const ContentProblem& problem : data.problems) report << problem.line << "\n";
  if (!data.ok(true)) failures = 1;
  report << (failures ? "content check: FAILED\n" : "content check: ok\n");
  return failures ? 1 : 0;
}

}  // namespace parents
