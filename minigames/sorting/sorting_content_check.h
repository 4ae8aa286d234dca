#pragma once
// The crowd and sorting templates checked before play: each record read as
// its builder reads it and every face found in the catalogue, so a broken
// record stops the launch with its file and field instead of leaving an
// empty level when it loads.
#include <functional>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"
#include "game/seam/level_types.h"

namespace minigames {

// Reports one problem per broken record; returns how many records were read.
int CheckSortingRecords(const faces::FaceCatalogue& catalogue, const TemplateRecords& templates,
                        const TemplateFiles& templateFiles,
                        const std::function<void(const engine::ContentError&)>& report);

}  // namespace minigames
