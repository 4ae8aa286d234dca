/*
 * Lists a path's descendants, each child before its own children; path_objs holds plain pointers,
 * so a changed hierarchy has to be collected again.
 */
#include "minigames/paths/path_editor.h"

#include "engine/core/transform.h"

namespace minigames {
namespace {

void Collect(engine::Transform& node, std::vector<engine::Transform*>& into) {
  for (int i = 0; i < node.childCount(); ++i) {
    engine::Transform* child = node.GetChild(i);
    into.push_back(child);
    Collect(*child, into);
  }
}

}  // namespace

void PathEditor::CollectWaypoints() {
  path_objs.clear();
  Collect(transform(), path_objs);
}

}  // namespace minigames
