#pragma once
// Redrawing one trait of a copied candidate: the copy always ends up
// different in that trait and keeps everything else (a new hair colour keeps
// the haircut and recolours the moustache to match).
#include "faces/model/face_catalogue.h"
#include "tools/levelmaker/layout.h"

namespace levelmaker {

// Throws std::invalid_argument when the trait cannot change (a moustache on
// a woman, a list with a single entry).
void RedrawTrait(faces::Person& person, Trait trait, const faces::FaceCatalogue& catalogue);

}  // namespace levelmaker
