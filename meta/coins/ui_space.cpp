/*
 * Converts positions between UI parents and duplicates UI elements for the coin effects. Positions
 * go through canvas space, the one frame that two elements under different parents share. Copies
 * are built by a recursive walk that creates an object, adds its rect, image and text field by
 * field, and then descends into its children. The whole walk runs inside one world batch.
 */
#include "meta/coins/ui_space.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace coins {

namespace ui = engine::ui;

// The origin of an element's own space is its pivot, so (0, 0) is the point carried over. The
// result is then shifted from space's pivot to its centre: in a 200 by 100 space with its pivot at
// the lower left, the point (130, 50) becomes (30, 0). The matrix of space is inverted, so space
// must not be scaled to zero.
glm::vec2 LocalPointIn(const ui::RectTransform& element, const ui::RectTransform& space) {
  const glm::vec2 onCanvas = ui::Apply(element.LocalToCanvas(), {0, 0});
  const glm::vec2 inSpace = ui::Apply(glm::inverse(space.LocalToCanvas()), onCanvas);
  return inSpace - space.rect().center();
}

void PlaceAtLocalPosition(ui::RectTransform& element, glm::vec2 local) {
  element.SetAnchor({0.5f, 0.5f});
  element.pivot = {0.5f, 0.5f};
  element.anchoredPosition = local;
}

namespace {

void CopyRect(const ui::RectTransform& from, ui::RectTransform& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  // Scale and rotation live on the transform; the position already came across as
  // anchoredPosition.
  to.transform().SetLocalScale(from.transform().localScale());
  to.transform().SetLocalRotation(from.transform().localRotation());
}

void CopyGraphic(const ui::Graphic& from, ui::Graphic& to) {
  to.color = from.color;
  to.raycastTarget = from.raycastTarget;
  to.SetEnabled(from.enabled());
}

// Fields are copied by hand, here and in CopyText, so a field added to the component has to be
// added here too or copies keep its default.
void CopyImage(const ui::Image& from, engine::GameObject& target) {
  auto* to = target.AddComponent<ui::Image>();
  CopyGraphic(from, *to);
  to->sprite = from.sprite;
  to->type = from.type;
  to->preserveAspect = from.preserveAspect;
  to->fillMethod = from.fillMethod;
  to->fillOrigin = from.fillOrigin;
  to->fillClockwise = from.fillClockwise;
  to->fillAmount = from.fillAmount;
  to->fillCenter = from.fillCenter;
  to->pixelsPerUnitMultiplier = from.pixelsPerUnitMultiplier;
  to->borderOverride = from.borderOverride;
}

void CopyText(const ui::Text& from, engine::GameObject& target) {
  auto* to = target.AddComponent<ui::Text>();
  CopyGraphic(from, *to);
  to->text = from.text;
  to->font = from.font;
  to->fontSize = from.fontSize;
  to->alignment = from.alignment;
  to->outlineWidth = from.outlineWidth;
  to->outlineColor = from.outlineColor;
  to->shadow = from.shadow;
  to->shadowColor = from.shadowColor;
  to->shadowOffset = from.shadowOffset;
  to->wrap = from.wrap;
  to->lineSpacing = from.lineSpacing;
  to->bestFit = from.bestFit;
  to->minFontSize = from.minFontSize;
}

ui::RectTransform& CopyTree(const ui::RectTransform& source, ui::RectTransform& parent) {
  const engine::GameObject& from = source.gameObject();
  engine::GameObject* object = parent.world().CreateObject(from.name(), &parent.transform());
  object->SetActive(from.activeSelf());
  object->SetLayer(from.layer());
  object->SetTag(from.tag());
  auto* rect = object->AddComponent<ui::RectTransform>();
  CopyRect(source, *rect);
  if (const auto* image = from.GetComponent<ui::Image>()) CopyImage(*image, *object);
  if (const auto* text = from.GetComponent<ui::Text>()) CopyText(*text, *object);
  for (engine::Transform* child : from.transform().children()) {
    // A child without a RectTransform is left out together with everything below it.
    if (const auto* childRect = child->gameObject().GetComponent<ui::RectTransform>()) CopyTree(*childRect, *rect);
  }
  return *rect;
}

}  // namespace

// parent must not be source or lie beneath it, or the walk would meet its own copy among the
// children.
ui::RectTransform& CopyUiElement(const ui::RectTransform& source, ui::RectTransform& parent) {
  engine::World& world = parent.world();
  world.BeginBatch();  // the copy wakes up whole, like a template copy
  ui::RectTransform& copy = CopyTree(source, parent);
  world.EndBatch();
  return copy;
}

}  // namespace coins
