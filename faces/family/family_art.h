#pragma once
// The sprites a family level shows besides the faces themselves, from the
// run's sprite library. Each is null when no library is installed (headless
// logic runs), and the level still plays.
#include <vector>

#include "engine/render/sprite.h"

namespace faces::family_art {

engine::SpritePtr Mystery();
engine::SpritePtr Equals();
engine::SpritePtr EqualsWin();    // the sign turned green
engine::SpritePtr EqualsWrong();  // the sign turned red
engine::SpritePtr StampWin();
engine::SpritePtr StampFail();
engine::SpritePtr Heart();
engine::SpritePtr Hand();  // pivot on the fingertip
engine::SpritePtr Sparkle();
engine::SpritePtr Puff();
std::vector<engine::SpritePtr> ConfettiPieces();

// Everything above in one batch (rasterised on every core), before play.
void Preload();

}  // namespace faces::family_art
