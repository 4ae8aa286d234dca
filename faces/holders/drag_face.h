#pragma once
// A face picture the player drags onto an answer slot of the memorize game.
// It draws 100 orders higher while held, settles on a free slot (its new
// home) or goes back home, and tells its game when it was placed.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sorting_group.h"
#include "faces/holders/faces_trigger_detections.h"
#include "faces/holders/memo_solution.h"

class DragFace : public engine::Behaviour {
 public:
  static constexpr int kHeldOrderRaise = 100;

  FacesTriggerDetections* TriggerDetections = nullptr;
  // Only z is used: the depth of the pointer's screen-to-world conversion.
  glm::vec3 screenPoint{0, 0, 10};
  glm::vec3 offset{0};
  engine::Event<> CheckSolution;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  void Init(int solutionPosition, glm::vec3 initalPos);
  int SolutionPosition() const { return _solution; }
  void SetSolutionPosition(int solution) { _solution = solution; }

  bool initialized() const { return _initialized; }
  MemoSolution* currentSlot() const { return _currentMemoSolution; }
  MemoSolution* slotUnder() const { return _nextMemoSolution; }
  glm::vec3 home() const { return _initialPos; }

  // The trigger listeners (public so a game or test can feed them directly).
  void OnStay(engine::Collider2D& other);
  void OnExit(engine::Collider2D& other);

 protected:
  bool WantsTick() const override { return false; }

 private:
  glm::vec3 PointerWorld() const;
  static MemoSolution* SlotOf(engine::Collider2D& other);

  glm::vec3 _initialPos{0};
  bool _initialized = false;
  int _solution = 0;
  MemoSolution* _currentMemoSolution = nullptr;
  MemoSolution* _nextMemoSolution = nullptr;
  engine::SortingGroup* _sorting = nullptr;
  engine::ListenerId _stayId = 0;
  engine::ListenerId _exitId = 0;
};
