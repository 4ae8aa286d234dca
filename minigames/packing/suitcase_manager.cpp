/*
 * Collects the items once in Start, then counts the correctly placed ones after every release and
 * reports the win when none is missing. The needed count is fixed in Start, so items added later
 * take no part.
 */
#include "minigames/packing/suitcase_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/seam/level_result.h"
#include "minigames/packing/suitcase_item.h"

namespace minigames {

void SuitcaseManager::Start() {
  if (!ObjectsTransform) return;
  for (int i = 0; i < ObjectsTransform->childCount(); ++i) {
    engine::GameObject& child = ObjectsTransform->GetChild(i)->gameObject();
    auto* item = child.GetComponent<SuitcaseItem>();
    if (!item) {
      engine::Log::Errorf("suitcase: '{}' under the items has no SuitcaseItem; it is left out", child.name());
      continue;
    }
    _items.push_back(item->handle<SuitcaseItem>());
    ++_itemsNeededToWin;
    // Clearing first makes CheckWin the sole listener; a handler added before Start is lost.
    item->CheckPosition.Clear();
    item->CheckPosition.Add([this] { CheckWin(); });
  }
}

void SuitcaseManager::CheckWin() {
  if (_won) return;
  const auto correct = std::count_if(_items.begin(), _items.end(), [](const engine::Handle<SuitcaseItem>& item) {
    return item && item->PositionCorrect();
  });
  if (correct != _itemsNeededToWin) return;
  // Set before the callbacks, so a check they might cause returns at once.
  _won = true;
  if (FinishAnimation) FinishAnimation();
  LevelResult::ReportWin();
}

}  // namespace minigames
