#pragma once
#include "engine/core/singleton.h"
// The outline guess: a silhouette (a face holder tagged "OUTLINE") and a few
// draggable faces. Only the face whose picture is the silhouette's shape
// sticks to it, and that wins; others go back. The stored "outline_level"
// walks through the authored layouts.
#include <vector>

#include "engine/core/behaviour.h"
#include "faces/holders/face_holder.h"

class GuessOutline : public engine::Behaviour, public FaceHolderGame {
 public:
  static inline engine::Singleton<GuessOutline> Instance;
  static constexpr const char* kLevelKey = "outline_level";

  FaceHolder* RighFace = nullptr;
  std::vector<engine::GameObject*> levels;
  // How much the right face grows to fill its shadow once it sticks.
  float winScale = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init() override;
  void FacePlaced(FaceHolder& holder) override;
  void Win();

 protected:
  bool WantsTick() const override { return false; }

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};
