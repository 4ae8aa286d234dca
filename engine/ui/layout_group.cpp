/*
 * Places the children of an element one after another in a row or column. Apply gathers the
 * children that take part, settles their sizes, then walks a cursor through the padded area and
 * writes each child's anchor, size and position. Enabling registers the group with the UI event
 * system and disabling takes it out again.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace engine::ui {

namespace {

void LaidOutChildren(const Transform& parent, bool reverse, std::vector<RectTransform*>& children) {
  children.clear();
  for (const Transform* child : parent.children()) {
    const GameObject& o = child->gameObject();
    // Inactive children are left out entirely, so they take neither room nor a gap.
    if (!o.activeSelf()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    const auto* ignore = o.GetComponent<LayoutIgnore>();
    if (rt && !(ignore && ignore->enabled())) children.push_back(rt);
  }
  if (reverse) std::reverse(children.begin(), children.end());
}

// Places a child so its rect's bottom-left corner lands at corner (in the
// parent's bottom-left based space) with the given size.
void Place(RectTransform& child, glm::vec2 corner, glm::vec2 size) {
  child.SetAnchor({0.f, 0.f});
  child.sizeDelta = size;
  // anchoredPosition places the pivot, not the corner: corner 10, size 40 and pivot 0.5 give 30.
  child.anchoredPosition = corner + child.pivot * size;
}

}  // namespace

void LayoutGroup::OnEnable() { UiEventSystem::Of(world()).RegisterLayout(*this); }
void LayoutGroup::OnDisable() {
  if (auto* events = world().GetSystem<UiEventSystem>()) events->UnregisterLayout(*this);
}

void LayoutGroup::Apply() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*>& children = children_;
  LaidOutChildren(transform(), reverseArrangement, children);
  // This also keeps count above zero for the division below.
  if (children.empty()) return;

  // Work in "along" (a) and "across" (c) terms so one pass serves rows and columns.
  const int a = horizontal_ ? 0 : 1;
  const int c = 1 - a;
  const glm::vec2 own = self->size();
  const glm::vec2 padLow{padding.left, padding.bottom};
  const glm::vec2 padHigh{padding.right, padding.top};
  const glm::vec2 inner = own - padLow - padHigh;
  const bool controlAlong = horizontal_ ? childControlWidth : childControlHeight;
  const bool controlAcross = horizontal_ ? childControlHeight : childControlWidth;
  const float count = static_cast<float>(children.size());
  const float gaps = spacing * (count - 1);
  // With 300 units inside, three children and spacing 30, the gaps take 60 and each child gets 80.
  // If the gaps alone exceed the room, the size stops at 0.
  const float shared = std::max(0.f, (inner[a] - gaps) / count);

  std::vector<glm::vec2>& sizes = sizes_;
  sizes.clear();
  float total = gaps;
  for (const RectTransform* child : children) {
    glm::vec2 s = child->size();
    if (controlAlong) s[a] = shared;
    if (controlAcross) s[c] = inner[c];
    sizes.push_back(s);
    total += s[a];
  }

  const glm::vec2 align = AnchorFractions(childAlignment);
  // A column runs top to bottom, so its free space splits the other way.
  const float alongAlign = horizontal_ ? align.x : 1.f - align.y;
  // The free space turns negative when the children do not fit, and the overflow is then split by
  // the alignment: 200 units of room, a total of 260 and a fraction of 0.5 start the cursor at
  // -30, so 30 stick out at each end.
  float cursor = (inner[a] - total) * alongAlign;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 s = sizes[i];
    glm::vec2 corner;
    // The cursor counts from the left in a row but from the top in a column, while corner is
    // always measured from the bottom left; hence the subtraction, which includes the child's own
    // length.
    corner[a] = horizontal_ ? padLow[a] + cursor : padLow[a] + inner[a] - cursor - s[a];
    corner[c] = padLow[c] + (inner[c] - s[c]) * align[c];
    Place(*children[i], corner, s);
    cursor += s[a] + spacing;
  }
}

}  // namespace engine::ui
