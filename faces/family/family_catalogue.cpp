/*
 * Holds one shared catalogue and an optional content folder for the whole run. Get loads the
 * catalogue on first use and then returns the same one until Install or Reset replaces or drops
 * it. A folder has to be set before that first load to affect it, because the loader asks
 * ContentDir where to read.
 */
#include "faces/family/family_catalogue.h"

#include <stdexcept>

#include "engine/render/sprite_library.h"
#include "faces/family/family_look.h"
#include "game/art/game_art.h"

namespace faces::family_catalogue {
namespace {

std::shared_ptr<const FaceCatalogue>& Current() {
  static std::shared_ptr<const FaceCatalogue> catalogue;
  return catalogue;
}

std::filesystem::path& GivenContentDir() {
  static std::filesystem::path dir;
  return dir;
}

std::shared_ptr<const FaceCatalogue> LoadFromLibrary() {
  if (!art::Installed()) throw std::logic_error("no face catalogue: install one or a sprite library first");
  engine::SpriteRequest shape;
  shape.units = engine::SpriteRequest::Units::World;
  shape.size = {look::kFaceArtSize, look::kFaceArtSize};
  LibrarySprites source(art::Sprites(), shape);
  return std::make_shared<const FaceCatalogue>(FaceCatalogue::Load(ContentDir(), source));
}

}  // namespace

// The reference points into the held catalogue, so do not keep it across Install or Reset.
// Installing a null pointer makes the next call load again.
const FaceCatalogue& Get() {
  if (!Current()) Current() = LoadFromLibrary();
  return *Current();
}

void Install(std::shared_ptr<const FaceCatalogue> catalogue) { Current() = std::move(catalogue); }
bool Installed() { return Current() != nullptr; }

std::filesystem::path ContentDir() {
  // A given folder wins even when a library is installed.
  if (!GivenContentDir().empty()) return GivenContentDir();
  if (art::Installed()) return art::ContentDir();
  throw std::logic_error("no content folder for family levels");
}

void SetContentDir(std::filesystem::path dir) { GivenContentDir() = std::move(dir); }

void Reset() {
  Current().reset();
  GivenContentDir().clear();
}

}  // namespace faces::family_catalogue
