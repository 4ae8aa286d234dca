/*
 * Counts finished nails: Start subscribes to each nail's NailCompleted, and with five nails the
 * fifth call to OnNailCompleted raises AllNailsPainted. Init only gives the polish sprites to the
 * renderers, skipping empty handles.
 */
#include "minigames/painting/nail_game_manager.h"

void NailGameManager::Start() {
  for (const engine::Handle<DetectNailPaint>& nail : DetectNailPaints)
    if (nail) nail->NailCompleted.Add([this] { OnNailCompleted(); });
  _currentCompletedNails = 0;
  _totalNails = static_cast<int>(DetectNailPaints.size());
}

void NailGameManager::Init(const NailData& data) {
  const auto sprites = data.All();
  const engine::Handle<engine::SpriteRenderer>* renderers[] = {&Nail1, &Nail2, &Nail3, &Nail4, &Nail5};
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (*renderers[i]) (*renderers[i])->sprite = sprites[i];
}

void NailGameManager::OnNailCompleted() {
  ++_currentCompletedNails;
  if (_currentCompletedNails == _totalNails) AllNailsPainted.Invoke();
}
