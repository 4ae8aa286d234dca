/*
 * Switches between the chooser and filler screens and hides the arrow that has nowhere left to go.
 * Selecting and leaving an island go through MainMetaController, which holds the current index.
 * Island events arrive through subscriptions made in Start and cancelled in OnDestroy.
 */
#include "meta/island/main_canvas.h"

#include "engine/core/world.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"

void MainCanvas::Start() {
  MetaEvents& events = MetaEvents::Require();
  onIslandComplete_.To(events, &MetaEvents::OnIslandComplete, [this] { OnIslandComplete(); });
  onChooseIslandIndex_.To(events, &MetaEvents::OnChooseIslandIndex, [this](int index) { OnChooseIslandIndex(index); });
  if (const MainMetaController* controller = MainMetaController::instance.get())
    OnChooseIslandIndex(controller->currentIslandIndex());
}

void MainCanvas::OnDestroy() {
  onIslandComplete_.Cancel();
  onChooseIslandIndex_.Cancel();
}

void MainCanvas::OnSelectIsland() {
  MainMetaController& controller = MainMetaController::Require();
  if (controller.SelectIsland(controller.currentIslandIndex())) SetActiveWindow(UIWindow::Filler);
}

void MainCanvas::OnBackToChooser() {
  MainMetaController& controller = MainMetaController::Require();
  const int index = controller.currentIslandIndex();
  // Comes before DeactivateIsland, which for a completed island calls OnSelectIsland and may open
  // the filler on the next one; the other way round, the chooser would replace that filler.
  SetActiveWindow(UIWindow::Chooser);
  controller.DeactivateIsland(index);
}

void MainCanvas::SetActiveWindow(UIWindow windowType) {
  for (const auto& window : _uiWindow)
    if (engine::GameObject* object = window.get()) object->SetActive(false);
  if (engine::GameObject* shown = _uiWindow.at(static_cast<std::size_t>(windowType)).get()) shown->SetActive(true);
}

void MainCanvas::OnIslandComplete() { OnBackToChooser(); }

void MainCanvas::OnChooseIslandIndex(int index) {
  ShowArrow(ArrowSide::Left, true);
  ShowArrow(ArrowSide::Right, true);
  if (index == 0) ShowArrow(ArrowSide::Left, false);
  const MainMetaController* controller = MainMetaController::instance.get();
  const int count = controller ? static_cast<int>(controller->islands().size()) : 0;
  // With 3 islands, index 2 gives 3 >= 3 and hides the right arrow; at index 0 a single island, or
  // none, hides both.
  if (index + 1 >= count) ShowArrow(ArrowSide::Right, false);
}

void MainCanvas::ShowArrow(ArrowSide side, bool shown) {
  if (engine::GameObject* arrow = _arrow.at(static_cast<std::size_t>(side)).get()) arrow->SetActive(shown);
}
