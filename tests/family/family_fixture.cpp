/*
 * Builds small family levels in code and plays them in a world that needs no window. Seeded
 * persons become candidate, slot and answer faces of a FamilyLevel, the level builder turns that
 * into objects, and the finger methods turn world points into pointer events followed by a frame.
 * The hand-made levels and Load share one lazily loaded catalogue, so expected children and
 * displayed faces come from the same data. The level pointer has to be set before a face or a
 * level component is looked up, because those lookups go straight through it.
 */
#include "tests/family/family_fixture.h"

#include "engine/random/random.h"
#include "engine/store/prefs.h"
#include "faces/family/family_level_builder.h"
#include "faces/model/sprite_source.h"

namespace family_test {

using faces::FaceRole;
using faces::FamilyLevel;
using faces::LevelFace;
using faces::Person;

std::filesystem::path ContentDir() { return PARENTS_CONTENT_DIR; }

std::shared_ptr<const faces::FaceCatalogue> StandInCatalogue() {
  // The lambda runs on the first call only. The static keeps its own reference, so the catalogue
  // outlives each test that borrows it.
  static std::shared_ptr<const faces::FaceCatalogue> catalogue = [] {
    faces::StandInSprites source;
    return std::make_shared<const faces::FaceCatalogue>(faces::FaceCatalogue::Load(ContentDir(), source));
  }();
  return catalogue;
}

Person RandomPerson(Person::Gender gender, unsigned seed) {
  // Reseeding here makes the person depend on gender and seed alone, not on what was drawn
  // earlier. It also resets the shared generator for whatever draws next.
  engine::Random::InitState(seed);
  Person person(gender);
  StandInCatalogue()->Generator().RandomAll(person);
  return person;
}

namespace {

// Father and mother stay empty, since a candidate is given rather than derived. Layers count rows
// from the top, starting at 0.
LevelFace Candidate(std::string id, Person person, int layer, glm::vec2 at) {
  LevelFace f;
  f.id = std::move(id);
  f.role = FaceRole::Person;
  f.layer = layer;
  f.position = at;
  f.person = std::move(person);
  return f;
}

// The parents are ids of other faces in the same level, and a parent may itself be a slot, as
// "mid" is for "final".
LevelFace Slot(std::string id, int layer, glm::vec2 at, Person::Gender gender, std::string father, std::string mother,
               Person expected, bool final) {
  LevelFace f;
  f.id = std::move(id);
  f.role = FaceRole::Result;
  f.layer = layer;
  f.position = at;
  // Only the gender is set, so the slot starts without a face. The solution is kept apart in
  // `expected`.
  f.person = Person(gender);
  f.father = std::move(father);
  f.mother = std::move(mother);
  f.expected = std::move(expected);
  f.final = final;
  return f;
}

// Everything except place, id and right parents is taken from the final slot, so the answer shown
// cannot drift from the solution.
LevelFace Answer(const LevelFace& final, glm::vec2 at, std::vector<std::string> rightParents) {
  LevelFace f;
  f.id = "answer";
  f.role = FaceRole::Answer;
  f.layer = final.layer;
  f.position = at;
  f.person = final.expected;
  // Has to follow the copy of `expected`, which would otherwise overwrite the gender.
  f.person.gender = final.desiredGender();
  f.father = final.father;
  f.mother = final.mother;
  f.rightParents = std::move(rightParents);
  return f;
}

}  // namespace

FamilyLevel TwoRowLevel() {
  const auto& generator = StandInCatalogue()->Generator();
  FamilyLevel level;
  level.name = "two_rows";
  level.faceSize = 1.45f;
  const Person m1 = RandomPerson(Person::Gender::Male, 11), w1 = RandomPerson(Person::Gender::Female, 12);
  level.faces.push_back(Candidate("m1", m1, 0, {-0.85f, 2.7f}));
  level.faces.push_back(Candidate("w1", w1, 0, {0.85f, 2.7f}));
  level.faces.push_back(Candidate("m2", RandomPerson(Person::Gender::Male, 13), 0, {-0.85f, 1.0f}));
  level.faces.push_back(Candidate("w2", RandomPerson(Person::Gender::Female, 14), 0, {0.85f, 1.0f}));
  // The child is computed from the same m1 and w1 that were added above. Drawing them again with
  // other seeds would make the level's own solution wrong.
  const LevelFace slot = Slot("slot", 1, {-1.3f, -1.9f}, Person::Gender::Male, "m1", "w1",
                              generator.Child(m1, w1, Person::Gender::Male), true);
  level.faces.push_back(slot);
  level.faces.push_back(Answer(slot, {1.3f, -1.9f}, {"w1", "m1"}));
  return level;
}

FamilyLevel ThreeRowLevel() {
  const auto& generator = StandInCatalogue()->Generator();
  FamilyLevel level;
  level.name = "three_rows";
  level.faceSize = 1.2f;
  const Person m1 = RandomPerson(Person::Gender::Male, 21), w1 = RandomPerson(Person::Gender::Female, 22);
  // Drawn ahead of its place in the list because the final child below needs it too.
  const Person p1 = RandomPerson(Person::Gender::Male, 24);
  level.faces.push_back(Candidate("m1", m1, 0, {-2.1f, 3.1f}));
  level.faces.push_back(Candidate("w1", w1, 0, {-0.7f, 3.1f}));
  level.faces.push_back(Candidate("m2", RandomPerson(Person::Gender::Male, 23), 0, {0.7f, 3.1f}));
  level.faces.push_back(Candidate("w2", RandomPerson(Person::Gender::Female, 26), 0, {2.1f, 3.1f}));
  // Computed once and used twice: as the solution of "mid" and as the mother of the final child.
  // The two rows agree only because it is the same person.
  const Person daughter = generator.Child(m1, w1, Person::Gender::Female);
  level.faces.push_back(Slot("mid", 1, {-1.6f, 0.8f}, Person::Gender::Female, "m1", "w1", daughter, false));
  level.faces.push_back(Candidate("p1", p1, 1, {1.8f, 0.8f}));
  level.faces.push_back(Candidate("p2", RandomPerson(Person::Gender::Male, 25), 1, {0.2f, 0.8f}));
  const LevelFace final = Slot("final", 2, {-1.2f, -2.0f}, Person::Gender::Male, "p1", "mid",
                               generator.Child(p1, daughter, Person::Gender::Male), true);
  level.faces.push_back(final);
  // Names the three candidates behind the answer. "mid" is left out, being a result and not a
  // choice.
  level.faces.push_back(Answer(final, {1.2f, -2.0f}, {"w1", "m1", "p1"}));
  return level;
}

FamilyLevel ThreeRowLevelWithPartner() {
  FamilyLevel level = ThreeRowLevel();
  level.name = "three_rows_partner";
  // Goes in the middle row, right of p1 at 1.8. The fixture's camera shows 5.625 units to each
  // side, so 3.2 is still in view.
  level.faces.push_back(Candidate("q1", RandomPerson(Person::Gender::Female, 27), 1, {3.2f, 0.8f}));
  return level;
}

FamilyWorld::FamilyWorld() : store(engine::PersistentStore::InMemory()) {
  engine::Log::SetQuiet(true);
  // Installed before the first object is created, so code that reads preferences while starting up
  // already finds the store.
  engine::Prefs::Install(store.get());
  world.screen().Resize(1080, 1920);
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  camera = cam->AddComponent<engine::Camera>();
  // This is half the view height: 20 units over 1920 pixels, or 96 pixels per unit, and a width of
  // 11.25 units.
  camera->orthographicSize = 10;
}

// Runs before the members are destroyed, so Prefs is not left pointing at a dead store.
FamilyWorld::~FamilyWorld() { engine::Prefs::Install(nullptr); }

// Does not remove a level loaded earlier; a test that changes levels destroys the old one first.
void FamilyWorld::Load(const FamilyLevel& authored) {
  auto catalogue = StandInCatalogue();
  level = world.Instantiate(
      [&](engine::Transform* parent) { return faces::BuildFamilyLevel(authored, *catalogue, parent); });
  Frame();
}

faces::Face& FamilyWorld::FaceNamed(const std::string& id) const {
  return *level->GetComponent<faces::FamilyLevelGenerator>()->faces.at(id);
}

faces::FamilyManager& FamilyWorld::Manager() const { return level->RequireComponent<faces::FamilyManager>(); }
faces::GrabFace& FamilyWorld::Grab() const { return level->RequireComponent<faces::GrabFace>(); }

glm::vec2 FamilyWorld::Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }
glm::vec3 FamilyWorld::At(const std::string& id) const { return FaceNamed(id).transform().position(); }

void FamilyWorld::Frame() {
  world.Frame(1.0 / 60);
  // Follows the tick so that events sent next count for the coming frame. Ahead of the tick it
  // could discard the press that was just made.
  world.input().BeginFrame();
}

void FamilyWorld::Press(glm::vec3 at) {
  world.input().PointerPress(Screen(at));
  Frame();
}

void FamilyWorld::MoveTo(glm::vec3 at) {
  world.input().PointerMove(Screen(at));
  Frame();
}

void FamilyWorld::Release(glm::vec3 at) {
  world.input().PointerRelease(Screen(at));
  Frame();
}

// Takes three frames, one for each step. The jump to `to` happens in the release itself, with no
// move there first.
void FamilyWorld::Drag(glm::vec3 from, glm::vec3 to) {
  Press(from);
  MoveTo((from + to) * 0.5f);
  Release(to);
}

void FamilyWorld::Drag(const std::string& from, const std::string& to) { Drag(At(from), At(to)); }

}  // namespace family_test
