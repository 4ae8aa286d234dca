#pragma once
// The loaded face catalogue: the part assets, the genes table, and the two
// way map between sprites and the references files use for them.
//
// Files (under the content folder): faces/catalogue.json (the parts),
// faces/genes.json (slot groups and gene sets), art/faces/palettes.json
// (colour sets) and the drawings in art/faces/. Loading checks everything
// the draws rely on and throws engine::ContentError naming the file and field
// of the first problem; docs/faces.md describes the format.
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "faces/model/art_ref.h"
#include "faces/model/faces_resources.h"
#include "faces/model/genes_data.h"
#include "faces/model/level_generator.h"
#include "faces/model/sprite_source.h"

namespace faces {

struct CatalogueFiles {
  std::filesystem::path catalogue;
  std::filesystem::path genes;
  std::filesystem::path palettes;
  std::filesystem::path artDir;      // where the drawings are
  std::filesystem::path contentDir;  // sprite paths are given relative to it
  static CatalogueFiles In(const std::filesystem::path& contentDir);
};

class FaceCatalogue {
 public:
  static FaceCatalogue Load(const CatalogueFiles& files, SpriteSource& source);
  static FaceCatalogue Load(const std::filesystem::path& contentDir, SpriteSource& source) {
    return Load(CatalogueFiles::In(contentDir), source);
  }

  FacesResourcesData resources;
  GenesData genes;

  // Valid while the catalogue lives where it is (don't move it afterwards).
  LevelGenerator Generator() const { return LevelGenerator(resources, genes); }

  // The catalogue's sprite for a reference; null when it has none.
  engine::SpritePtr Find(const ArtRef& ref) const;
  // The reference of a catalogue sprite; nullopt for a sprite from elsewhere.
  std::optional<ArtRef> RefOf(const engine::SpritePtr& sprite) const;
  // Every drawing the catalogue uses, as handed to the sprite source.
  const std::vector<ArtToLoad>& arts() const { return arts_; }

 private:
  std::vector<ArtToLoad> arts_;
  std::map<ArtRef, engine::SpritePtr> byRef_;
  std::map<const engine::Sprite*, ArtRef> refOf_;

  friend class CatalogueLoader;
};

}  // namespace faces
