#pragma once
// The catalogue root: every part data asset, in one place.
#include "faces/model/part_data.h"
#include "faces/model/races_data.h"

namespace faces {

struct FacesResourcesData {
  HairsData hairs;
  FacesData faces;
  EyesData eyes;
  EyebrowsData eyebrows;
  MouthsData mouths;
  FrecklesData freckles;
  MoustagesData moustages;
  AccesoriesData accesories;
  RacesData races;
};

}  // namespace faces
