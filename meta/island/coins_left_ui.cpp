/*
 * Keeps the label beside the current island's marker and passes the marker's fill steps on to the
 * coin button. Enabling it subscribes to the marker and takes over its object; disabling it drops
 * the subscriptions. Each new object and each fill step runs MoveToMarker, which anchors the label
 * in canvas units and works out the sideways offset, and then FaceTheScreen, which uses both to
 * choose the panel's side. The marker and the object are held by handle, so each use checks that
 * they still exist.
 */
#include "meta/island/coins_left_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/label_spot.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/renderer_looks.h"

void CoinsLeftUI::OnEnable() {
  MainMetaController* controller = MainMetaController::instance.get();
  if (!controller || controller->islands().empty()) return;
  OnIslandActivate(controller->GetCurrentIsland());
}

void CoinsLeftUI::OnDisable() {
  // The label comes back every time the filler screen opens: following the
  // marker only while on screen keeps one handler, so one coin per step.
  Detach();
}

void CoinsLeftUI::OnDestroy() { Detach(); }

void CoinsLeftUI::Detach() {
  onSetObject_.Cancel();
  onEndObject_.Cancel();
  onFill_.Cancel();
  _isSubscribed = false;
}

void CoinsLeftUI::OnIslandActivate(Island* island) {
  FillerMarker* marker = island ? island->fillerMarker() : nullptr;
  _currentFillerMarker = marker ? marker->handle<FillerMarker>() : nullptr;
  if (!marker) return;
  onSetObject_.To(*marker, &FillerMarker::OnSetObjectFiller, [this](FillerObject* object) { OnSetObject(object); });
  onEndObject_.To(*marker, &FillerMarker::OnEndObjectFiller, [this] { OnEndObject(); });
  onFill_.To(*marker, &FillerMarker::OnFillObject, [this] { OnFill(); });
  _isSubscribed = true;
  // The marker may have picked its object before the label was listening, so the current one is
  // fetched instead of waiting for the next event.
  OnSetObject(marker->currentFillerObject());
}

// With a null object the text keeps its last number, but the label is still restored and moved.
void CoinsLeftUI::OnSetObject(FillerObject* fillerObject) {
  _currentFillerObject = fillerObject ? fillerObject->handle<FillerObject>() : nullptr;
  UpdateLeftCoinsText();
  // Back to full size first: a label that shrank away at the end of the last
  // object pops in again instead of punching at nothing.
  if (shrink_) shrink_->Kill();
  // Running tweens must stop before the scale is set, or they would write over it and the punch
  // would start from the wrong size.
  engine::TweenSystem::Current().KillTweensOf(gameObject());
  transform().SetLocalScale({1, 1, 1});
  engine::Tweens::PunchScale(transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 2, 1.f);
  MoveToMarker();
}

// The label moves first because the coin button measures the coin's start relative to it. The
// number is not refreshed here; the coin button does that when the coin lands.
void CoinsLeftUI::OnFill() {
  MoveToMarker();
  OnFillLeftCoins.Invoke();
}

void CoinsLeftUI::OnEndObject() { shrink_ = engine::Tweens::Scale(transform(), 0.f, 0.2f); }

void CoinsLeftUI::UpdateLeftCoinsText() {
  if (_text && _currentFillerObject) _text->text = std::to_string(_currentFillerObject->_currentCost);
}

int CoinsLeftUI::GetCurrentCost() const {
  const FillerObject* object = _currentFillerObject.get();
  return object ? object->_currentCost : 0;
}

void CoinsLeftUI::MoveToMarker() {
  const FillerMarker* marker = _currentFillerMarker.get();
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!marker || !camera || !canvas) return;
  const glm::vec3 at = marker->transform().position();
  const glm::vec2 screen{camera->WorldToScreenPoint(at)};
  rect->SetAnchor({0, 0});
  // Screen pixels become canvas units: at a scale factor of 2, pixel 600 is unit 300. The anchor
  // at the parent's lower left corner makes this a distance from that corner.
  rect->anchoredPosition = screen / canvas->scaleFactor();
  // Reset on each move, so the width of an earlier object does not linger.
  panelOffset_ = kPanelOffset;
  if (const FillerObject* object = _currentFillerObject.get(); object && _back) {
    const glm::vec2 edge{camera->WorldToScreenPoint(at + glm::vec3(object->objectWidth() / 2, 0, 0))};
    const float halfWidth = (edge.x - screen.x) / canvas->scaleFactor();
    // Half the object plus half the panel, less the allowed overlap. A half width of 150 with a
    // panel 160 wide gives 150 + 80 - 36 = 194; a half width of 40 gives 84, so the minimum of 120
    // holds.
    panelOffset_ = std::max(kPanelOffset, halfWidth + _back->sizeDelta.x / 2 - kPanelOverlap);
  }
  FaceTheScreen();
}

namespace {
// A drawing's bounds on the canvas, through the main camera.
engine::Rect CanvasRect(const engine::SpriteRenderer& renderer, const engine::Camera& camera, float scale) {
  glm::vec3 lo;
  glm::vec3 hi;
  island::ContentBounds(renderer, lo, hi);
  const glm::vec2 a = glm::vec2(camera.WorldToScreenPoint(lo)) / scale;
  const glm::vec2 b = glm::vec2(camera.WorldToScreenPoint(hi)) / scale;
  // The two corners may swap order on an axis when projected, so the lower corner and the size are
  // taken without relying on it.
  const glm::vec2 min = glm::min(a, b);
  const glm::vec2 size = glm::abs(b - a);
  return {min.x, min.y, size.x, size.y};
}
}  // namespace

// Gives one rectangle per drawing and not one per object, so gaps between drawings stay open to
// the panel. Parts count whether built or not; only the current object is left out.
std::vector<engine::Rect> CoinsLeftUI::OtherObjectsOnCanvas(float scale) const {
  std::vector<engine::Rect> rects;
  const MainMetaController* controller = MainMetaController::instance.get();
  const engine::Camera* camera = engine::Camera::main();
  const FillerObject* current = _currentFillerObject.get();
  if (!controller || controller->islands().empty() || !camera) return rects;
  for (const IslandPart* part : controller->GetCurrentIsland()->_islandPart) {
    const FillerObject* object = part ? part->fillerObject() : nullptr;
    if (!object || object == current) continue;
    for (const engine::SpriteRenderer* renderer : object->_renderer)
      if (renderer && renderer->sprite) rects.push_back(CanvasRect(*renderer, *camera, scale));
  }
  return rects;
}

void CoinsLeftUI::FaceTheScreen() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!_back || !canvas) return;
  island::LabelRoom room;
  room.anchor = rect->anchoredPosition;
  room.panel = _back->sizeDelta;
  room.besideOffset = panelOffset_;
  room.canvas = canvas->size();
  // Used when there is no object or camera to measure the height from.
  room.aboveOffset = room.panel.y / 2 + kPanelOverlap;
  const FillerObject* object = _currentFillerObject.get();
  const engine::Camera* camera = engine::Camera::main();
  if (object && camera) {
    const glm::vec3 at = object->transform().position();
    const glm::vec3 top{at.x, object->_yStartPosition + object->_objectHeight, at.z};
    const float topY = camera->WorldToScreenPoint(top).y / canvas->scaleFactor();
    // The panel's centre goes half its height plus 12 units above the object's top. With the top
    // at 500, the anchor at 420 and a panel 80 high, that is 80 + 40 + 12 = 132. A top below the
    // marker counts as level with it, giving 52.
    room.aboveOffset = std::max(0.f, topY - room.anchor.y) + room.panel.y / 2 + 12;
  }
  room.keepClear = OtherObjectsOnCanvas(canvas->scaleFactor());
  // Judged from where the panel could go, so the answer does not depend on
  // where the panel was before.
  const island::LabelSpot spot = island::PlaceLabel(room);
  // False for a panel above the object as well as for one on the right.
  flipped_ = spot.side == island::LabelSide::Left;
  _back->anchoredPosition = spot.offset;
}

FillerMarker* CoinsLeftUI::currentFillerMarker() const { return _currentFillerMarker.get(); }

FillerObject* CoinsLeftUI::currentFillerObject() const { return _currentFillerObject.get(); }
