#include "minigames/differences/differences_catalogue.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "minigames/common/content_dir.h"

namespace minigames {

const faces::FaceCatalogue* DifferencesCatalogue() {
  static std::unique_ptr<const faces::FaceCatalogue> catalogue;
  static std::optional<std::filesystem::path> loadedFrom;  // tried once per folder: a broken one logs once
  std::filesystem::path dir;
  try {
    dir = ContentDir();
  } catch (const std::logic_error&) {
    // Nothing is remembered here, so a folder set later is still loaded.
    return nullptr;
  }
  if (loadedFrom == dir) return catalogue.get();
  // Frees the previous folder's catalogue, so pointers from earlier calls end here.
  catalogue.reset();
  loadedFrom = dir;
  try {
    faces::StandInSprites standIns;
    catalogue = std::make_unique<const faces::FaceCatalogue>(faces::FaceCatalogue::Load(dir, standIns));
  } catch (const std::exception& e) {
    engine::Log::Errorf("find the differences: {}", e.what());
  }
  return catalogue.get();
}

// The result points into the catalogue and must not outlive it.
const faces::ArtToLoad* FindPartArt(const faces::FaceCatalogue& catalogue, const faces::ArtRef& ref) {
  for (const faces::ArtToLoad& art : catalogue.arts())
    if (art.ref == ref) return &art;
  return nullptr;
}

}  // namespace minigames
