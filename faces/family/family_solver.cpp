/*
 * Plays a level by itself: it works out a list of drags from the authored record, then moves the
 * bot's finger from face to face. Winning drags follow the recorded father and mother of each
 * slot, while losing drags are found by computing children until one differs from the expected
 * face. Lower rows come first, because a middle slot must have its child before it can be dragged
 * on as a parent.
 */
#include "faces/family/family_solver.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_manager.h"

namespace faces {
namespace {

// The pointers refer into level.faces, so the level must outlive the list. The stable sort keeps
// the authored order within a row.
std::vector<const LevelFace*> SlotsByRow(const FamilyLevel& level) {
  std::vector<const LevelFace*> slots;
  for (const LevelFace& f : level.faces)
    if (f.role == FaceRole::Result) slots.push_back(&f);
  std::stable_sort(slots.begin(), slots.end(),
                   [](const LevelFace* a, const LevelFace* b) { return a->layer < b->layer; });
  return slots;
}

std::vector<const LevelFace*> CandidatesIn(const FamilyLevel& level, int layer, Person::Gender gender) {
  std::vector<const LevelFace*> found;
  for (const LevelFace& f : level.faces)
    if (f.role == FaceRole::Person && f.layer == layer && f.person.gender == gender) found.push_back(&f);
  return found;
}

void Pair(std::vector<FamilyDrag>& drags, const std::string& father, const std::string& mother,
          const std::string& slot) {
  drags.push_back({father, slot});
  drags.push_back({mother, slot});
}

// A wrong pair straight from the final slot's row of candidates.
bool WrongPairOfCandidates(const FamilyLevel& level, const LevelGenerator& generator, std::vector<FamilyDrag>& drags) {
  // Parents come from the layer just below the slot, hence final.layer - 1. The first pair whose
  // child looks different is taken; on failure drags is left untouched, so the next search can use
  // the same vector.
  const LevelFace& final = level.FinalSlot();
  for (const LevelFace* dad : CandidatesIn(level, final.layer - 1, Person::Gender::Male))
    for (const LevelFace* mum : CandidatesIn(level, final.layer - 1, Person::Gender::Female))
      if (!generator.Child(dad->person, mum->person, final.desiredGender()).SameSprites(final.expected)) {
        Pair(drags, dad->id, mum->id, final.id);
        return true;
      }
  return false;
}

// Fill a middle slot with a wrong pair, then give it the final slot with a partner.
bool WrongMiddleChild(const FamilyLevel& level, const LevelGenerator& generator, std::vector<FamilyDrag>& drags) {
  const LevelFace& final = level.FinalSlot();
  for (const LevelFace* mid : SlotsByRow(level)) {
    if (mid->final || mid->layer != final.layer - 1) continue;
    // A slot needs one father and one mother, so the partner must be of the other gender than the
    // middle child.
    const auto partnerGender =
        mid->desiredGender() == Person::Gender::Male ? Person::Gender::Female : Person::Gender::Male;
    for (const LevelFace* dad : CandidatesIn(level, mid->layer - 1, Person::Gender::Male))
      for (const LevelFace* mum : CandidatesIn(level, mid->layer - 1, Person::Gender::Female))
        for (const LevelFace* partner : CandidatesIn(level, final.layer - 1, partnerGender)) {
          // Computes the child the middle slot would get, then tries it in the final slot. If that
          // slot wants a girl, kid is the mother and the partner the father.
          const Person kid = generator.Child(dad->person, mum->person, mid->desiredGender());
          const bool kidIsFather = mid->desiredGender() == Person::Gender::Male;
          const Person& father = kidIsFather ? kid : partner->person;
          const Person& mother = kidIsFather ? partner->person : kid;
          // Different middle children can still lead to the expected final face, and such a
          // combination would win.
          if (generator.Child(father, mother, final.desiredGender()).SameSprites(final.expected)) continue;
          // The middle pair must go first, since the next two drags use that slot as a parent.
          Pair(drags, dad->id, mum->id, mid->id);
          Pair(drags, kidIsFather ? mid->id : partner->id, kidIsFather ? partner->id : mid->id, final.id);
          return true;
        }
  }
  return false;
}

glm::vec2 ScreenPoint(const engine::GameObject& face) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera every face maps to the screen's origin.
  if (!camera) return {0, 0};
  return glm::vec2(camera->WorldToScreenPoint(face.transform().position()));
}

}  // namespace

std::vector<FamilyDrag> WinningDrags(const FamilyLevel& level) {
  std::vector<FamilyDrag> drags;
  for (const LevelFace* slot : SlotsByRow(level)) Pair(drags, slot->father, slot->mother, slot->id);
  return drags;
}

std::vector<FamilyDrag> LosingDrags(const FamilyLevel& level, const LevelGenerator& generator) {
  std::vector<FamilyDrag> drags;
  // The shorter plan of two drags is tried first; the plan of four, through a middle slot, runs
  // only if that finds nothing. An empty result means that neither search found a losing pair.
  if (WrongPairOfCandidates(level, generator, drags) || WrongMiddleChild(level, generator, drags)) return drags;
  return {};
}

bool FamilySolver::Handles(const engine::GameObject& level) const {
  // Both are required because Play reads the record and the faces from the generator without
  // checking for it.
  return level.GetComponent<FamilyManager>() && level.GetComponent<FamilyLevelGenerator>();
}

engine::Routine FamilySolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  co_await engine::Seconds(0.4);
  // The handle is read after the wait, as the level may be gone by then.
  engine::GameObject* root = level.get();
  if (!root) co_return;
  auto* generator = root->GetComponent<FamilyLevelGenerator>();
  std::vector<FamilyDrag> drags =
      loseOnPurpose ? LosingDrags(generator->level, generator->generator()) : WinningDrags(generator->level);
  if (drags.empty()) {
    engine::Log::Warningf("{}: no wrong pair to lose with; playing to win", root->name());
    drags = WinningDrags(generator->level);
  }
  for (const FamilyDrag& drag : drags) {
    // Checked again before each drag, because the level can be destroyed during the waits, and its
    // generator and faces with it.
    if (!level) co_return;
    const Face* from = generator->faces.at(drag.parent);
    const Face* to = generator->faces.at(drag.slot);
    // Screen points are taken as each drag begins, so they match where the faces are at that time.
    co_await DragFinger(finger, ScreenPoint(from->gameObject()), ScreenPoint(to->gameObject()), kDragFrames);
    co_await engine::Seconds(0.25);
  }
}

}  // namespace faces
