/*
 * Moves a face picture with the pointer and settles it on an answer slot. The trigger listeners
 * keep _nextMemoSolution on the slot under the face, and OnPointerUp reads it to choose between
 * that slot and home. Until Init has run, only the draw order reacts to the pointer.
 */
#include "faces/holders/drag_face.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"

void DragFace::Awake() {
  _sorting = GetComponent<engine::SortingGroup>();
  if (!TriggerDetections) return;
  _stayId = TriggerDetections->TriggerStay2D.Add([this](engine::Collider2D& other) { OnStay(other); });
  _exitId = TriggerDetections->TriggerExit2D.Add([this](engine::Collider2D& other) { OnExit(other); });
}

void DragFace::OnDestroy() {
  // The listeners capture `this`, so they must go before the face does, unless the detections
  // object was destroyed first.
  if (!TriggerDetections || TriggerDetections->IsDestroyed()) return;
  TriggerDetections->TriggerStay2D.Remove(_stayId);
  TriggerDetections->TriggerExit2D.Remove(_exitId);
}

void DragFace::Init(int solutionPosition, glm::vec3 initalPos) {
  _solution = solutionPosition;
  // Home is in the parent's local space, since a failed drop restores it with SetLocalPosition.
  _initialPos = initalPos;
  _initialized = true;
}

glm::vec3 DragFace::PointerWorld() const {
  engine::Camera* camera = engine::Camera::main();
  const glm::vec2 at = world().input().mousePosition();
  return camera ? camera->ScreenToWorldPoint({at.x, at.y, screenPoint.z}) : glm::vec3(at, 0);
}

void DragFace::OnPointerDown() {
  // Keeps the grabbed spot under the pointer: a face at x 5 pressed at x 4 has offset 1, so a
  // pointer at 7 puts it at 8.
  if (_initialized) offset = transform().position() - PointerWorld();
  // Held faces draw above the rest, initialised or not; the release undoes it.
  if (_sorting) _sorting->sortingOrder += kHeldOrderRaise;
}

void DragFace::OnPointerDrag() {
  if (_initialized) transform().SetPosition(PointerWorld() + offset);
}

void DragFace::OnPointerUp() {
  if (_initialized) {
    MemoSolution* slot = _nextMemoSolution;
    // The face's own slot counts as taken too. Dropping there returns the face to its home, which
    // is that slot, without another CheckSolution.
    if (!slot || slot->HasFace()) {
      transform().SetLocalPosition(_initialPos);
    } else {
      // The old slot is freed only once a new one is certain; a face sent home stays attached to
      // it.
      if (_currentMemoSolution) _currentMemoSolution->CleanFace();
      _currentMemoSolution = slot;
      transform().SetPosition(slot->transform().position());
      slot->AttachFace(*this);
      // The new home in the face's own parent space, wherever the slot hangs.
      const engine::Transform* parent = transform().parent();
      _initialPos = parent ? parent->InverseTransformPoint(slot->transform().position()) : slot->transform().position();
      // Comes after the slot and home are updated, so listeners see the finished placement.
      CheckSolution.Invoke();
    }
  }
  if (_sorting) _sorting->sortingOrder -= kHeldOrderRaise;
}

MemoSolution* DragFace::SlotOf(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("RESULT")) return nullptr;
  return other.GetComponent<MemoSolution>();
}

void DragFace::OnStay(engine::Collider2D& other) {
  if (!_initialized) return;
  if (MemoSolution* slot = SlotOf(other)) _nextMemoSolution = slot;
}

void DragFace::OnExit(engine::Collider2D& other) {
  if (!_initialized) return;
  // Only the remembered slot is cleared: if the face reaches slot B before leaving A, the exit
  // from A keeps B.
  if (MemoSolution* slot = SlotOf(other); slot && slot == _nextMemoSolution) _nextMemoSolution = nullptr;
}
