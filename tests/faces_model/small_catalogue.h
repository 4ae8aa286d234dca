#pragma once
// A hand-made catalogue of named, texture-less sprites with the game's slot
// layout, small enough that a test can say which sprite a draw must give.
#include <memory>
#include <string>

#include "faces/model/enum_names.h"
#include "faces/model/faces_resources.h"
#include "faces/model/genes_data.h"

namespace faces::testing {

inline engine::SpritePtr Named(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

inline SpriteList List(const std::string& prefix, int count) {
  SpriteList out;
  for (int i = 0; i < count; ++i) out.push_back(Named(prefix + std::to_string(i)));
  return out;
}

// Nose lists of 2, face shapes of 3 and ears of 1 per skin; 3 eye shapes per
// colour; 2 two-piece hairstyles per colour and gender; 3 moustaches per
// colour; 4 mouths per gender; 4 eyebrows, 3 freckles, 2 accessories.
inline FacesResourcesData SmallResources() {
  FacesResourcesData r;
  for (int s = 0; s < kSkinColourCount; ++s) {
    const std::string skin(EnumName(static_cast<FacesData::Race>(s)));
    r.faces.faces.push_back({static_cast<FacesData::Race>(s), List("face-" + skin + "-", 3),
                             List("nose-" + skin + "-", 2), List("ears-" + skin + "-", 1)});
  }
  for (int e = 0; e < kEyeColourCount; ++e) {
    const std::string colour(EnumName(static_cast<EyesData::EyeColor>(e)));
    r.eyes.eyes.push_back({static_cast<EyesData::EyeColor>(e), {}, List("eyes-" + colour + "-", 3)});
  }
  for (auto gender : {Person::Gender::Male, Person::Gender::Female})
    for (int h = 0; h < kHairColourCount; ++h) {
      const std::string colour(EnumName(static_cast<HairsData::HairColor>(h)));
      HairsData::HairColorData entry{static_cast<HairsData::HairColor>(h), gender, {}};
      for (int style = 0; style < 2; ++style) {
        const std::string name = "hair-" + colour + "-" + std::string(EnumName(gender)) + "-" + std::to_string(style);
        entry.hairTypes.push_back({{}, {Named(name + "-back"), Named(name + "-front")}});
      }
      r.hairs.hairs.push_back(std::move(entry));
    }
  for (int h = 0; h < kHairColourCount; ++h) {
    const std::string colour(EnumName(static_cast<HairsData::HairColor>(h)));
    r.moustages.moustage.push_back({static_cast<HairsData::HairColor>(h), {}, List("moustache-" + colour + "-", 3)});
  }
  r.moustages.emptyMoustageSprite = Named("no-moustache");
  r.mouths.mouths = {{Person::Gender::Male, {}, List("mouth-m-", 4)},
                     {Person::Gender::Female, {}, List("mouth-f-", 4)}};
  r.eyebrows.eyebrows = List("brows-", 4);
  r.freckles.freckles = List("freckles-", 3);
  r.freckles.emptyFreckleSprite = Named("no-freckles");
  r.accesories.accessories = List("accessory-", 2);
  r.accesories.emptyAccessorySprite = Named("no-accessory");
  return r;
}

// The game's slot groups, in the part-kind order.
inline GenesData SmallGenes(std::vector<int> sonGenes, std::vector<int> daughterGenes) {
  GenesData g;
  g.faceAssetsIndexes = {{"Freckles", {4}}, {"Moustache", {8}}, {"Accesories", {10}}, {"Hair", {0, 9}},
                         {"Eyes", {5}},     {"Eyebrows", {6}},  {"Mouth", {7}},       {"Head", {3, 2, 1}}};
  g.menGenes = {GeneData{std::move(sonGenes)}};
  g.femaleGenes = {GeneData{std::move(daughterGenes)}};
  return g;
}

}  // namespace faces::testing
