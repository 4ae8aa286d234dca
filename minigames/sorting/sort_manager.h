#pragma once
// Sort the faces: twelve faces of three kinds are dealt onto random holders,
// and the level is won once three groups of holders are each full of one
// kind. A face dropped on a taken holder goes back to the one it came from.
//
// The holders report every placed face to the sorting game; that report is
// passed on to the manager of the level the holder belongs to, so two
// sorting levels in one row each judge only their own groups, and holders
// of another level type (the outline guess) keep their own mode.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "faces/holders/face_holder.h"
#include "faces/holders/sort_face.h"
#include "minigames/sorting/face_look.h"

namespace minigames {

class SortGroup;

class SortManager : public engine::Behaviour {
 public:
  static constexpr int kKindsDealt = 3;
  static constexpr int kFacesPerKind = 4;
  static constexpr int kGroupsToWin = 3;

  // The pictures the kinds are drawn from; at least three.
  std::vector<FaceLook> sprites;
  // Makes one draggable face under `parent` (a SortFace with a trigger).
  std::function<SortFace*(const FaceLook& picture, engine::Transform& parent)> faceTemplate;
  // Plays the level's "sorted!" moment, once, as the win is reported.
  std::function<void()> onSorted;

  std::vector<FaceHolder*> FaceHolders;  // every holder of the level, shuffled
  std::vector<SortGroup*> sortGroups;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::vector<FaceHolder*> faceHolders() const;
  void SpawnFaces();
  FaceHolder* getFreeHolder() const;
  void CheckSortGroups();
  bool Won() const { return won_; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  bool won_ = false;
};

}  // namespace minigames
