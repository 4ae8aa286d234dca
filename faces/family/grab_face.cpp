/*
 * Turns pointer input into line drags on one family level. Update polls the button each frame: a
 * press picks the face under the pointer and grabs it, and a release connects the line to the face
 * hit, snaps it to a close one, or cancels it. Faces are picked by GetCurrentFace, which leaves
 * its hit in current_face; Grab and OnRelease read that field, so the pick has to come first. Grab
 * also fills allFaces, the list the snap search works from.
 */
#include "faces/family/grab_face.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "faces/family/face.h"
#include "faces/family/family_manager.h"
#include "faces/family/sprite_outline.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"

namespace faces {
namespace {

// The shift makes the ignore-raycast layer's bit and the mask clears it, leaving every other layer
// to be hit.
constexpr int kDefaultRaycastLayers = engine::kAllLayers & ~(1 << engine::kIgnoreRaycastLayer);

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }

}  // namespace

void GrabFace::Update() {
  // Set before the input check, so the outline keeps following `grabbed` while input is blocked.
  if (selectedFaceObject) selectedFaceObject->gameObject().SetActive(grabbed);
  if (InputBlocked()) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) OnPress();
  if (input.GetMouseButtonUp() && grabbed) OnRelease();
}

bool GrabFace::InputBlocked() const {
  if (const LevelResult* flow = LevelResult::Current(); flow && flow->IsOver()) return true;
  // A finished sub-level of a row stays on screen while the camera moves on.
  const FamilyManager* manager = FamilyManager::For(gameObject());
  return manager && manager->finished();
}

void GrabFace::OnPress() {
  Face* face = GetCurrentFace();
  if (!face) return;
  // An unconnected face without a person cannot start a line.
  if (!face->connected && !face->PersonIsNull()) {
    VibrationManager::Instance()->SmallVibration();
    Grab();
  }
  if (face->connected) {
    // Pressing a live line lifts it off its slot and starts a new drag.
    Face* slot = face->child.get();
    // The slot pointer was taken beforehand, so it does not depend on what the disconnect does to
    // `child`.
    face->DisconnectFrom();
    if (slot) slot->UpdateColor();
    VibrationManager::Instance()->SmallVibration();
    Grab();
  }
}

void GrabFace::OnRelease() {
  Face* face = GetCurrentFace();
  // Returning before `grabbed` is cleared also allows tapping: tap a person, then an empty slot.
  // The second press grabs nothing there, and its release arrives here with the first face still
  // held.
  if (face && face == grabbed_face) return;  // the drag stays open
  grabbed = false;
  // The snap search runs only when the pointer hit no face; it makes the connection itself when it
  // returns true.
  if (face)
    grabbed_face->ConnectTo(current_face);
  else if (!TryClosestFace())
    grabbed_face->Cancel();
  grabbed_face->grabbed = false;
  grabbed_face = nullptr;
  current_face = nullptr;
}

Face* GrabFace::GetCurrentFace() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(world().input().mousePosition());
  const auto hit = engine::Physics::Raycast(ray, std::numeric_limits<float>::infinity(), kDefaultRaycastLayers);
  if (!hit || !hit->collider) return nullptr;
  engine::GameObject& object = hit->collider->gameObject();
  // The ray covers other layers too, so a hit on one of them counts as a miss.
  if (object.layer() != Face::kFaceLayer) return nullptr;
  // Another sub-level's faces are not ours to drag.
  if (!object.transform().IsChildOf(transform())) return nullptr;
  current_face = object.GetComponentInParent<Face>();
  return current_face;
}

void GrabFace::Grab() {
  // A drag left open by a release on its own face is cancelled before the new one replaces it.
  if (grabbed && grabbed_face) grabbed_face->Cancel();
  grabbed = true;
  current_face->grabbed = true;
  grabbed_face = current_face;
  allFaces = gameObject().GetComponentsInChildren<Face>();
  for (Face* face : allFaces)
    if (face != grabbed_face) face->grabbed = false;
  if (selectedFaceObject) {
    selectedFaceObject->Setup(*current_face);
    selectedFaceObject->transform().SetPosition(current_face->transform().position());
  }
}

bool GrabFace::TryClosestFace() {
  std::vector<Face*> candidates;
  // Only the next row qualifies: a line from layer 0 can snap to layer 1, not to layer 2.
  for (Face* face : allFaces)
    if (face->layer == grabbed_face->layer + 1) candidates.push_back(face);
  if (candidates.empty()) return false;
  Face* closest = GetClosestFace(candidates);
  const glm::vec3 finger = Helper::GetWorldPositionOnPlane(world().input().mousePosition(), 0);
  if (!closest || FlatDistance(closest->transform().position(), finger) > closeRange) return false;
  grabbed_face->ConnectTo(closest);
  return true;
}

Face* GrabFace::GetClosestFace(const std::vector<Face*>& faces) const {
  const glm::vec3 finger = Helper::GetWorldPositionOnPlane(world().input().mousePosition(), 0);
  Face* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Face* face : faces) {
    const float d = FlatDistance(face->transform().position(), finger);
    if (d < bestDistance) {
      best = face;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace faces
