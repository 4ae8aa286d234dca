#pragma once
// One part of an island: its plot of ground and the object built on it.
#include <vector>

#include "engine/core/behaviour.h"
#include "meta/island/fill_type.h"

namespace engine {
class SpriteRenderer;
}
class Island;
class FillerObject;

// The plot under a part. Every drawing under it takes the same look.
class Ground : public engine::Behaviour {
 public:
  std::vector<engine::SpriteRenderer*> _renderer;

  void FillBy(const engine::Material& material);
  void Awake() override;

 protected:
  bool WantsTick() const override { return false; }
};

// Marks the grass and bushes drawn on a plot.
class Folliage : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};

class IslandPart : public engine::Behaviour {
 public:
  Ground* _ground = nullptr;
  FillerObject* _fillerObject = nullptr;

  FillerObject* fillerObject() const { return _fillerObject; }

  // Parts before the active one are finished, later ones locked; the active
  // one shows its progress.
  void FillByActiveIndex(int currentIndex, int activeIndex, const IslandMaterials& material, Island& island);
  void SetMaterial(const IslandMaterials& material, FillType fillType);
  void OnInitialize(Island& island, const IslandMaterials& material);
  void OnActivate(const IslandMaterials& material, Island& island);
  void OnDeactivate();
  void OnComplete(const IslandMaterials& material);

  void Awake() override;

 protected:
  bool WantsTick() const override { return false; }
};
