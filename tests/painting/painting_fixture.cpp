/*
 * Lends the sprite library to art::Install for the world's lifetime and withdraws it before world
 * and library are destroyed.
 */
#include "tests/painting/painting_fixture.h"

#include "game/art/game_art.h"

namespace painting_test {

PaintingWorld::PaintingWorld() : LevelWorld({540, 960}) {
  sprites.SetWorldPixelsPerUnit(48);
  art::Install(&sprites);
  flow->multiLevel = true;
  flow->endsOnResult = false;
}

PaintingWorld::~PaintingWorld() { art::Install(nullptr); }

}  // namespace painting_test
