#pragma once
// The bonus level's content: a hand with five bare nails, each with its
// polish hidden behind a mask that slides up as the nail is stroked.
#include "engine/core/world.h"

namespace nails {

// A template for the bonus scene to place; the polish comes later through
// NailGameManager::Init.
engine::Template NailGameTemplate();

}  // namespace nails
