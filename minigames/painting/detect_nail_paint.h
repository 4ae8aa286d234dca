#pragma once
// One nail, painted by dragging along it in its direction. Progress is the
// whole distance from the press point (screen pixels x 0.01) and never goes
// back; a release past 0.7 finishes the nail. Each nail reports once.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/painting/nail_mask_control.h"

class DetectNailPaint : public engine::Behaviour {
 public:
  enum class DirectionNail { Up = 0, Down = 1 };
  static constexpr float DistanceNailsMultiplicator = 0.01f;
  static constexpr float kSnapAbove = 0.7f;

  engine::Handle<::NailMaskControl> NailMaskControl;
  DirectionNail Direction = DirectionNail::Up;
  engine::SafeCallbackList<> NailCompleted{"NailCompleted"};

  bool completed() const { return _completed; }

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Complete();

  glm::vec3 _initialPos{0};
  glm::vec3 _lastPos{0};
  bool _completed = false;
};
