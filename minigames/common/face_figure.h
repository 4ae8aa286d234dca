#pragma once
// A face from the family catalogue for a mini-game's figure: the parts of a
// person drawn from the catalogue with the shared random generator (so the
// run's seed picks the same face), stacked in the art's layer order on a
// child named "Face". With no sprite library installed (headless logic) the
// object has no parts and the game still plays.
#include "engine/core/game_object.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/person.h"

namespace minigames {

// A person drawn from the catalogue with the shared random generator; an
// empty person when no catalogue is loaded.
faces::Person DrawPerson();
// The same face for a given person (a game whose faces come in kinds).
engine::GameObject* BuildFaceFigure(engine::Transform& parent, float size, int sortingOrder,
                                    const faces::Person& person);

// The catalogue is loaded once per run, at the face art's own size, so its
// drawings share the family puzzle's cached pictures.
engine::GameObject* BuildFaceFigure(engine::Transform& parent, float size, int sortingOrder);

// The catalogue the figures are drawn from, loaded on first use; null with
// no sprite library installed or when it fails to load (which is logged).
const faces::FaceCatalogue* FaceFigureCatalogue();

// Loads the catalogue before play (the app's preload).
void PreloadFaceFigures();

}  // namespace minigames
