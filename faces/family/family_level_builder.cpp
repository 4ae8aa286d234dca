/*
 * Turns a FamilyLevel into a tree of scene objects under one root. Plan first works out a single
 * Layout from all authored positions, and every face is then placed through it. All faces must be
 * made and entered in the generator's map before the later steps, because linking the answer,
 * placing the equals sign and setting up the manager look them up there by id. The overload that
 * takes JSON reads the level file and hands over to the other one.
 */
#include "faces/family/family_level_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content_error.h"
#include "engine/core/world.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "faces/family/disc.h"
#include "faces/family/face_view.h"
#include "faces/family/family_art.h"
#include "faces/family/family_catalogue.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_look.h"
#include "faces/family/family_manager.h"
#include "faces/family/grab_face.h"
#include "faces/family/result_stamp.h"
#include "faces/family/sprite_outline.h"
#include "faces/family/tutorial_hand.h"

namespace faces {
namespace {

// Where the middle of the faces goes: a little below the screen's centre,
// leaving the top for the level's header and the question.
constexpr float kLayoutCentreY = -0.7f;
constexpr float kInstructionsGap = 0.95f;
constexpr float kInstructionsHighest = 6.6f;
// The stamp's centre on the final slot's rim, low on the right (a share of
// the card's radius along each axis): the child's face, the payoff, stays in view.
constexpr float kStampReach = 0.8f;
// Cards keep this far from the screen's sides (the camera shows 11.25 units across).
constexpr float kWidestCardEdge = 5.15f;

// Maps authored positions to the level's local space. The factors for x and y are separate so that
// squeezing a wide row leaves the heights of the rows alone; with the defaults, (1, 2) becomes (2,
// 4).
struct Layout {
  float scale = kLayoutScale;
  float scaleX = kLayoutScale;  // less when a row would run off the screen
  float shiftY = 0;
  float faceSize = 3;
  float top = 0;  // the top edge of the highest face

  glm::vec3 Place(glm::vec2 p) const { return {p.x * scaleX, p.y * scale + shiftY, 0}; }
};

// A row too wide for the screen draws its faces closer, and a little smaller.
void FitWidth(Layout& layout, float widest) {
  // The drawn card's radius with its rim, scaled from the art size: 1.375 + 0.09 = 1.465 for a
  // face of size 3.
  const float cardRadius = layout.faceSize / look::kFaceArtSize * (look::kCardDiameter / 2 + look::kCardRim);
  // The test on zero also protects the division below when every face sits on the centre line.
  if (widest <= 0 || widest + cardRadius <= kWidestCardEdge) return;
  // Puts the outermost centre where a card of the old size just touches the limit. With size 3 and
  // widest 4.5, the centre moves to 5.15 - 1.465 = 3.685, so scaleX drops from 2 to about 1.64.
  layout.scaleX = layout.scale * (kWidestCardEdge - cardRadius) / widest;
  // Faces shrink with the row but never below 90%. In the same example the ratio is about 0.82, so
  // the size becomes 2.7 and the card ends a little inside the limit.
  layout.faceSize *= std::max(0.9f, layout.scaleX / layout.scale);
}

// Measures the scaled positions, fits the width, then centres the rows vertically. A level without
// faces keeps zero extents and gets only the centre shift.
Layout Plan(const FamilyLevel& level) {
  Layout layout;
  layout.faceSize = level.faceSize * layout.scale;
  float low = 0, high = 0, widest = 0;
  for (std::size_t i = 0; i < level.faces.size(); ++i) {
    const glm::vec2 p = level.faces[i].position * layout.scale;
    // The first face seeds both extremes; starting from 0 would pull the origin into the range
    // when all the rows lie on one side of it.
    low = i == 0 ? p.y : std::min(low, p.y);
    high = i == 0 ? p.y : std::max(high, p.y);
    widest = std::max(widest, std::abs(p.x));
  }
  // Has to come before top is worked out, since it may reduce faceSize.
  FitWidth(layout, widest);
  // With rows from -6 to 4 the middle is -1, so everything moves up by 0.3 to bring it to -0.7.
  layout.shiftY = kLayoutCentreY - (low + high) / 2;
  layout.top = high + layout.shiftY + layout.faceSize / 2;
  return layout;
}

CardStyle StyleFor(FaceRole role) {
  switch (role) {
    case FaceRole::Answer: return CardStyle::Answer;
    case FaceRole::Result: return CardStyle::Slot;
    case FaceRole::Person: break;
  }
  return CardStyle::Candidate;
}

// Throws with the missing id in the message and so never gives back null for an unknown id.
Face* FaceById(const std::map<std::string, Face*>& faces, const std::string& id) {
  auto it = faces.find(id);
  if (it == faces.end()) throw std::invalid_argument("the level has no face '" + id + "'");
  return it->second;
}

Face* MakeFace(engine::Transform& row, const LevelFace& authored, const Layout& layout) {
  FaceLook options;
  options.tag = FaceRoleTag(authored.role).data();
  options.card = StyleFor(authored.role);
  options.localPosition = layout.Place(authored.position);
  options.size = layout.faceSize;
  options.gender = authored.person.gender;
  Face* face = BuildFaceObject(row, authored.id, options);
  face->layer = authored.layer;
  face->desired_gender = authored.desiredGender();
  // A slot starts with a person made from the wanted gender alone, to be filled in play; the other
  // roles take their authored person and races straight away.
  if (authored.role == FaceRole::Result) {
    face->Final = authored.final;
    face->current_person = Person(authored.desiredGender());
  } else {
    face->current_person = authored.person;
    face->UpdateRaceAnswer(authored.races);
  }
  return face;
}

// Needs the complete map of faces, as the parents are found by id and an unknown one throws.
void LinkAnswer(Face& answer, const LevelFace& authored, const std::map<std::string, Face*>& faces) {
  answer.Father = engine::HandleTo(FaceById(faces, authored.father));
  answer.Mother = engine::HandleTo(FaceById(faces, authored.mother));
  answer.Gender = authored.person.gender;
  for (const std::string& id : authored.rightParents)
    answer.rightParents.push_back(engine::HandleTo(FaceById(faces, id)));
}

void AddInstructions(engine::Transform& root, float y) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, y, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kInstructionsText;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = look::kLabelOrder;
}

engine::GameObject* AddEquals(engine::Transform& root, glm::vec3 at) {
  engine::GameObject* sign = engine::GameObject::Create("Equals", &root);
  sign->SetTag("EQUALS");
  sign->transform().SetLocalPosition(at);
  auto* sprite = sign->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = family_art::Equals();
  sprite->sortingOrder = look::kSignOrder;
  return sign;
}

SpriteOutline* AddSelection(engine::Transform& root) {
  engine::GameObject* selection = engine::GameObject::Create("Selection", &root);
  auto* outline = selection->AddComponent<SpriteOutline>();
  for (std::size_t i = 0; i < outline->faceParts.size(); ++i) {
    engine::GameObject* piece = engine::GameObject::Create("Outline", &selection->transform());
    auto* sprite = piece->AddComponent<engine::SpriteRenderer>();
    sprite->color = look::GlowYellow();
    // Each piece gets its own order, so the pieces stack by index.
    sprite->sortingOrder = look::kOutlineOrder + static_cast<int>(i);
    outline->faceParts[i] = sprite;
  }
  // The glow is 3.3 across and drawn under the cards, so only its edge shows around one. The tween
  // below makes it breathe between 1 and 1.07 without end.
  Disc* glow =
      Disc::Add(selection->transform(), "Glow", look::kCardDiameter + 0.55f, look::GlowYellow(), look::kGlowOrder);
  engine::Tweens::Scale(glow->transform(), {1.07f, 1.07f, 1}, 0.45f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);
  // Starts hidden, as no face is selected yet.
  selection->SetActive(false);
  return outline;
}

// The slot the player fills first: the lowest row's.
const LevelFace* FirstSlot(const FamilyLevel& level) {
  // The strict comparison keeps the first listed slot when several share the lowest layer; the
  // result is null if the level has no slot.
  const LevelFace* first = nullptr;
  for (const LevelFace& f : level.faces)
    if (f.role == FaceRole::Result && (!first || f.layer < first->layer)) first = &f;
  return first;
}

void SetUpManager(FamilyManager& manager, const FamilyLevel& level, const std::map<std::string, Face*>& faces) {
  manager.mystery_face = family_art::Mystery();
  manager.win_equals = family_art::EqualsWin();
  manager.wrong_equals = family_art::EqualsWrong();
  const Face* final = FaceById(faces, level.FinalSlot().id);
  const float radius = final->transform().localScale().x * look::kCardDiameter / 2;
  // At scale 1 the radius is 1.375, so the stamp sits 1.1 to the right of the slot's centre and
  // 1.1 below it.
  const glm::vec3 over = final->transform().localPosition() + glm::vec3(radius * kStampReach, -radius * kStampReach, 0);
  manager.win_stamp = ResultStamp::Template(true, over);
  manager.fail_stamp = ResultStamp::Template(false, over);
  // The hand needs a face to start from, so a first slot that names no father leaves the manager
  // without a tutorial.
  if (const LevelFace* slot = FirstSlot(level); slot && !slot->father.empty()) {
    Face* father = FaceById(faces, slot->father);
    manager.tutorial = &TutorialHand::Build(manager.transform(), *father, *FaceById(faces, slot->id))->gameObject();
  }
}

}  // namespace

engine::GameObject* BuildFamilyLevel(const FamilyLevel& level, const FaceCatalogue& catalogue,
                                     engine::Transform* parent) {
  const Layout layout = Plan(level);
  engine::GameObject* root = engine::GameObject::Create("FamilyLevel", parent);
  auto* generator = root->AddComponent<FamilyLevelGenerator>();
  generator->Setup(catalogue);
  // The component keeps its own copy of the record, because the caller's may be a local, as in the
  // JSON overload below.
  generator->level = level;
  auto* manager = root->AddComponent<FamilyManager>();
  auto* grab = root->AddComponent<GrabFace>();
  grab->closeRange = kSnapRange;

  // The components are already on the root at this point, so a face that searches its parents can
  // find them. The row stays at the root's origin, which is why positions local to it also serve
  // for children of the root.
  engine::GameObject* row = engine::GameObject::Create("Faces", &root->transform());
  for (const LevelFace& authored : level.faces)
    generator->faces[authored.id] = MakeFace(row->transform(), authored, layout);
  const LevelFace& answer = level.Answer();
  LinkAnswer(*FaceById(generator->faces, answer.id), answer, generator->faces);

  const glm::vec3 slotAt = FaceById(generator->faces, level.FinalSlot().id)->transform().localPosition();
  const glm::vec3 answerAt = FaceById(generator->faces, answer.id)->transform().localPosition();
  AddEquals(root->transform(), (slotAt + answerAt) * 0.5f);
  // The text sits 0.95 above the highest face but is capped: a top of 5 gives 5.95, while 5.9
  // would give 6.85 and is held at 6.6.
  AddInstructions(root->transform(), std::min(layout.top + kInstructionsGap, kInstructionsHighest));
  grab->selectedFaceObject = AddSelection(root->transform());
  SetUpManager(*manager, level, generator->faces);
  return root;
}

std::filesystem::path FamilyLevelFileOf(const nlohmann::json& record, const std::filesystem::path& recordFile) {
  const std::string file = engine::RequireString(record, "level", recordFile);
  // An empty name would join to the content folder itself, so it is refused here as a content
  // error.
  if (file.empty()) throw engine::ContentError(recordFile, "level", "must name a level file");
  return file;
}

engine::GameObject* BuildFamilyLevel(const nlohmann::json& record, engine::Transform* parent) {
  // No record path is known here, so a plain description takes its place in error messages.
  const std::filesystem::path file = FamilyLevelFileOf(record, "family level record");
  const FaceCatalogue& catalogue = family_catalogue::Get();
  const FamilyLevel level = ReadFamilyLevel(family_catalogue::ContentDir() / file, catalogue);
  return BuildFamilyLevel(level, catalogue, parent);
}

}  // namespace faces
