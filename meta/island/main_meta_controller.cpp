/*
 * Keeps the current island index, lays the islands out in a row and moves the row's pivot to show
 * the current one. Awake loads the coins and the index and places the islands; LateStart then
 * picks the first screen. Control passes both ways between here and MainCanvas: it calls
 * SelectIsland and DeactivateIsland, and DeactivateIsland calls its OnSelectIsland to carry on
 * with the next island. Index changes are announced through MetaEvents.
 */
#include "meta/island/main_meta_controller.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/stored_value.h"
#include "engine/tween/tweens.h"
#include "meta/coins/coin_manager.h"
#include "meta/island/island.h"
#include "meta/island/main_canvas.h"
#include "meta/island/meta_events.h"

MainMetaController& MainMetaController::Require() {
  if (MainMetaController* controller = instance.get()) return *controller;
  throw std::logic_error("no MainMetaController: the island scene must hold one");
}

void MainMetaController::Awake() {
  // Needs _island and _islandsPivot filled in beforehand: the stored index is clamped to the row's
  // length.
  LoadData();
  SortIslands();
}

void MainMetaController::Start() { StartRoutine(LateStart()); }

void MainMetaController::LoadData() {
  if (const CoinManager* wallet = CoinManager::Instance()) {
    _currentCoins = wallet->balance();
  } else {
    engine::Log::Error("MainMetaController: no coin wallet; the island starts with no coins");
    _currentCoins = 0;
  }
  _currentIslandIndex = engine::stored::Int(kCurrentIslandIndexKey, _currentIslandIndex);
  // An index stored before islands were taken out of the game: start on the
  // nearest island rather than on none.
  const int count = static_cast<int>(_island.size());
  // With 5 islands, a stored 7 becomes 4 and a stored -2 becomes 0. With no islands the index is
  // left alone, and LateStart stops before using it.
  if (count > 0 && (_currentIslandIndex < 0 || _currentIslandIndex >= count)) {
    engine::Log::Warningf("MainMetaController: stored island {} is not in the game ({} islands); using island {}",
                          _currentIslandIndex, count, _currentIslandIndex < 0 ? 0 : count - 1);
    _currentIslandIndex = _currentIslandIndex < 0 ? 0 : count - 1;
  }
}

void MainMetaController::SortIslands() {
  if (!_islandsPivot) return;
  const glm::vec3 pivot = _islandsPivot->position();
  // With the pivot at x = 0, island 2 stands at x = -40, and PivotXFor(2) = 40 later brings it to
  // 0.
  for (std::size_t i = 0; i < _island.size(); ++i)
    _island[i]->transform().SetPosition(pivot - glm::vec3(1, 0, 0) * MOVABLE_STEP * static_cast<float>(i));
}

engine::Routine MainMetaController::LateStart() {
  co_await engine::EndOfFrame();
  if (_island.empty() || !_mainCanvas) {
    if (_mainCanvas) _mainCanvas->SetActiveWindow(MainCanvas::UIWindow::Chooser);
    co_return;
  }
  ChooseCurrentIsland();
  _mainCanvas->OnSelectIsland();
  // SelectIsland refuses a completed island, so no screen is open yet; going back shows the
  // chooser and tries the next island.
  if (GetCurrentIsland()->_isCompleted) _mainCanvas->OnBackToChooser();
}

bool MainMetaController::SelectIsland(int index) {
  Island* island = _island.at(static_cast<std::size_t>(index));
  if (island->_isCompleted) return false;
  _currentIslandIndex = index;
  island->Activate();
  return true;
}

void MainMetaController::DeactivateIsland(int index) {
  Island* island = _island.at(static_cast<std::size_t>(index));
  island->Deactivate();
  if (island->_isCompleted) {
    // Moves on by one island at most. If that one is completed too, or this was the last,
    // OnSelectIsland opens nothing and the chooser stays.
    ChooseNextIsland();
    if (_mainCanvas) _mainCanvas->OnSelectIsland();
  }
  // Written last, so that a move to the next island is what gets stored.
  engine::Prefs::SetInt(kCurrentIslandIndexKey, _currentIslandIndex);
}

Island* MainMetaController::GetCurrentIsland() const {
  return _island.at(static_cast<std::size_t>(_currentIslandIndex));
}

void MainMetaController::ChooseNextIsland() {
  if (_currentIslandIndex + 1 >= static_cast<int>(_island.size())) return;
  ++_currentIslandIndex;
  MoveToCurrentIndex();
  MetaEvents::Require().ChooseIslandIndex(_currentIslandIndex);
}

void MainMetaController::ChoosePreviousIsland() {
  if (_currentIslandIndex <= 0) return;
  --_currentIslandIndex;
  MoveToCurrentIndex();
  MetaEvents::Require().ChooseIslandIndex(_currentIslandIndex);
}

void MainMetaController::ChooseCurrentIsland() {
  // A slide still running would overwrite the jump.
  StopSlide();
  if (_islandsPivot) {
    glm::vec3 position = _islandsPivot->position();
    position.x = PivotXFor(_currentIslandIndex);
    _islandsPivot->SetPosition(position);
  }
  MetaEvents::Require().ChooseIslandIndex(_currentIslandIndex);
}

void MainMetaController::MoveToCurrentIndex() {
  // A quick second tap restarts the slide from where the row is now.
  StopSlide();
  if (_islandsPivot) slide_ = engine::Tweens::MoveX(*_islandsPivot, PivotXFor(_currentIslandIndex), kSlideSeconds);
}

void MainMetaController::StopSlide() {
  if (slide_) slide_->Kill();
  slide_.reset();
}

void MainMetaController::OnBackToChooser() {
  if (_mainCanvas) _mainCanvas->OnBackToChooser();
}
