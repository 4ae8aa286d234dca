/*
 * Routes the static calls of levels and screens to the flow that the provided accessor returns at
 * that moment. The pointer is never cached here, so once the accessor gives null, reports do
 * nothing and IsPlaying answers true.
 */
#include "game/seam/level_result.h"

#include <utility>

#include "engine/core/game_object.h"

namespace {
std::function<LevelFlow*()>& Provider() {
  static std::function<LevelFlow*()> provider;
  return provider;
}

// Climbs the parent chain from the node, so the root itself counts as within.
bool IsWithin(const engine::GameObject& node, const engine::GameObject& root) {
  for (const engine::Transform* t = &node.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}
}  // namespace

LevelFlow* LevelFlow::Current() { return Provider() ? Provider()() : nullptr; }

void LevelFlow::Provide(std::function<LevelFlow*()> current) { Provider() = std::move(current); }

void ResetLevelFlowForTests() { Provider() = nullptr; }

LevelResult* LevelResult::Current() { return LevelFlow::Current(); }

bool LevelResult::IsPlaying(const engine::GameObject& node) {
  const LevelResult* flow = Current();
  if (!flow) return true;
  if (flow->IsOver() || flow->IsCovered()) return false;
  const engine::GameObject* current = flow->CurrentLevel();
  // Before a current sub-level is set, a node anywhere passes; afterwards only those under it do.
  return !current || IsWithin(node, *current);
}

void LevelResult::ReportWin() {
  if (LevelResult* flow = Current()) flow->Win();
}

void LevelResult::ReportLose() {
  if (LevelResult* flow = Current()) flow->Lose();
}
