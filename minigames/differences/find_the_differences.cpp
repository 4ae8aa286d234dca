/*
 * Runs one play of the level: Awake picks the picture pair, has both copies built and links their
 * spots as twins. Spots report finds to OnFound and cards report misses to OnMiss; both update the
 * counts and call the display callbacks. The find that reaches the total leads through CheckWin to
 * Win.
 */
#include "minigames/differences/find_the_differences.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"
#include "minigames/differences/differences_picture.h"

namespace minigames {

void FindTheDifferences::Awake() {
  // Without levels there is nothing to index below, so nothing is built.
  if (LevelsData.Levels.empty()) return;
  levelIndex = ClampedLevelIndex(FindDifferencesKey, static_cast<int>(LevelsData.Levels.size()));
  _currentData = LevelsData.Levels[static_cast<std::size_t>(levelIndex)];
  _differencesFound = 0;
  CreateFaces();
  ModifyTitle();
}

void FindTheDifferences::CreateFaces() {
  CreateFace(1, Face1Transorm, _spots1);
  CreateFace(2, Face2Transorm, _spots2);
  if (_spots1.size() != _spots2.size()) {
    // The builder makes both from one list; a mismatch would leave a spot
    // without its twin and the level unwinnable.
    engine::Log::Errorf("find the differences: picture 1 has {} spots, picture 2 has {}", _spots1.size(),
                        _spots2.size());
    return;
  }
  // Twins are matched by index, which needs both lists complete and in the same order.
  for (std::size_t i = 0; i < _spots1.size(); ++i) {
    _spots1[i]->twin = _spots2[i];
    _spots2[i]->twin = _spots1[i];
  }
  if (ShowProgress) ShowProgress(0, _currentData.TotalDifferences);
}

void FindTheDifferences::CreateFace(int picture, engine::Transform* parent,
                                    std::vector<engine::Handle<Difference>>& spots) {
  spots.clear();
  // A missing parent leaves the list empty, which the size comparison in CreateFaces reports if
  // the other picture has spots.
  if (!parent) return;
  if (buildPicture) buildPicture(_currentData, picture, *parent);
  for (Difference* spot : parent->gameObject().GetComponentsInChildren<Difference>(true)) {
    // Replaces whatever the picture came with: the level counts every find once.
    spot->FoundDifference.Clear();
    spot->FoundDifference.Add([this, spot] { OnFound(*spot); });
    spots.push_back(spot->handle<Difference>());
  }
  for (DifferencesPicture* card : parent->gameObject().GetComponentsInChildren<DifferencesPicture>(true)) {
    card->Missed.Clear();
    card->Missed.Add([this](glm::vec3 at) { OnMiss(at); });
  }
}

// Counts each call as a new find, so a spot and its twin must raise FoundDifference only once
// between them. The burst is shown on both pictures.
void FindTheDifferences::OnFound(const Difference& spot) {
  ++_differencesFound;
  VibrationManager::Instance()->SmallVibration();
  if (ShowFound) {
    ShowFound(spot.transform().position());
    if (const Difference* twin = spot.twin.get()) ShowFound(twin->transform().position());
  }
  if (ShowProgress) ShowProgress(_differencesFound, _currentData.TotalDifferences);
  CheckWin();
}

void FindTheDifferences::ModifyTitle() const {
  if (Title) Title->text = _currentData.TotalDifferences == 1 ? kFindDifferenceTitle : kFindDifferencesTitle;
}

void FindTheDifferences::CheckWin() {
  if (!_won && _differencesFound >= _currentData.TotalDifferences) Win();
}

void FindTheDifferences::OnMiss(glm::vec3 at) {
  if (_won) return;
  ++misses;
  if (ShowMiss) ShowMiss(at);
}

void FindTheDifferences::Win() {
  // Set before the win is reported, so code that the report sets off already sees Won() as true,
  // and CheckWin cannot win a second time.
  _won = true;
  AdvanceLevelCycle(FindDifferencesKey, levelIndex, static_cast<int>(LevelsData.Levels.size()));
  LevelResult::ReportWin();
}

}  // namespace minigames
