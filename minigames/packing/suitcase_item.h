#pragma once
// One item to pack. The player drags it; while it is dragged wholly inside
// the suitcase and clear of the other items it shows green, and it shows red
// while it sticks out over the suitcase's edge or lies on another item. A
// release asks the suitcase whether everything is packed.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace minigames {

class SuitcaseItem : public engine::Behaviour {
 public:
  static constexpr int kDraggedOrder = 10;  // above every resting item
  static engine::Color Green();
  static engine::Color Red();

  engine::Event<> CheckPosition;  // raised on every release

  bool PositionCorrect() const { return _positionCorrect; }
  void SetPositionCorrect(bool correct) { _positionCorrect = correct; }
  bool CollidingOtherItems() const { return _collidingOtherItems; }
  void SetCollidingOtherItems(bool colliding) { _collidingOtherItems = colliding; }
  engine::SpriteRenderer* Renderer() const { return _renderer; }
  engine::Collider2D* Collider() const { return _collider; }

  void Awake() override;
  // Re-reads where the item lies against `other` (the suitcase or another
  // item), or with null only recolours from what it already knows.
  void UpdateState(engine::Collider2D* other);
  bool IsInsideCollider(const engine::Collider2D& collider) const;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Colour(engine::Color colour);
  void SetOrder(int order);
  void StopTouching(const SuitcaseItem& other);
  bool TakesInput() const;

  engine::Collider2D* _collider = nullptr;
  engine::SpriteRenderer* _renderer = nullptr;
  // The suitcase's trigger this item last entered: a release measures
  // against it again, since the last drag may have come after the last step.
  engine::Handle<engine::Collider2D> _suitcase;
  // The items lying on this one now. Parting from one of several must not
  // clear the overlap with the others.
  std::vector<engine::Handle<SuitcaseItem>> _touching;
  bool _checkCollisions = false;
  bool _dragging = false;
  bool _pressed = false;
  bool _positionCorrect = false;
  bool _insideSuitcase = false;
  bool _collidingOtherItems = false;
  int _initialOrderLayer = 0;
  glm::vec3 _offsetDraging{0};
};

}  // namespace minigames
