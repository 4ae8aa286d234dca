#pragma once
// One face of a family level. The tag tells its role:
//   "PERSON"  a candidate parent: the player drags a line from it;
//   "ANSWER"  shows the child to be explained and knows its right parents;
//   "RESULT"  a child slot: starts empty (the mystery sprite) and shows the
//             child of the father and mother connected to it.
// A face draws a Person through 12 part renderers, one per body-part slot,
// with fantasy-race overlays on top (under a child named "Races").
//
// Rows: a parent in row r (`layer`) connects only to a slot in row r + 1. A
// slot takes one father and one mother; a parent has at most one live line.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "faces/model/person.h"
#include "faces/model/races_data.h"

namespace faces {

class FamilyLevelGenerator;

class Face : public engine::Behaviour {
 public:
  static constexpr int kFaceLayer = 3;
  static constexpr float kDragPlaneZ = 3;
  static constexpr const char* kRacesName = "Races";
  static constexpr const char* kLineColliderName = "LineCollider";

  Person::Gender desired_gender = Person::Gender::Male;  // of the child computed here
  engine::LineRenderer* lr = nullptr;
  bool grabbed = false;
  std::int32_t connections = 0;
  Person current_person;
  std::vector<engine::Handle<Face>> parents;  // in connection order
  engine::Handle<Face> child;                 // the slot this face is connected to as a parent
  bool Final = false;                         // filling this slot ends the level
  Person result_person;                       // the answer's person: the child to match
  bool connected = false;                     // a live line runs to `child`
  std::int32_t layer = 0;
  std::vector<engine::GameObject*> faceParts;  // one per body-part slot, each with a sprite renderer
  FamilyLevelGenerator* _levelGenerator = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;  // shows the mystery sprite
  std::vector<engine::Handle<Face>> rightParents;    // on the answer: the right faces without parents of their own
  engine::Handle<Face> AnswerFace;
  std::vector<engine::Handle<Face>> wrongFaces;
  bool isCorrect = false;
  std::vector<RacesData::Races> Race;            // overlays shown, in the order they were added
  Person::Gender Gender = Person::Gender::Male;  // on the answer: the expected child's gender
  engine::Handle<Face> Father;                   // on the answer: the right father and mother
  engine::Handle<Face> Mother;

  // ---- display (face_display.cpp) ----
  void Start() override;
  void MakeFace(const Person& person);
  bool PersonIsNull() const;
  void MakeNullPerson();
  void FindAnswer();

  // ---- fantasy races (face_races.cpp) ----
  void MakeRace();
  void InstantiateRace(RacesData::Races race);
  void CleanOldRace();
  void UpdateRaceAnswer(const std::vector<RacesData::Races>& racesAnswer);
  void RandomRace(RacesData::Races race);

  // ---- level making (face_authoring.cpp) ----
  void RandomAll();
  void RandomEye(EyesData::EyeColor color);
  void RandomHair(HairsData::HairColor color);
  void RandomMouth();
  void RandomMouth(FacesData::Race race);  // the three head pieces in this skin colour
  void RandomEyebrow();
  void RandomFreckle();
  void RandomMoustage(HairsData::HairColor color);
  void RandomAccessory();
  void NullFace();
  void UpdateAnswer();
  void ShowAnswer(FamilyLevelGenerator* levelGenerator, Face* mum, Face* dad, Person::Gender gender);
  void ShowKid();
  void ShowResult(Person::Gender gender);

  // ---- connections (face_connections.cpp) ----
  void ConnectTo(Face* face);
  void DisconnectFrom();
  void AddConnection();
  void RemoveConnection();
  void Cancel();
  void CreateLineCollider();
  void UpdateColor();
  bool CheckGreen(const Face* face) const;
  bool CheckRightParents() const;
  bool CheckResult() const;
  void Update() override;  // the dragged line follows the finger

  // Would ConnectTo(face) accept this face as a parent of `face`?
  bool Accepts(const Face& parent) const;

  static engine::Color LineBlack();
  static engine::Color LineGreen();
  static engine::Color LineRed();

 private:
  FamilyLevelGenerator* GeneratorAmongAncestors() const;
  void SetLineColor(engine::Color color);
  void ShowChildOfParents();
  void FinishLevel();
};

}  // namespace faces
