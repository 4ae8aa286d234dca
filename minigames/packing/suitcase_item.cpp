/*
 * Lets the player drag an item and judges whether it lies wholly in the suitcase and clear of
 * other items. Pointer handlers move it; trigger handlers keep track of the suitcase and the items
 * touched; UpdateState turns that into _positionCorrect and a tint. CheckPosition fires on
 * release, after the state is settled, so listeners see the final result.
 */
#include "minigames/packing/suitcase_item.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/packing/collider_bounds.h"
#include "minigames/packing/suitcase_collider.h"

namespace minigames {
namespace {

// The house's light green and light red: a tint, so the item stays readable.
constexpr unsigned kGreen = 0xa6ef6e;
constexpr unsigned kRed = 0xff7a86;
// Items drawn higher also sit nearer the camera, so a press on a pile takes
// the item on top: the pointer goes to the nearest collider.
constexpr float kDepthPerOrder = 0.01f;
// Items rarely lie on more than a few others: room up front keeps the
// trigger reports from allocating mid-game.
constexpr std::size_t kTouchingRoom = 8;

SuitcaseItem* ItemOf(const engine::Collider2D& collider) {
  return collider.IsDestroyed() ? nullptr : collider.gameObject().GetComponent<SuitcaseItem>();
}

bool IsSuitcase(const engine::Collider2D& collider) {
  return !collider.IsDestroyed() && collider.gameObject().GetComponent<SuitcaseCollider>() != nullptr;
}

glm::vec3 FingerOnTable() { return Helper::GetWorldPositionOnPlane(engine::Input::Current().mousePosition(), 0); }

}  // namespace

engine::Color SuitcaseItem::Green() { return engine::Color::Hex(kGreen); }
engine::Color SuitcaseItem::Red() { return engine::Color::Hex(kRed); }

void SuitcaseItem::Awake() {
  _touching.reserve(kTouchingRoom);
  _collider = GetComponent<engine::Collider2D>();
  _renderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
  if (_renderer) _initialOrderLayer = _renderer->sortingOrder;
  // Writes the same order back for the depth that goes with it: order 3 puts the item at z -0.03.
  SetOrder(_initialOrderLayer);
}

void SuitcaseItem::SetOrder(int order) {
  if (_renderer) _renderer->sortingOrder = order;
  glm::vec3 at = transform().localPosition();
  at.z = -kDepthPerOrder * static_cast<float>(order);
  transform().SetLocalPosition(at);
}

bool SuitcaseItem::TakesInput() const { return LevelResult::IsPlaying(gameObject()); }

void SuitcaseItem::Colour(engine::Color colour) {
  if (_renderer) _renderer->color = colour;
}

// Both boxes are upright, so two opposite corners inside mean the whole box is inside. Touching
// the edge still counts; an item without a collider never does.
bool SuitcaseItem::IsInsideCollider(const engine::Collider2D& collider) const {
  if (!_collider) return false;
  const Bounds2D outer = ColliderBounds(collider);
  const Bounds2D own = ColliderBounds(*_collider);
  return outer.Contains(own.min) && outer.Contains(own.max);
}

// Null means no new contact: the state is judged again from the flags alone. Another item sets the
// colliding flag only while this one is inside, and the flag is not cleared here but when a
// contact ends or the suitcase is left.
void SuitcaseItem::UpdateState(engine::Collider2D* other) {
  if (other) {
    if (IsSuitcase(*other)) _insideSuitcase = IsInsideCollider(*other);
    if (ItemOf(*other) && _insideSuitcase) _collidingOtherItems = true;
  }
  if (_insideSuitcase && !_collidingOtherItems) {
    _positionCorrect = true;
    Colour(_checkCollisions && _dragging ? Green() : engine::Color::White());
  } else if (_insideSuitcase) {
    _positionCorrect = false;
    Colour(Red());
  } else {
    _positionCorrect = false;
    // Red here means partly in: the suitcase is touched but doesn't hold the whole item. Away from
    // it the item is white.
    Colour(_checkCollisions ? Red() : engine::Color::White());
  }
}

void SuitcaseItem::OnPointerDown() {
  if (!TakesInput()) return;
  _pressed = true;
  SetOrder(kDraggedOrder);
  // Keeps the grip where the finger took hold: an item at x 2.5 pressed at 2 follows at 0.5 to the
  // right. Taken after SetOrder, so the offset also carries the raised depth through the drag.
  _offsetDraging = transform().position() - FingerOnTable();
}

void SuitcaseItem::OnPointerDrag() {
  if (!_pressed || !TakesInput()) return;
  _dragging = true;
  transform().SetPosition(FingerOnTable() + _offsetDraging);
}

void SuitcaseItem::OnPointerUp() {
  // Only an accepted press counts, but play is not asked about again, so a drag under way when the
  // level ends still finishes.
  if (!_pressed) return;
  _pressed = false;
  _dragging = false;
  // Judged once more because the item may have moved since the last trigger report. _dragging is
  // already false, so a good place turns white, not green.
  if (engine::Collider2D* suitcase = _suitcase.get(); suitcase && _checkCollisions) UpdateState(suitcase);
  if (_positionCorrect) {
    Colour(engine::Color::White());
    SetOrder(_initialOrderLayer);
  }
  CheckPosition.Invoke();
}

void SuitcaseItem::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsSuitcase(other)) {
    _checkCollisions = true;
    _suitcase = engine::HandleTo(&other);
  }
  if (SuitcaseItem* item = ItemOf(other)) {
    const bool listed = std::any_of(_touching.begin(), _touching.end(),
                                    [item](const engine::Handle<SuitcaseItem>& t) { return t.get() == item; });
    if (!listed) _touching.push_back(item->handle<SuitcaseItem>());
    // A dragged item judges itself in the stay reports, so only the other one is judged again
    // here. At rest those reports are ignored, and the contact has to be taken in now.
    if (_dragging)
      item->UpdateState(nullptr);
    else
      UpdateState(&other);
  }
}

void SuitcaseItem::OnTriggerStay2D(engine::Collider2D& other) {
  if (_checkCollisions && _dragging) UpdateState(&other);
}

// Leaving the suitcase also forgets being inside it: a flick that carries an
// item out between two steps must not leave it counted as packed.
void SuitcaseItem::OnTriggerExit2D(engine::Collider2D& other) {
  if (&other == _suitcase.get() || IsSuitcase(other)) {
    _checkCollisions = false;
    _collidingOtherItems = false;
    _insideSuitcase = false;
    _positionCorrect = false;
    Colour(engine::Color::White());
    return;
  }
  // A destroyed collider can't tell which item it belonged to, so the dead handles are dropped and
  // whatever is left decides.
  if (other.IsDestroyed()) {
    std::erase_if(_touching, [](const engine::Handle<SuitcaseItem>& t) { return !t; });
    _collidingOtherItems = !_touching.empty();
  } else if (SuitcaseItem* item = ItemOf(other)) {
    StopTouching(*item);
    // The contact is dropped on both sides and the other item judged again: a packed item that was
    // red only because of this one turns white when it is carried off.
    item->StopTouching(*this);
    item->UpdateState(nullptr);
  }
}

void SuitcaseItem::StopTouching(const SuitcaseItem& other) {
  std::erase_if(_touching, [&other](const engine::Handle<SuitcaseItem>& t) { return !t || t.get() == &other; });
  _collidingOtherItems = !_touching.empty();
}

}  // namespace minigames
