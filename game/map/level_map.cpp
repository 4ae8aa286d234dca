#include "game/map/level_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/stored_value.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/map/level_button.h"
#include "game/map/map_scroller.h"
#include "game/seam/scene_names.h"

namespace ui = engine::ui;

namespace {

// Moves `element` onto the point of the map where `target`'s pivot is,
// whatever their parents and anchors.
void PlaceOver(ui::RectTransform& element, const ui::RectTransform& target) {
  ui::RectTransform* parent = element.parentRect();
  if (!parent) return;
  const glm::vec2 local = parent->ScreenToLocal(target.ScreenPivot());
  const engine::Rect area = parent->rect();
  const glm::vec2 anchorPoint{area.x + element.anchorMin.x * area.width, area.y + element.anchorMin.y * area.height};
  element.anchoredPosition = local - anchorPoint;
}

}  // namespace

void LevelMap::Start() {
  Init();
  if (_continue) _continue->onClick.Add([this] { NextLevel(); });
  SetComplete();
  ScrollToProgress();
}

void LevelMap::Init() {
  // A damaged store can hold less than zero, or more than a counter may.
  Level = engine::stored::Counter(kLevelKey);
  // Past the last button the road starts again with the next numbers, so
  // the player's place is always on the map.
  firstShown_ = ButtonCount() > 0 ? Level / ButtonCount() * ButtonCount() : 0;
  for (int i = 0; i < ButtonCount(); ++i)
    if (LevelButton* button = _buttons[static_cast<std::size_t>(i)].get())
      button->Init(firstShown_ + i, static_cast<float>(i) / kButtonsPerSecond);
  if (_levelLabel) _levelLabel->text = fmt::format("LEVEL {}", Level + 1);
}

void LevelMap::SetComplete() {
  for (int i = 0; i < Level - firstShown_ && i < ButtonCount(); ++i)
    if (LevelButton* button = _buttons[static_cast<std::size_t>(i)].get()) button->SetCompleteVisual();
  if (_youArrow) _youArrow->SetActive(false);
  if (_currentGlow) _currentGlow->SetActive(false);
  LevelButton* current = CurrentButton();
  if (!current) return;
  current->SetCurrentLevel(_head, _headSize);
  current->FinishAppearAnimation.Add([self = handle<LevelMap>(), button = current->handle<LevelButton>()] {
    if (self && button) self->ShowArrowOn(*button);
  });
}

void LevelMap::NextLevel() { world().LoadScene(Scenes::kParents); }

LevelButton* LevelMap::CurrentButton() const {
  const int index = Level - firstShown_;
  if (index < 0 || index >= ButtonCount()) return nullptr;
  return _buttons[static_cast<std::size_t>(index)].get();
}

void LevelMap::ShowArrowOn(LevelButton& button) {
  auto* target = button.GetComponent<ui::RectTransform>();
  for (engine::GameObject* marker : {_youArrow.get(), _currentGlow.get()}) {
    if (!marker) continue;
    marker->SetActive(true);
    auto* rect = marker->GetComponent<ui::RectTransform>();
    if (rect && target) PlaceOver(*rect, *target);
  }
  engine::AudioSystem::Shared().Play("pop", 0.7f);
}

void LevelMap::ScrollToProgress() {
  if (!_scroller || _buttons.empty()) return;
  // With every level done, the last one is the player's place on the map.
  const LevelButton* focus = CurrentButton();
  if (!focus) focus = _buttons.back().get();
  if (!focus) return;
  if (auto* rect = focus->GetComponent<ui::RectTransform>()) _scroller->CenterOn(*rect);
}
