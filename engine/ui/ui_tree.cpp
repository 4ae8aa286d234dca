/*
 * Flattens a canvas into a list, depth first, handing placement and group state down from each
 * node to its children, so no node has to climb back up the tree.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

// Children that belong to this canvas's walk.
template <typename F>
void ForEachWalkedChild(const Transform& parent, F&& f) {
  for (Transform* child : parent.children()) {
    GameObject& o = child->gameObject();
    // Checking the object's own flag is enough: the walk never goes below an inactive object, and
    // the root was checked against its whole hierarchy.
    if (!o.activeSelf() || o.GetComponent<Canvas>()) continue;
    if (RectTransform* rt = o.GetComponent<RectTransform>()) f(o, *rt);
  }
}

void FlattenBelow(const UiNode& parent, std::vector<UiNode>& out) {
  ForEachWalkedChild(parent.object->transform(), [&](GameObject& o, RectTransform& rt) {
    UiNode node{&o, &rt, parent.toCanvas * rt.LocalToParent(parent.localRect), rt.RectIn(parent.localRect),
                Descend(parent.groups, o)};
    out.push_back(node);
    FlattenBelow(node, out);
  });
}

}  // namespace

void FlattenCanvas(const Canvas& canvas, std::vector<UiNode>& nodes) {
  nodes.clear();
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy()) return;
  RectTransform& rt = canvas.rectTransform();
  nodes.push_back(UiNode{&root, &rt, rt.LocalToCanvas(), rt.rect(), Descend(GroupState{}, root)});
  // A copy, because FlattenBelow appends to the same vector and a reference to its first element
  // could dangle when it grows.
  const UiNode rootNode = nodes.front();
  FlattenBelow(rootNode, nodes);
}

}  // namespace engine::ui
