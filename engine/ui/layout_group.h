#pragma once
// Lines up the active children of an element in a row or a column: the
// sub-level markers under a level button, the buttons along a popup's foot.
// Children are placed by their rects (their Transform scale is not counted),
// in sibling order, and re-laid out by the UI event system every frame before
// hit tests and drawing; Apply lays them out at once.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Children marked this way keep their own placement.
class LayoutIgnore : public Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};

class LayoutGroup : public Behaviour {
 public:
  float spacing = 0;
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Control: the group sets the children's size along that axis. Along the
  // row, controlled children share the free length equally; across it they
  // fill the padded height (or width).
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  void Apply();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  bool WantsTick() const override { return false; }

 private:
  bool horizontal_;
  // Scratch for Apply, which runs every frame: kept to reuse its memory.
  std::vector<RectTransform*> children_;
  std::vector<glm::vec2> sizes_;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine::ui
