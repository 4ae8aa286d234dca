/*
 * Reads one pointer per frame and turns it into Holded and EndHold calls on MetaEvents. Update and
 * OnApplicationPause share two flags, so a hold that a pause has ended is not ended again by its
 * later release.
 */
#include "meta/island/hold_input.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/ui/ui_event_system.h"
#include "meta/island/meta_events.h"

HoldInput::Pointer HoldInput::Primary() const {
  const engine::Input& input = world().input();
  Pointer pointer;
  if (input.touchCount() > 0) {
    const engine::Touch& touch = input.GetTouch(0);
    pointer.position = touch.position;
    pointer.released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    pointer.held = !pointer.released;
    return pointer;
  }
  pointer.position = input.mousePosition();
  pointer.held = input.GetMouseButton();
  pointer.released = input.GetMouseButtonUp();
  return pointer;
}

bool HoldInput::IsOverUI() const {
  const auto* events = world().GetSystem<engine::ui::UiEventSystem>();
  return events && events->IsPointerOverUi(Primary().position);
}

void HoldInput::Update() {
  MetaEvents* events = MetaEvents::instance.get();
  if (!events) return;
  const Pointer pointer = Primary();
  holdOpen_ = pointer.held;
  if (pointer.held) endedByPause_ = false;
  if (pointer.held && !IsOverUI()) events->Holded();
  // The exchange reads and clears the mark in one go, so it swallows a single release. A fresh
  // press clears it too, in case that release was never seen.
  if (pointer.released && !std::exchange(endedByPause_, false)) events->EndHold();
}

void HoldInput::OnApplicationPause(bool paused) {
  if (!paused || !holdOpen_) return;
  holdOpen_ = false;
  endedByPause_ = true;
  if (MetaEvents* events = MetaEvents::instance.get()) events->EndHold();
}
