#pragma once
// The bonus level's hand: five nails to paint. It is told its polish by
// Init and raises AllNailsPainted once the last nail is done; the bonus
// level listens (this game knows nothing of the flow around it).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/painting/detect_nail_paint.h"
#include "minigames/painting/nail_data.h"

class NailGameManager : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> Nail1, Nail2, Nail3, Nail4, Nail5;
  std::vector<engine::Handle<DetectNailPaint>> DetectNailPaints;
  engine::SafeCallbackList<> AllNailsPainted{"AllNailsPainted"};

  // Listens to every nail before the first frame tick.
  void Start() override;
  void Init(const NailData& data);
  void OnNailCompleted();

  int completedNails() const { return _currentCompletedNails; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  int _totalNails = 0;
  int _currentCompletedNails = 0;
};
