#pragma once
// The face catalogue as find the differences reads it: only to check that
// every part a picture names exists and to learn each part's drawing and
// colours. The pictures are drawn at their own size, so the catalogue holds
// pixel-less stand-ins and rasterises nothing.
#include "faces/model/face_catalogue.h"
#include "faces/model/sprite_source.h"

namespace minigames {

// Loaded once from the mini-games' content folder; null (with one log line)
// when there is none or it does not load.
const faces::FaceCatalogue* DifferencesCatalogue();

// The drawing and colours of a part, or null when the catalogue lacks it.
const faces::ArtToLoad* FindPartArt(const faces::FaceCatalogue& catalogue, const faces::ArtRef& ref);

}  // namespace minigames
