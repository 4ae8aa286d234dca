// Lines between parents and child slots, and the judgement of a filled slot.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "faces/family/face.h"
#include "faces/family/family_effects.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_manager.h"
#include "game/managers/vibration_manager.h"
#include "game/utilities/helper.h"

namespace faces {
namespace {

bool Contains(const std::vector<engine::Handle<Face>>& list, const Face* face) {
  return face && std::find(list.begin(), list.end(), face) != list.end();
}

const Face* FirstOfGender(const std::vector<engine::Handle<Face>>& faces, Person::Gender gender) {
  for (const engine::Handle<Face>& f : faces)
    if (f && f->current_person.gender == gender) return f.get();
  return nullptr;
}

// A slot's pair is right when each of its two parents is a right parent
// itself or a slot whose own pair is right: the answer's family, row by row.
bool PairIsRight(const Face& slot, const std::vector<engine::Handle<Face>>& right) {
  if (slot.parents.size() != 2) return false;
  return std::all_of(slot.parents.begin(), slot.parents.end(), [&right](const engine::Handle<Face>& parent) {
    if (!parent) return false;
    return parent->parents.empty() ? Contains(right, parent.get()) : PairIsRight(*parent, right);
  });
}

}  // namespace

engine::Color Face::LineBlack() { return {0, 0, 0, 1}; }
engine::Color Face::LineGreen() { return {0.2f, 0.9f, 0.2f, 1}; }
engine::Color Face::LineRed() { return {0.8f, 0.2f, 0.2f, 1}; }

bool Face::Accepts(const Face& parent) const {
  if (layer != parent.layer + 1) return false;
  const Person::Gender gender = parent.current_person.gender;
  if (connections == 0) return PersonIsNull();
  if (connections == 1) return !parents.empty() && parents[0] && parents[0]->current_person.gender != gender;
  if (connections == 2 && !isCorrect) {
    // The first wrong parent makes way; the parent that stays must be of the
    // other gender, or the child would have no father or no mother.
    if (wrongFaces.empty()) return false;
    for (const engine::Handle<Face>& stays : parents)
      if (stays && stays != wrongFaces.front() && stays->current_person.gender == gender) return false;
    return true;
  }
  return false;
}

void Face::ConnectTo(Face* face) {
  if (!face || !face->Accepts(*this)) {
    engine::Log::Info("cancel");
    Cancel();
    effects::Refused(*this, face);
    return;
  }
  // Disconnecting a parent empties the slot's wrong list: only the first goes.
  for (std::size_t i = 0; i < face->wrongFaces.size(); ++i)
    if (Face* wrong = face->wrongFaces[i].get()) wrong->DisconnectFrom();
  child = face->handle<Face>();
  if (lr) lr->SetPosition(1, face->transform().position());
  CreateLineCollider();
  face->parents.push_back(handle<Face>());
  face->AddConnection();
  connected = true;
  VibrationManager::Instance()->SmallVibration();
  effects::Connected(*this, *face);
}

void Face::DisconnectFrom() {
  SetLineColor(LineBlack());
  connected = false;
  if (Face* slot = child.get()) {
    auto& list = slot->parents;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    slot->wrongFaces.clear();
    slot->RemoveConnection();
  }
  Cancel();
  if (engine::Transform* collider = transform().Find(kLineColliderName)) world().Destroy(&collider->gameObject());
}

void Face::AddConnection() {
  ++connections;
  if (connections != 2) return;
  ShowChildOfParents();
  isCorrect = true;
  wrongFaces.clear();
  UpdateColor();
  if (Final) FinishLevel();
}

void Face::ShowChildOfParents() {
  const Face* father = FirstOfGender(parents, Person::Gender::Male);
  const Face* mother = FirstOfGender(parents, Person::Gender::Female);
  if (!father || !mother) throw std::logic_error("a child slot was given two parents of one gender");
  if (!_levelGenerator) _levelGenerator = FamilyLevelGenerator::For(gameObject());
  MakeFace(_levelGenerator->Child(father->current_person, mother->current_person, desired_gender));
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  MakeRace();
  effects::ChildShown(*this);
}

void Face::FinishLevel() {
  // Every right parent connected somewhere is not enough on three rows: the
  // pair on this slot must be the right one.
  if (AnswerFace && AnswerFace->CheckRightParents() && PairIsRight(*this, AnswerFace->rightParents))
    MakeFace(result_person);
  FamilyManager* manager = FamilyManager::For(gameObject());
  if (!manager) throw std::logic_error("a family level has no FamilyManager");
  if (CheckResult())
    manager->Win();
  else
    manager->Fail();
}

void Face::RemoveConnection() {
  if (connections > 0) --connections;
  MakeNullPerson();
  CleanOldRace();  // the overlays belonged to the child that was shown
  effects::ChildCleared(*this);
  // An emptied slot leaves the next row too.
  if (connected) {
    DisconnectFrom();
    Cancel();
  }
}

void Face::Cancel() {
  if (lr) lr->SetPosition(1, transform().position());
}

void Face::CreateLineCollider() {
  if (!lr) return;
  engine::GameObject* holder = engine::GameObject::Create(kLineColliderName);
  holder->SetLayer(gameObject().layer());
  holder->transform().SetParent(&transform(), true);  // stays at the world origin
  auto* collider = holder->AddComponent<engine::MeshCollider>();
  std::vector<glm::vec3> local;
  lr->BakeMesh(local, collider->triangles);
  // Baked in the line's own object space; the collider's object is the world origin.
  collider->vertices.reserve(local.size());
  for (const glm::vec3& p : local)
    collider->vertices.push_back(holder->transform().InverseTransformPoint(transform().TransformPoint(p)));
}

void Face::UpdateColor() {
  for (const engine::Handle<Face>& handle : parents) {
    Face* parent = handle.get();
    if (!parent) continue;
    if (connections <= 1) {
      parent->SetLineColor(LineBlack());
    } else if (CheckGreen(parent)) {
      parent->SetLineColor(LineGreen());
    } else {
      parent->SetLineColor(LineRed());
      isCorrect = false;
      wrongFaces.push_back(handle);
    }
  }
}

bool Face::CheckGreen(const Face* face) const {
  if (Final && CheckResult()) return true;
  if (!AnswerFace) return false;
  const auto& right = AnswerFace->rightParents;
  if (face->parents.empty()) return Contains(right, face);
  return std::all_of(face->parents.begin(), face->parents.end(),
                     [&](const engine::Handle<Face>& p) { return Contains(right, p.get()); });
}

bool Face::CheckRightParents() const {
  if (rightParents.empty()) return false;
  return std::all_of(rightParents.begin(), rightParents.end(),
                     [](const engine::Handle<Face>& f) { return f && f->connected; });
}

bool Face::CheckResult() const { return current_person.SameSprites(result_person); }

void Face::SetLineColor(engine::Color color) {
  if (!lr) return;
  lr->startColor = color;
  lr->endColor = color;
}

void Face::Update() {
  if (!grabbed || !lr) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButton()) lr->SetPosition(1, Helper::GetWorldPositionOnPlane(input.mousePosition(), kDragPlaneZ));
}

}  // namespace faces
