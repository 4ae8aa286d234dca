/*
 * Connects the painting levels to the rest of the program at start-up. RegisterPaintingLevels ties
 * each builder name to its build function and adds the solvers. PreloadPaintingLevels later walks
 * the level templates and sends each record to PreloadRecord, which warms the drawings for that
 * kind of level.
 */
#include "minigames/painting/painting_registration.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "game/art/game_art.h"
#include "minigames/painting/painting_art.h"

#include "game/seam/level_solver.h"
#include "game/seam/level_types.h"
#include "minigames/painting/nail_solver.h"
#include "minigames/painting/painting_level_builder.h"
#include "minigames/painting/painting_solver.h"
#include "minigames/painting/shave_level_builder.h"
#include "minigames/painting/shave_solver.h"

namespace painting {
namespace {

// Has to equal the size the clean-picture and make-up builders pass to Shown, or the warmed
// pictures would have other pixel sizes than the level requests.
const glm::vec2 kPicture{kPictureSize, kPictureSize};

// Every drawing one painting record shows, as its builder asks for it, into
// the art cache.
void PreloadRecord(const nlohmann::json& record) {
  // The folder may hold records of other kinds: with a missing or unknown builder name no branch
  // matches and nothing is warmed.
  const std::string builder = record.value("builder", "");
  auto drawing = [&](const char* key) { return record.value(key, std::string()); };
  if (builder == kCleanPictureBuilder) {
    painting_art::WarmShown(drawing("picture"), kPicture);
    painting_art::WarmShown(drawing("dirt"), kPicture);
    painting_art::WarmShown(drawing("frame"), kPicture);
    // Frame and dirt are warmed in both forms because the level uses both, the shown sprite and
    // the 256 x 256 readable copy.
    painting_art::WarmReadable(drawing("frame"));
    painting_art::WarmReadable(drawing("dirt"));
  } else if (builder == kMakeUpBuilder) {
    painting_art::WarmShown(drawing("face"), kPicture);
    painting_art::WarmShown(drawing("goal"), kPicture);
    painting_art::WarmReadable(drawing("goal"));
  } else if (builder == kShaveBuilder) {
    painting_art::WarmShown(drawing("face"), kPicture);
    painting_art::WarmShown(drawing("beard"), kPicture);
  }
}

}  // namespace

void RegisterPaintingLevels() {
  LevelBuilders::Register(kCleanPictureBuilder, BuildCleanPictureLevel);
  LevelBuilders::Register(kMakeUpBuilder, BuildMakeUpLevel);
  LevelBuilders::Register(kShaveBuilder, BuildShaveLevel);
  LevelSolvers::Register(std::make_unique<PaintingSolver>());
  LevelSolvers::Register(std::make_unique<ShaveSolver>());
  LevelSolvers::Register(std::make_unique<nails::NailSolver>());
}

void PreloadPaintingLevels() {
  if (!art::Installed()) return;
  const std::filesystem::path templates = art::ContentDir() / "levels/templates";
  // With an error code passed in, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(templates, missing)) {
    // The try sits inside the loop, so one unparsable file costs a warning and the remaining
    // records are still preloaded.
    try {
      std::ifstream in(entry.path());
      PreloadRecord(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
      // The level itself reports its broken drawing when it is built.
      engine::Log::Warningf("{}: not preloaded: {}", entry.path().filename().string(), e.what());
    }
  }
  // No record names the stamps, so they are warmed once here, at the same kStampPixels the
  // builders ask for.
  painting_art::WarmStamp(painting_art::kFoamStamp, kStampPixels);
  painting_art::WarmStamp(painting_art::kSpongeStamp, kStampPixels);
}

}  // namespace painting
