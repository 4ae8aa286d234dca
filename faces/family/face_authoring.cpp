// Level making: redraw one part (or all) of a face and keep the answer face
// showing the child of its father and mother.
#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_level_generator.h"

namespace faces {

// The order of the three steps matters in this and each Random method below. The generator works
// on current_person first, MakeFace then puts the result into the part renderers, and UpdateAnswer
// runs last so that the child is worked out from the parent as it now is. A face outside a family
// level throws std::logic_error at the first step, before anything has changed.
void Face::RandomAll() {
  GeneratorAmongAncestors()->generator().RandomAll(current_person);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomEye(EyesData::EyeColor color) {
  GeneratorAmongAncestors()->generator().GetRandomeEye(current_person, color);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomHair(HairsData::HairColor color) {
  GeneratorAmongAncestors()->generator().GetRandomeHair(current_person, color);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomMouth() {
  GeneratorAmongAncestors()->generator().GetRandomMouth(current_person);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomMouth(FacesData::Race race) {
  GeneratorAmongAncestors()->generator().GetRandomFace(current_person, race);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomEyebrow() {
  GeneratorAmongAncestors()->generator().GetRandomEyebrow(current_person);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomFreckle() {
  GeneratorAmongAncestors()->generator().GetRandomFreckle(current_person);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomMoustage(HairsData::HairColor color) {
  GeneratorAmongAncestors()->generator().GetRandomMoustache(current_person, color);
  MakeFace(current_person);
  UpdateAnswer();
}

void Face::RandomAccessory() {
  GeneratorAmongAncestors()->generator().GetRandomAccessorie(current_person);
  MakeFace(current_person);
  UpdateAnswer();
}

// MakeFace turns the mystery sprite off even for an empty person, so it has to be turned on again
// afterwards. Unlike the Random methods, this one does not refresh the answer.
void Face::NullFace() {
  MakeFace(Person());
  if (auto* own = GetComponent<engine::SpriteRenderer>()) own->SetEnabled(true);
}

void Face::UpdateAnswer() { GeneratorAmongAncestors()->UpdateAnswer(); }

void Face::ShowAnswer(FamilyLevelGenerator* levelGenerator, Face* mum, Face* dad, Person::Gender gender) {
  // The fields have to be set before ShowKid, which reads both parents, the gender and the
  // generator from them. rightParents is the list that child slots later judge their own parents
  // against.
  _levelGenerator = levelGenerator;
  rightParents = {engine::HandleTo(mum), engine::HandleTo(dad)};
  Father = engine::HandleTo(dad);
  Mother = engine::HandleTo(mum);
  Gender = gender;
  desired_gender = gender;
  ShowKid();
}

void Face::ShowKid() {
  // With a parent missing, the face keeps what it shows, and no generator is looked for, so a
  // half-built family does not throw here.
  if (!Father || !Mother) return;
  if (!_levelGenerator) _levelGenerator = world().FindObjectOfType<FamilyLevelGenerator>();
  if (!_levelGenerator) throw std::logic_error("no family level generator to show the child with");
  MakeFace(_levelGenerator->Child(Father->current_person, Mother->current_person, Gender));
}

void Face::ShowResult(Person::Gender gender) {
  // Nothing is redrawn: the gender only takes effect when a child is next made, as
  // ShowChildOfParents passes desired_gender to the generator.
  current_person.gender = gender;
  desired_gender = gender;
}

}  // namespace faces
