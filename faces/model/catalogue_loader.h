#pragma once
// Reads and checks the catalogue files (used by FaceCatalogue::Load). The
// files are parsed twice: once to check them and list every drawing they
// use, then, after the sprite source has made those sprites in one batch,
// again to put the sprites in place.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/palette.h"
#include "faces/model/face_catalogue.h"

namespace faces {

class CatalogueLoader {
 public:
  explicit CatalogueLoader(CatalogueFiles files);
  FaceCatalogue Load(SpriteSource& source);

 private:
  // The colour an entry's sprites must be painted in (set None: fixed colours).
  struct Expect {
    ColourSet set = ColourSet::None;
    std::string colour;
  };
  using Json = nlohmann::json;

  void ParseResources(const Json& root, FacesResourcesData& out);
  void ParseFaces(const Json& asset, FacesData& out);
  void ParseEyes(const Json& asset, EyesData& out);
  void ParseHairs(const Json& asset, HairsData& out);
  void ParseMouths(const Json& asset, MouthsData& out);
  void ParseMoustages(const Json& asset, MoustagesData& out);
  void ParseOptionalParts(const Json& root, FacesResourcesData& out);
  void ParseRaces(const Json& asset, RacesData& out);
  void CheckHairPieces(const HairsData& hairs, const GenesData& genes);
  GenesData ParseGenes(const Json& root);

  engine::SpritePtr Sprite(const Json& value, const std::string& where, const Expect& expect);
  SpriteList Sprites(const Json& object, std::string_view key, const std::string& where, const Expect& expect);
  engine::SpritePtr Resolve(const ArtRef& ref, const std::string& where);
  void CheckDrawing(const ArtRef& ref, const std::string& where);
  engine::Palette PaletteFor(const ArtRef& ref, const std::string& where);
  float Percentage(const Json& asset, std::string_view key, const std::string& where);

  CatalogueFiles files_;
  Json palettes_;
  std::filesystem::path current_;  // the file being read, for error messages
  // Filled by the checking pass: every drawing, in first-use order.
  std::vector<ArtToLoad> arts_;
  std::map<ArtRef, engine::SpritePtr> sprites_;
  std::map<std::string, bool> recolourable_;  // drawing file -> carries placeholder colours
  bool placing_ = false;                      // the second pass
};

}  // namespace faces
