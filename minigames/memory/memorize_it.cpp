/*
 * Runs one round of the memory game from its countdown to a verdict. Awake picks the level and
 * lets the layout callback place anchors and slots, Start puts a face on each starting anchor, and
 * Update counts down once StartMinigame has been called. When the time is up the faces slide to
 * their shuffled places, and from then on each drag's CheckSolution event leads to CheckSolution,
 * which ends in Win or Fail once the row is full. _initialized, _started and _decided mark these
 * stages and are never set back, so one object plays one round.
 */
#include "minigames/memory/memorize_it.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sorting_group.h"
#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"
#include "minigames/memory/position_tween.h"

namespace minigames {

void MemorizeIt::Awake() {
  if (LevelsData.Levels.empty()) {
    engine::Log::Errorf("{}: remember the order has no layouts", gameObject().name());
    return;
  }
  levelIndex = ClampedLevelIndex(MemorizeItKey, static_cast<int>(LevelsData.Levels.size()));
  _currentData = LevelsData.Levels[static_cast<std::size_t>(levelIndex)];
  if (layout) layout(*this, _currentData);
  ShowCount(_currentData.TimeWaiting);
  _faces.reserve(_currentData.Faces.size());
}

void MemorizeIt::Start() {
  const std::size_t count = _currentData.Faces.size();
  // Checking both lists here lets this loop and MoveToRandomPositions index them by face number; a
  // short list leaves the row empty.
  if (InitialPositions.size() < count || _currentData.RandomPositions.size() < count) {
    engine::Log::Errorf("{}: {} faces need as many starting places and destinations ({} and {})", gameObject().name(),
                        count, InitialPositions.size(), _currentData.RandomPositions.size());
    return;
  }
  if (!faceTemplate || !FacesParent) return;
  for (std::size_t k = 0; k < count; ++k) {
    const faces::Person& person = _currentData.Faces[k];
    const int index = static_cast<int>(k);
    engine::GameObject* face = world().Instantiate(
        [&](engine::Transform* parent) { return faceTemplate(parent, person, index); }, FacesParent);
    face->transform().SetPosition(InitialPositions[k]->position());
    _faces.push_back(face);
  }
}

void MemorizeIt::StartMinigame() {
  _initialized = true;
  _timeToStart = static_cast<float>(_currentData.TimeWaiting);
}

void MemorizeIt::Update() {
  if (!_initialized || _started) return;
  _timeToStart -= world().time().deltaTime();
  // The cast drops the fraction: with 2.98 seconds left the label reads 2, and it reads 0 through
  // the last second.
  ShowCount(static_cast<int>(_timeToStart));
  if (_timeToStart > 0) return;
  if (CounterText) CounterText->gameObject().SetActive(false);
  _started = true;
  MoveToRandomPositions();
  if (Shuffled) Shuffled();
}

void MemorizeIt::ShowCount(int seconds) {
  if (seconds == _shownCount) return;
  _shownCount = seconds;
  if (CounterText) CounterText->text = std::to_string(seconds);
}

void MemorizeIt::MoveToRandomPositions() {
  for (std::size_t k = 0; k < _faces.size(); ++k) {
    engine::GameObject& face = *_faces[k];
    if (auto* sorting = face.GetComponent<engine::SortingGroup>())
      sorting->sortingOrder = static_cast<int>(k) + kShuffledOrderBase;
    auto* tween = face.GetComponent<PositionTween>();
    auto* drag = face.GetComponent<DragFace>();
    if (!tween || !drag) continue;
    // With RandomPositions {2, 0, 3, 1}, face 0 takes the x of end anchor 2. Only x is filled in
    // here; the tween keeps the y and z it was built with.
    const int destination = _currentData.RandomPositions[k];
    if (destination < 0 || destination >= static_cast<int>(FinalPositionsPositions.size())) {
      engine::Log::Errorf("{}: face {} has no destination {}", gameObject().name(), k, destination);
      continue;
    }
    const glm::vec3 here = face.transform().localPosition();
    tween->from = {here.x, tween->from.y, tween->from.z};
    tween->to = {FinalPositionsPositions[static_cast<std::size_t>(destination)]->localPosition().x, tween->to.y,
                 tween->to.z};
    tween->Restart();
    drag->Init(static_cast<int>(k), tween->to);
    drag->CheckSolution.Add([this] { CheckSolution(); });
  }
}

void MemorizeIt::CheckSolution() {
  // A level without slots has nothing to decide (and must not win on a drop).
  if (_decided || Solutions.empty()) return;
  // Nothing is judged until all slots are filled, so a wrong face in a part-filled row does not
  // lose yet.
  for (const MemoSolution* slot : Solutions)
    if (!slot->HasFace()) return;
  for (const MemoSolution* slot : Solutions) {
    if (!slot->IsCorrectFace()) {
      Fail();
      return;
    }
  }
  Win();
}

void MemorizeIt::Win() {
  // Set before anything is reported, so a later drop cannot decide the round again.
  _decided = true;
  AdvanceLevelCycle(MemorizeItKey, levelIndex, static_cast<int>(LevelsData.Levels.size()));
  if (Decided) Decided(true);
  LevelResult::ReportWin();
}

void MemorizeIt::Fail() {
  _decided = true;
  if (Decided) Decided(false);
  LevelResult::ReportLose();
}

}  // namespace minigames
