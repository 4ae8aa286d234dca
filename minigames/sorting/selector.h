#pragma once
// Find them all: a crowd of 6 x 4 faces and one picture to find. At least
// six faces show it, and each of the others shows a picture drawn from the
// whole list, so it may be the target too. A finger held down and swept over
// the crowd finds every target it passes; the last one wins, and
// "selector_level" moves on to the next picture.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "minigames/sorting/face_look.h"

namespace minigames {

class CrowdFace;

class Selector : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "selector_level";
  static constexpr int kFaceLayer = 6;
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;
  static constexpr int kSureTargets = 6;

  // The pictures of the crowd; the stored index picks the one to find.
  std::vector<FaceLook> sprites;
  // Makes one crowd face (collider on kFaceLayer, a CrowdFace) under `parent`.
  std::function<CrowdFace*(const FaceLook& picture, engine::Transform& parent)> faceTemplate;
  glm::vec2 tile{1.8f, 1.95f};
  // tapGoal: shows the picture to find, and how many are left.
  std::function<void(const FaceLook& picture)> showGoal;
  std::function<void(int left)> showCounter;

  int WinSprite = 0;
  int WinCounter = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnCrowd(int columns, int rows);
  glm::vec2 GetSize() const { return tile; }
  const std::vector<CrowdFace*>& crowd() const { return crowd_; }
  bool Won() const { return won_; }

 private:
  void SweepTo(glm::vec2 screen);
  void Touch(glm::vec2 screen);
  void Win();

  std::vector<CrowdFace*> crowd_;
  glm::vec2 lastPointer_{0};
  bool sweeping_ = false;
  bool won_ = false;
};

}  // namespace minigames
