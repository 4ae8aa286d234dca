/*
 * Passes look changes from an island part on to its plot and its object. Awake finds both among
 * the part's children, so they must exist before it runs. FillByActiveIndex then sets the look
 * from the part's index, while the activate, deactivate and complete calls follow the building of
 * one part.
 */
#include "meta/island/island_part.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "meta/island/filler_object.h"
#include "meta/island/renderer_looks.h"

// The list is taken once, so a renderer added under the plot later would not follow its look.
void Ground::Awake() { _renderer = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(); }

void Ground::FillBy(const engine::Material& material) {
  for (engine::SpriteRenderer* renderer : _renderer) island::ApplyMaterial(*renderer, material);
}

void IslandPart::Awake() {
  _ground = gameObject().GetComponentInChildren<Ground>();
  _fillerObject = gameObject().GetComponentInChildren<FillerObject>();
}

// With activeIndex -1 each part is later than the active one and shows locked; with activeIndex
// equal to the part count each one shows full, and none is initialized.
void IslandPart::FillByActiveIndex(int currentIndex, int activeIndex, const IslandMaterials& material, Island& island) {
  if (currentIndex < activeIndex) {
    SetMaterial(material, FillType::Full);
  } else if (currentIndex > activeIndex) {
    SetMaterial(material, FillType::Locked);
  } else {
    OnInitialize(island, material);
  }
}

void IslandPart::SetMaterial(const IslandMaterials& material, FillType fillType) {
  const engine::Material& look = island::MaterialFor(material, fillType);
  if (_ground) _ground->FillBy(look);
  if (_fillerObject) _fillerObject->SetMaterialTo(look);
}

void IslandPart::OnInitialize(Island& island, const IslandMaterials& material) {
  if (_ground) _ground->FillBy(island::MaterialFor(material, FillType::Full));
  // The part being built cannot work without its object, so this throws; SetMaterial, OnDeactivate
  // and OnComplete just skip a missing one.
  if (!_fillerObject) throw std::logic_error(name() + ": a part needs an object to build");
  _fillerObject->Initialize(island, material);
}

void IslandPart::OnActivate(const IslandMaterials& material, Island& island) {
  if (_ground) _ground->FillBy(island::MaterialFor(material, FillType::Full));
  if (!_fillerObject) throw std::logic_error(name() + ": a part needs an object to build");
  _fillerObject->SetActive(material, island);
}

void IslandPart::OnDeactivate() {
  if (_fillerObject) _fillerObject->SetDeactive();
}

void IslandPart::OnComplete(const IslandMaterials& material) {
  if (_fillerObject) _fillerObject->SetComplete(material);
}
