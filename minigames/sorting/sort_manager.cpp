/*
 * Deals the faces and decides when the level is won. All live managers share one SortingGames
 * object, registered with FaceHolderGame from the first Awake to the last OnDestroy. A placed face
 * is reported there, passed up to the manager above its holder, and answered by a fresh count of
 * full groups.
 */
#include "minigames/sorting/sort_manager.h"

#include <numeric>

#include "engine/core/log.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/sorting/sort_group.h"
#include "minigames/sorting/sort_picture.h"

namespace minigames {
namespace {

// The one sorting game the holders know of, live while any sorting level is.
class SortingGames : public FaceHolderGame {
 public:
  int live = 0;
  void FacePlaced(FaceHolder& holder) override {
    if (SortManager* manager = holder.gameObject().GetComponentInParent<SortManager>()) manager->CheckSortGroups();
  }
  bool Owns(const FaceHolder& holder) const override {
    return holder.gameObject().GetComponentInParent<SortManager>() != nullptr;
  }
};

// A single static object keeps one address, which OnDestroy compares with the registered game.
SortingGames& Games() {
  static SortingGames games;
  return games;
}

}  // namespace

void SortManager::Awake() {
  if (Games().live++ == 0) FaceHolderGame::SetSorting(&Games());
}

// Unregisters only when the last sorting level goes, and only if the registered game is still this
// one, so another game set meanwhile is left in place.
void SortManager::OnDestroy() {
  if (--Games().live == 0 && FaceHolderGame::Sorting() == &Games()) FaceHolderGame::SetSorting(nullptr);
}

void SortManager::Start() {
  sortGroups = gameObject().GetComponentsInChildren<SortGroup>(true);
  FaceHolders = faceHolders();
  // The deal below reports to the groups before the holders' own first tick.
  for (FaceHolder* holder : FaceHolders) holder->mode = FaceHolder::Mode::FaceSorting;
  // This shuffle is what makes the deal random, because getFreeHolder simply takes the first empty
  // holder in the list.
  Helper::ShuffleItems(FaceHolders);
  SpawnFaces();
}

std::vector<FaceHolder*> SortManager::faceHolders() const {
  return gameObject().GetComponentsInChildren<FaceHolder>(true);
}

// With five pictures shuffled to 3, 0, 4, 1, 2, kinds 3, 0 and 4 are dealt, four faces each.
void SortManager::SpawnFaces() {
  if (!faceTemplate || static_cast<int>(sprites.size()) < kKindsDealt) {
    engine::Log::Errorf("sorting level '{}': needs {} pictures, has {}", gameObject().name(), kKindsDealt,
                        sprites.size());
    return;
  }
  std::vector<int> kinds(sprites.size());
  std::iota(kinds.begin(), kinds.end(), 0);
  Helper::ShuffleItems(kinds);
  for (int k = 0; k < kKindsDealt; ++k) {
    const int picture = kinds[static_cast<std::size_t>(k)];
    for (int i = 0; i < kFacesPerKind; ++i) {
      FaceHolder* holder = getFreeHolder();
      if (!holder) {
        engine::Log::Errorf("sorting level '{}': fewer than {} holders", gameObject().name(),
                            kKindsDealt * kFacesPerKind);
        return;
      }
      SortFace* face = faceTemplate(sprites[static_cast<std::size_t>(picture)], transform());
      // Set before the face is stuck, because a placement report makes the groups read the
      // picture.
      face->gameObject().AddComponent<SortPicture>()->picture = picture;
      face->StickToHolder(*holder);
    }
  }
}

FaceHolder* SortManager::getFreeHolder() const {
  for (FaceHolder* holder : FaceHolders)
    if (!holder->current_face) return holder;
  return nullptr;
}

void SortManager::CheckSortGroups() {
  if (sortGroups.empty() || won_) return;
  int full = 0;
  for (const SortGroup* group : sortGroups) full += group->CheckIfFull() ? 1 : 0;
  if (full < kGroupsToWin) return;
  // Set before the callback and the report, so a placement during either cannot win a second time.
  won_ = true;
  if (onSorted) onSorted();
  LevelResult::ReportWin();
}

}  // namespace minigames
