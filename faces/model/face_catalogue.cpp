/*
 * Hands loading to CatalogueLoader and answers lookups both ways, from reference to sprite and
 * back.
 */
#include "faces/model/face_catalogue.h"

#include "faces/model/catalogue_loader.h"

namespace faces {

FaceCatalogue FaceCatalogue::Load(const CatalogueFiles& files, SpriteSource& source) {
  return CatalogueLoader(files).Load(source);
}

engine::SpritePtr FaceCatalogue::Find(const ArtRef& ref) const {
  auto it = byRef_.find(ref);
  return it == byRef_.end() ? nullptr : it->second;
}

std::optional<ArtRef> FaceCatalogue::RefOf(const engine::SpritePtr& sprite) const {
  // The key is the object's address, so a copy of a catalogue sprite finds nothing.
  auto it = refOf_.find(sprite.get());
  if (it == refOf_.end()) return std::nullopt;
  return it->second;
}

}  // namespace faces
