#pragma once
// Positions shared by the coin effects. A "local position" of an element is
// where its pivot sits relative to the centre of its parent's rect, so an
// element anchored at its parent's centre has its anchoredPosition as local
// position, and the canvas centre is (0, 0) of a layer that fills the canvas.
#include <glm/glm.hpp>

#include <string>

namespace engine::ui {
class RectTransform;
}

namespace coins {

// Where element's pivot lies in space, relative to space's centre, whatever
// their parents are (both must be on the same canvas).
glm::vec2 LocalPointIn(const engine::ui::RectTransform& element, const engine::ui::RectTransform& space);

// Anchors element at its parent's centre (pivot centred) and puts its pivot at
// local position there.
void PlaceAtLocalPosition(engine::ui::RectTransform& element, glm::vec2 local);

// A copy of a UI element with its image and text and everything below it,
// made a child of parent. The copy keeps the source's name and active flag.
engine::ui::RectTransform& CopyUiElement(const engine::ui::RectTransform& source, engine::ui::RectTransform& parent);

}  // namespace coins
