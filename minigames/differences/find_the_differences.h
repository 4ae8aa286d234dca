#pragma once
// Find the differences: two nearly equal face pictures, one above the other.
// The player taps the spots where they differ, on either picture; each spot
// counts once, and finding them all wins once and moves
// "findDifferences_level" on to the next picture.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/text/text_label.h"
#include "minigames/differences/difference.h"
#include "minigames/differences/differences_data.h"

namespace minigames {

inline constexpr const char* kFindDifferenceTitle = "FIND THE DIFFERENCE";
inline constexpr const char* kFindDifferencesTitle = "FIND THE DIFFERENCES";

class FindTheDifferences : public engine::Behaviour {
 public:
  static constexpr const char* FindDifferencesKey = "findDifferences_level";

  FindTheDifferencesData LevelsData;
  engine::Transform* Face1Transorm = nullptr;
  engine::Transform* Face2Transorm = nullptr;
  engine::TextLabel* Title = nullptr;
  // Makes picture 1 or 2 of a level under its parent: its face, and one
  // Difference per spot in the level's order.
  std::function<void(const FindDifferencesData&, int picture, engine::Transform& parent)> buildPicture;
  // Shown after every find (how many of the total; where, on each picture)
  // and on a miss (where).
  std::function<void(int found, int total)> ShowProgress;
  std::function<void(glm::vec3)> ShowFound;
  std::function<void(glm::vec3)> ShowMiss;

  int levelIndex = 0;
  int misses = 0;
  int DifferencesFound() const { return _differencesFound; }
  const FindDifferencesData& CurrentData() const { return _currentData; }
  bool Won() const { return _won; }
  // The spots of picture 1 or 2, in the level's order.
  const std::vector<engine::Handle<Difference>>& Spots(int picture) const { return picture == 1 ? _spots1 : _spots2; }

  void Awake() override;
  void CreateFaces();
  void ModifyTitle() const;
  void CheckWin();

 protected:
  bool WantsTick() const override { return false; }

 private:
  void CreateFace(int picture, engine::Transform* parent, std::vector<engine::Handle<Difference>>& spots);
  void OnFound(const Difference& spot);
  void OnMiss(glm::vec3 at);
  void Win();

  FindDifferencesData _currentData;
  int _differencesFound = 0;
  bool _won = false;
  std::vector<engine::Handle<Difference>> _spots1;
  std::vector<engine::Handle<Difference>> _spots2;
};

}  // namespace minigames
