#pragma once
// The family levels checked before play: every level file under
// levels/family, and every file a "family" template names, read as the
// game reads it (each face built from the catalogue) and proved fair and
// winnable. A broken file would otherwise only fail when its level loads.
#include <filesystem>
#include <functional>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"
#include "game/seam/level_types.h"

namespace faces {

using ContentProblemSink = std::function<void(const engine::ContentError&)>;

// Reports one problem per broken file; returns how many files were read.
int CheckFamilyLevelFiles(const std::filesystem::path& contentDir, const FaceCatalogue& catalogue,
                          const TemplateRecords& templates, const TemplateFiles& templateFiles,
                          const ContentProblemSink& report);

}  // namespace faces
