#pragma once
// The three looks of an island's drawings. An island owns one material per
// look and hands them to its parts; every renderer takes its own copy, so
// objects that share a look still fill independently.
#include <array>
#include <memory>

#include "engine/render/material.h"

enum class FillType { Locked = 0, Filler = 1, Full = 2 };

// Indexed by FillType.
using IslandMaterials = std::array<std::shared_ptr<engine::Material>, 3>;

namespace island {

// The look a material stands for (its "_Look" property).
inline const int kLookProperty = engine::Material::PropertyToID("_Look");

// Locked and Full draw a drawing as it is; Filler is the fill look, the full
// drawing rising over the locked one.
std::shared_ptr<engine::Material> MakeLookMaterial(FillType type);
IslandMaterials MakeIslandMaterials();

FillType LookOf(const engine::Material& material);
const engine::Material& MaterialFor(const IslandMaterials& materials, FillType type);

}  // namespace island
