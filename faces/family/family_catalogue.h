#pragma once
// The face catalogue the run plays with: loaded once, on first use, from the
// installed sprite library (every face drawing rasterised at the size faces
// are shown at). Tools and tests may install their own instead.
#include <filesystem>
#include <memory>

#include "faces/model/face_catalogue.h"

namespace faces::family_catalogue {

// Throws engine::ContentError for broken catalogue files, std::logic_error
// when nothing is installed and no sprite library is there to load with.
const FaceCatalogue& Get();
void Install(std::shared_ptr<const FaceCatalogue> catalogue);
bool Installed();
// Where level files are read from: the sprite library's content folder,
// unless one was given.
std::filesystem::path ContentDir();
void SetContentDir(std::filesystem::path dir);
// Forgets the installed catalogue and content folder.
void Reset();

}  // namespace faces::family_catalogue
