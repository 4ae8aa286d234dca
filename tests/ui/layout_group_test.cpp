/*
 * Checks how layout groups place and size their children, reading the results back as canvas
 * bounds. The row tests share a fixture that builds a row with its children and hands out the
 * group, which a test then configures. Setting a property moves nothing by itself: the tests call
 * Apply, let a frame pass, or refresh the layout through the event system before they read
 * positions. The last test nests two groups and depends on the outer one being handled first.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_event_system.h"
#include "ui_test_support.h"

namespace {

using engine::Rect;
using ui_test::CaseName;
namespace ui = engine::ui;

// A 600x200 row at the canvas's bottom-left corner, so canvas bounds read as
// positions inside the row.
class LayoutRow : public testing::Test {
 protected:
  // Fills row and kids, then adds the group last. It is meant to be called once per test, since
  // kids is never cleared. Children start centred in the row, so a child the group failed to move
  // shows up at the wrong place.
  ui::HorizontalLayoutGroup& MakeRow(int children, glm::vec2 childSize) {
    row = &w.Element("Row", canvas.rectTransform(), {0, 0}, {0, 0}, {600, 200});
    // With the pivot at the corner the row starts at canvas (0, 0); about a centred pivot, half of
    // it would lie outside.
    row->pivot = {0, 0};
    for (int i = 0; i < children; ++i) {
      auto& child = w.Element("Marker" + std::to_string(i), *row, {0.5f, 0.5f}, {0, 0}, childSize);
      kids.push_back(&child);
    }
    return *row->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  }
  // Values come in creation order, not in the order of arrangement, and are read fresh from the
  // current bounds.
  std::vector<float> Lefts() const {
    std::vector<float> xs;
    for (auto* k : kids) xs.push_back(k->CanvasBounds().x);
    return xs;
  }

  ui_test::UiWorld w;
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  ui::RectTransform* row = nullptr;
  std::vector<ui::RectTransform*> kids;
};

struct AlignCase {
  const char* name;
  ui::TextAnchor alignment;
  float firstLeft;
  float bottom;
};

class RowAlignment : public LayoutRow, public testing::WithParamInterface<AlignCase> {};

TEST_P(RowAlignment, PlacesTheRowByItsAlignmentInsideThePadding) {
  const AlignCase& c = GetParam();
  auto& layout = MakeRow(3, {100, 80});
  layout.spacing = 20;
  layout.padding = {10, 30, 15, 5};  // left, right, top, bottom
  layout.childAlignment = c.alignment;
  layout.Apply();
  // 3 x 100 + 2 x 20 = 340 wide, in a 560 x 180 padded inside.
  const std::vector<float> lefts = Lefts();
  EXPECT_NEAR(lefts[0], c.firstLeft, 1e-3f);
  EXPECT_NEAR(lefts[1], c.firstLeft + 120, 1e-3f);
  EXPECT_NEAR(lefts[2], c.firstLeft + 240, 1e-3f);
  for (auto* k : kids) {
    EXPECT_NEAR(k->CanvasBounds().y, c.bottom, 1e-3f);
    EXPECT_NEAR(k->size().x, 100, 1e-3f);  // sizes are left alone
  }
}

// Upper left: 10 from the left, and 200 - 15 - 80 = 105 up. Middle centre: 10 + (560 - 340) / 2 =
// 120 and 5 + (180 - 80) / 2 = 55. Lower right: 600 - 30 - 340 = 230 and the bottom padding of 5.
// The four paddings differ so that a mixed-up side changes a result.
INSTANTIATE_TEST_SUITE_P(Alignments, RowAlignment,
                         testing::Values(AlignCase{"upper_left", ui::TextAnchor::UpperLeft, 10, 105},
                                         AlignCase{"middle_center", ui::TextAnchor::MiddleCenter, 120, 55},
                                         AlignCase{"lower_right", ui::TextAnchor::LowerRight, 230, 5}),
                         CaseName{});

TEST_F(LayoutRow, ControlledChildrenShareTheWidthAndFillTheHeight) {
  auto& layout = MakeRow(4, {50, 50});
  layout.spacing = 20;
  layout.padding = {10, 10, 10, 10};
  layout.childControlWidth = true;
  layout.childControlHeight = true;
  layout.Apply();
  // (580 - 3 x 20) / 4 = 130 each.
  for (std::size_t i = 0; i < kids.size(); ++i) {
    // A step is 130 + 20 = 150, starting at the left padding of 10. The height is 200 less 10
    // above and below, and the children's own 50 x 50 is overwritten.
    ui_test::ExpectRectNear(kids[i]->CanvasBounds(), Rect{10 + 150.f * static_cast<float>(i), 10, 130, 180});
  }
}

TEST_F(LayoutRow, SkipsInactiveAndIgnoredChildrenAndCanRunBackwards) {
  auto& layout = MakeRow(4, {100, 100});
  layout.spacing = 10;
  kids[1]->gameObject().SetActive(false);
  kids[2]->gameObject().AddComponent<ui::LayoutIgnore>();
  // A position no layout would produce, so finding it unchanged proves the group did not write to
  // the ignored child.
  kids[2]->anchoredPosition = {-999, 0};
  layout.Apply();
  EXPECT_NEAR(kids[0]->CanvasBounds().x, 0, 1e-3f);
  // The last child takes the second slot, 100 + 10 = 110, so the two skipped ones leave neither a
  // gap nor extra spacing.
  EXPECT_NEAR(kids[3]->CanvasBounds().x, 110, 1e-3f);
  EXPECT_EQ(kids[2]->anchoredPosition, glm::vec2(-999, 0));

  layout.reverseArrangement = true;
  layout.Apply();
  EXPECT_NEAR(kids[3]->CanvasBounds().x, 0, 1e-3f);
  EXPECT_NEAR(kids[0]->CanvasBounds().x, 110, 1e-3f);
}

TEST_F(LayoutRow, KeepsUpWithChildrenAddedLaterOnItsOwn) {
  auto& layout = MakeRow(2, {100, 100});
  layout.spacing = 10;
  // Lets the group arrange its first two children, so that the later child arrives in a row
  // already laid out.
  w.Idle(1);
  auto& late = w.Element("Late", *row, {0.5f, 0.5f}, {0, 0}, {100, 100});
  EXPECT_NEAR(late.CanvasBounds().x, 250, 1e-3f);  // not laid out yet: centred in the row
  w.Idle(1);
  // One frame without a call to Apply is enough: the third slot starts at 2 x (100 + 10) = 220.
  EXPECT_NEAR(late.CanvasBounds().x, 220, 1e-3f);
}

TEST(LayoutColumn, StacksFromTheTopDown) {
  ui_test::UiWorld w;
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  auto& column = w.Element("Column", canvas.rectTransform(), {0, 0}, {0, 0}, {200, 500});
  column.pivot = {0, 0};
  std::vector<ui::RectTransform*> items;
  for (int i = 0; i < 3; ++i) items.push_back(&w.Element("Item", column, {0.5f, 0.5f}, {0, 0}, {200, 100}));
  auto* layout = column.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 25;
  layout->padding.top = 40;
  layout->childAlignment = ui::TextAnchor::UpperCenter;
  layout->Apply();
  // Counted down from the top of the 500 high column: 500 - 40 - 100 = 360, then 100 + 25 = 125
  // lower for each further item.
  EXPECT_NEAR(items[0]->CanvasBounds().y, 360, 1e-3f);
  EXPECT_NEAR(items[1]->CanvasBounds().y, 235, 1e-3f);
  EXPECT_NEAR(items[2]->CanvasBounds().y, 110, 1e-3f);
}

TEST(NestedLayout, OneRefreshSizesTheInnerGroupBeforeItArrangesItsItems) {
  ui_test::UiWorld w;
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  auto& outer = w.Element("Outer", canvas.rectTransform(), {0, 0}, {0, 0}, {600, 200});
  outer.pivot = {0, 0};
  auto& inner = w.Element("Inner", outer, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& item = w.Element("Item", inner, {0.5f, 0.5f}, {0, 0}, {50, 50});
  // The inner group is enabled first, so it is known first.
  inner.gameObject().AddComponent<ui::VerticalLayoutGroup>()->childAlignment = ui::TextAnchor::UpperCenter;
  auto* row = outer.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  row->childControlWidth = true;
  row->childControlHeight = true;
  // Parents have to be arranged before their children here. Going by the order in which the groups
  // became known would place the item against the inner group's old 100 x 100 size instead of 600
  // x 200.
  ui::UiEventSystem::Of(w.world).RefreshLayout();
  EXPECT_NEAR(inner.CanvasBounds().height, 200, 1e-3f);
  EXPECT_NEAR(item.CanvasBounds().y, 150, 1e-3f) << "at the top of the inner group's final size";
  EXPECT_NEAR(item.CanvasBounds().x, 275, 1e-3f);

  // A group switched off no longer arranges.
  row->SetEnabled(false);
  outer.sizeDelta = {300, 200};
  ui::UiEventSystem::Of(w.world).RefreshLayout();
  // The inner group keeps the width from the last layout; an active row would have cut it to 300.
  EXPECT_NEAR(inner.CanvasBounds().width, 600, 1e-3f);
}

}  // namespace
