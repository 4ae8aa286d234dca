/*
 * Connects the five guess level kinds to the game. Each kind gets a builder, stored under the name
 * its records carry, and a solver that lets the bot play it. Preloading the art is a separate
 * step.
 */
#include "guess/guess_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_solver.h"
#include "game/seam/level_types.h"
#include "guess/common/guess_art.h"
#include "guess/emoji/emoji_mix_builder.h"
#include "guess/emoji/emoji_mix_solver.h"
#include "guess/emoji/emoji_table_builder.h"
#include "guess/emoji/emoji_table_solver.h"
#include "guess/image/image_guess_builder.h"
#include "guess/image/image_guess_solver.h"
#include "guess/outline/outline_guess_builder.h"
#include "guess/outline/outline_guess_solver.h"
#include "guess/word/word_trace_builder.h"
#include "guess/word/word_trace_solver.h"

namespace guess {

// A new kind needs both halves: the builder to create its level and the solver to play it.
void RegisterGuessLevels() {
  LevelBuilders::Register(kEmojiMixBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildEmojiMixLevel(record, parent);
  });
  LevelSolvers::Register(std::make_unique<EmojiMixSolver>());
  // BuildEmojiTableLevel is overloaded, and the lambda's parameter types pick the version that
  // takes raw JSON.
  LevelBuilders::Register(kEmojiTableBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildEmojiTableLevel(record, parent);
  });
  // No name is passed with a solver; this one knows its levels by the controller that Handles
  // looks for.
  LevelSolvers::Register(std::make_unique<EmojiTableSolver>());
  LevelBuilders::Register(kWordTraceBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildWordTraceLevel(record, parent);
  });
  LevelSolvers::Register(std::make_unique<WordTraceSolver>());
  LevelBuilders::Register(kImageGuessBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildImageGuessLevel(record, parent);
  });
  LevelSolvers::Register(std::make_unique<ImageGuessSolver>());
  LevelBuilders::Register(kOutlineGuessBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildOutlineGuessLevel(record, parent);
  });
  LevelSolvers::Register(std::make_unique<OutlineGuessSolver>());
}

void PreloadGuessLevels() {
  // Without installed art there is nothing to preload, so the call simply returns.
  if (!art::Installed()) return;
  guess_art::Preload();
}

}  // namespace guess
