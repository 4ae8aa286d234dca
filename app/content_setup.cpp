#include "app/content_setup.h"

#include "app/content_checks.h"
#include "app/level_types.h"
#include "engine/core/log.h"
#include "game/flow/level_catalogue.h"
#include "tools/content_check/content_check.h"

namespace parents {

std::filesystem::path ContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  return PARENTS_DEFAULT_CONTENT_DIR;
}

namespace {

// Once a process: the registries keep what they are given.
void RegisterLevelTypesOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterLevelTypes();
}

}  // namespace

bool LoadGameContent(const Options& options) {
  RegisterLevelTypesOnce();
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
  RegisterLevelTypesOnce();
  const GameDataCheck data = CheckGameData(ContentDir(options), CheckScope::Everything);
  for (const ContentProblem& problem : data.problems) report << problem.line << "\n";
  if (!data.ok(true)) failures = 1;
  report << (failures ? "content check: FAILED\n" : "content check: ok\n");
  return failures ? 1 : 0;
}

}  // namespace parents
