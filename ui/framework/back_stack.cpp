#include "ui/framework/back_stack.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {
// In registration order; the latest of a layer answers first.
std::vector<BackHandler*>& Handlers() {
  static std::vector<BackHandler*> handlers;
  return handlers;
}

void Forget(BackHandler* handler) {
  auto& all = Handlers();
  all.erase(std::remove(all.begin(), all.end(), handler), all.end());
}
}  // namespace

void BackHandler::OnEnable() {
  Forget(this);
  Handlers().push_back(this);
}

void BackHandler::OnDisable() { Forget(this); }

void BackHandler::OnDestroy() { Forget(this); }

namespace back_stack {

bool Press() {
  // A handler may load a scene or close a popup, which changes the list: ask
  // a copy, top layer first, newest first within a layer.
  std::vector<BackHandler*> order(Handlers().rbegin(), Handlers().rend());
  std::stable_sort(order.begin(), order.end(),
                   [](const BackHandler* a, const BackHandler* b) { return a->layer > b->layer; });
  for (BackHandler* handler : order) {
    const auto& live = Handlers();
    if (std::find(live.begin(), live.end(), handler) == live.end()) continue;
    if (handler->OnBack()) return true;
  }
  return false;
}

int HandlerCount() { return static_cast<int>(Handlers().size()); }

}  // namespace back_stack

void BackKeyListener::Update() {
  const engine::Input& input = world().input();
  if (input.GetKeyDown(engine::Key::Back) || input.GetKeyDown(engine::Key::Escape)) back_stack::Press();
}
