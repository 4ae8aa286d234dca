#pragma once
// The fill look's three numbers, by name and by precomputed id: where the
// fill starts (the object's lowest world y), how tall the object is, and how
// far up it is filled (0 empty, 1 full).
#include <string>

#include "engine/render/material.h"

struct HashMaterialPropertyName {
  std::string minYPosition = "_StartFillPositionY";
  std::string height = "_MeshHeight";
  std::string fillAmount = "_FillAmount";

  int minYPositionId = engine::Material::PropertyToID(minYPosition);
  int heightId = engine::Material::PropertyToID(height);
  int fillAmountId = engine::Material::PropertyToID(fillAmount);
};
