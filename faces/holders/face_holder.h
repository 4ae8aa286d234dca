#pragma once
// A place that holds one face: a slot of the face-sorting game (tagged
// "Holder") or the silhouette of the outline guess (tagged "OUTLINE"). It
// decides which face may stick to it and tells its game about a placed face.
#include "engine/core/behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class FaceHolder;
class SortFace;

// The game a scene's holders report to. The sorting game and the outline
// guess each install themselves while they live; holders stay below both.
class FaceHolderGame {
 public:
  virtual ~FaceHolderGame() = default;
  // Every holder's initialisation asks its game to look the scene over.
  virtual void Init() {}
  virtual void FacePlaced(FaceHolder& holder) = 0;
  // Whether this game plays `holder`: a sorting level beside an outline guess
  // in one row leaves the silhouette to the guess.
  virtual bool Owns(const FaceHolder& /*holder*/) const { return true; }

  static FaceHolderGame* Sorting();
  static FaceHolderGame* Outline();
  static void SetSorting(FaceHolderGame* game);
  static void SetOutline(FaceHolderGame* game);
};

class FaceHolder : public engine::Behaviour {
 public:
  enum class Mode : int { FaceSorting = 0, GuessOutline = 1 };

  engine::GameObject* current_face = nullptr;
  engine::SpriteRenderer* sr = nullptr;
  Mode mode = Mode::GuessOutline;
  SortFace* WinFace = nullptr;

  void Awake() override;
  void Start() override;

  void AddFace(SortFace& sortFace);
  void RemoveFace();
  bool CanStick(const SortFace& face) const;

  engine::BoxCollider* box() const { return GetComponent<engine::BoxCollider>(); }

 protected:
  bool WantsTick() const override { return false; }
};
