/*
 * Resolves the mini-games' content folder afresh on each call: a folder set by hand wins over the
 * sprite library's, and setting an empty path removes it.
 */
#include "minigames/common/content_dir.h"

#include <stdexcept>

#include "game/art/game_art.h"

namespace minigames {
namespace {

std::filesystem::path& Given() {
  static std::filesystem::path dir;
  return dir;
}

}  // namespace

std::filesystem::path ContentDir() {
  if (!Given().empty()) return Given();
  if (art::Installed()) return art::ContentDir();
  throw std::logic_error("no content folder for the mini-games");
}

void SetContentDir(std::filesystem::path dir) { Given() = std::move(dir); }

}  // namespace minigames
