#include "minigames/physics/blast_pop.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"
#include "minigames/physics/pop_face.h"

namespace minigames {
namespace {

// Popped faces stay in the heap this long, then the rest fall into the gap.
constexpr double kPoppedFaceLingers = 0.2;

}  // namespace

void BlastPop::Awake() {
  if (LevelsData.Levels.empty()) return;
  levelIndex = ClampedLevelIndex(kBlastPopKey, static_cast<int>(LevelsData.Levels.size()));
  _currentData = LevelsData.Levels[static_cast<std::size_t>(levelIndex)];
  _popingFaces.reserve(static_cast<std::size_t>(_currentData.count));
  CreateFaces();
}

void BlastPop::OnDestroy() {
  // The faces go with the level; nothing to unsubscribe from once they are gone.
  _allFaces.clear();
}

void BlastPop::CreateFaces() {
  if (!buildHeap || !LevelTransform) return;
  for (PopFace* face : buildHeap(_currentData, *LevelTransform)) {
    face->Pop.Add([this](PopFace& f) { Pop(f); });
    _allFaces.push_back(face->handle<PopFace>());
  }
  _totalFacesInLevel = static_cast<int>(_allFaces.size());
}

void BlastPop::Pop(PopFace& face) {
  if (std::find(_popingFaces.begin(), _popingFaces.end(), &face) == _popingFaces.end()) _popingFaces.push_back(&face);
  // Depth first: each DoPop runs Pop for that face at once.
  for (std::size_t i = 0; i < face.ListOfSameTypeOfFaces.size(); ++i) {
    PopFace* other = face.ListOfSameTypeOfFaces[i].get();
    if (other && !other->Poped) other->DoPop();
  }
  for (PopFace* popped : _popingFaces) {
    if (PopFx) PopFx(popped->transform().position());
    ++effectsShown;
    world().Destroy(&popped->gameObject(), kPoppedFaceLingers);
    --_totalFacesInLevel;
  }
  _popingFaces.clear();
  CheckWin();
}

void BlastPop::CheckWin() {
  if (_totalFacesInLevel <= 0 && !_won) Win();
}

void BlastPop::Win() {
  _won = true;
  AdvanceLevelCycle(kBlastPopKey, levelIndex, static_cast<int>(LevelsData.Levels.size()));
  LevelResult::ReportWin();
}

}  // namespace minigames
