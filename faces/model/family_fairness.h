#pragma once
// Whether a made family level plays as it was made: each slot's right father
// and mother sit in the row above it, the children stored in the file are the
// children those parents make, the answer shows the Final slot's child, and
// no pair but the right one gives the Final slot that child. The level maker
// refuses unfair seeds with it; the content check refuses unfair files.
#include <filesystem>
#include <string>
#include <vector>

#include "faces/model/family_level.h"
#include "faces/model/level_generator.h"

namespace faces {

// Every way but the right one to give the Final slot exactly the answer's
// child ("b + d"); empty when the level is fair. When the right parents don't
// give it either, the first entry says so.
std::vector<std::string> OtherWaysToTheAnswer(const FamilyLevel& level, const LevelGenerator& generator);

// Throws engine::ContentError naming file and field at the first problem.
void CheckFamilyLevelPlaysFair(const FamilyLevel& level, const LevelGenerator& generator,
                               const std::filesystem::path& file);

}  // namespace faces
