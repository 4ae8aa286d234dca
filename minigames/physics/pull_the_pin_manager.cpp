#include "minigames/physics/pull_the_pin_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/seam/level_result.h"
#include "minigames/physics/pin.h"
#include "minigames/physics/pin_face.h"

namespace minigames {

namespace {

// The faces under one parent. A child that is not a face is left out with
// one log line, so a broken level still plays instead of crashing.
template <typename Face>
std::vector<Face*> FacesUnder(engine::Transform* parent) {
  std::vector<Face*> faces;
  if (!parent) return faces;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject& child = parent->GetChild(i)->gameObject();
    if (Face* face = child.GetComponent<Face>())
      faces.push_back(face);
    else
      engine::Log::Errorf("pull the pin: {} under {} is not a face", child.name(), parent->gameObject().name());
  }
  return faces;
}

}  // namespace

void PullThePinManager::Awake() {
  _collectableFaces = _normalFaces = 0;
  const auto collectables = FacesUnder<CollectablePinFace>(CollectableFacesParent);
  const auto plain = FacesUnder<PinFace>(NormalFacesParent);
  _numCollectableFacesToWin = static_cast<int>(collectables.size());
  _numNormalFacesToWin = static_cast<int>(plain.size());
  for (CollectablePinFace* face : collectables)
    face->CheckCollectableFace.Add([this](bool collected) { CheckCollectableFace(collected); });
  for (PinFace* face : plain) face->CheckNormalFace.Add([this] { CheckNormalFace(); });
  for (Pin* pin : Pins) pin->Pulled.Add([this] { WakeFaces(); });
}

// The pins take their slide from where the level placed them.
void PullThePinManager::Start() { StartPins(); }

void PullThePinManager::StartPins() {
  for (Pin* pin : Pins) pin->StartPosition();
}

// Faces resting on a pin fall asleep; a sleeping face would hang in the air
// once its pin has gone.
void PullThePinManager::WakeFaces() {
  for (engine::Transform* parent : {CollectableFacesParent, NormalFacesParent})
    if (parent)
      for (int i = 0; i < parent->childCount(); ++i)
        if (auto* body = parent->GetChild(i)->gameObject().GetComponent<engine::Rigidbody2D>()) body->WakeUp();
}

void PullThePinManager::CheckNormalFace() {
  ++_normalFaces;
  CheckWin();
}

void PullThePinManager::CheckCollectableFace(bool collected) {
  if (collected || _lost) {
    ++_collectableFaces;
    CheckWin();
    return;
  }
  _lost = true;
  LevelResult::ReportLose();
}

// A lost level stays lost: the faces still falling after the loss are
// counted, but they never turn it into a win.
void PullThePinManager::CheckWin() {
  if (_won || _lost) return;
  if (_collectableFaces == _numCollectableFacesToWin && _normalFaces == _numNormalFacesToWin) {
    _won = true;
    LevelResult::ReportWin();
  }
}

}  // namespace minigames
