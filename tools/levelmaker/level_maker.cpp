/*
 * Builds playable family levels out of a Layout, one seed at a time. GenerateLevel runs a Pipeline
 * once: it copies the layout's faces, gives the candidates persons, turns some into look-alikes,
 * shuffles places, hands out the races and computes the children. The steps share level_ and the
 * indices of the right parents, so their order matters. MakeFairLevel repeats this with rising
 * seeds until OtherWaysToTheAnswer finds no second solution.
 */
#include "tools/levelmaker/level_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/random/random.h"
#include "tools/levelmaker/look_alike.h"

namespace levelmaker {
namespace {

using faces::FaceRole;
using faces::LevelFace;
using faces::Person;
using Races = faces::RacesData::Races;

// Good for one Run, since that moves the level out. It keeps references to the layout and the
// catalogue, which must outlive it. Throughout, level_.faces[i] and layout_.faces[i] are the same
// face, so level_.faces must not be reordered or shortened.
class Pipeline {
 public:
  Pipeline(const Layout& layout, const faces::FaceCatalogue& catalogue, std::uint32_t seed)
      : layout_(layout), catalogue_(catalogue), generator_(catalogue.Generator()), seed_(seed) {}

  // Seeding comes first because later steps draw from engine::Random in sequence; an added or
  // removed draw changes what the same seed gives afterwards. Look-alikes need the persons and
  // parent indices from GenerateFaces, and ShowAnswer needs persons that no longer change.
  faces::FamilyLevel Run() {
    engine::Random::InitState(seed_);
    GetFaces();
    GenerateFaces();
    MakeLookAlikes();
    RandomPositionsOfFaces();
    GenerateRaces();
    ShowAnswer();
    return std::move(level_);
  }

 private:
  // Gender and lookAlike are not copied into the level; later steps read them from layout_ by the
  // same index.
  void GetFaces() {
    level_.name = layout_.name;
    level_.seed = seed_;
    level_.faceSize = layout_.faceSize;
    level_.genderAnswerExpected = layout_.genderAnswerExpected;
    level_.racesAnswer = layout_.racesAnswer;
    level_.numberFemale = layout_.numberFemale;
    level_.numberMale = layout_.numberMale;
    level_.equals = layout_.equals;
    for (const LayoutFace& in : layout_.faces) {
      LevelFace face;
      face.id = in.id;
      face.role = in.role;
      face.layer = in.layer;
      face.position = in.position;
      face.races = in.races;
      face.final = in.final;
      level_.faces.push_back(std::move(face));
    }
  }

  // Row one: women first, then men; the first of each is the right parent.
  // Middle-row partners: their own genders; the first of the middle child's
  // other gender is the right partner.
  void GenerateFaces() {
    // Counts row-one candidates alone. With numberFemale 2 and four of them in the list, nth 0 and
    // 1 become women and 2 and 3 men, so the first is the right mother and the third the right
    // father.
    int nth = 0;
    for (std::size_t i = 0; i < level_.faces.size(); ++i) {
      LevelFace& face = level_.faces[i];
      if (face.role != FaceRole::Person) continue;
      Person::Gender gender;
      if (face.layer == 0) {
        gender = nth++ < layout_.numberFemale ? Person::Gender::Female : Person::Gender::Male;
        int& right = gender == Person::Gender::Female ? mother_ : father_;
        // A negative index means not found yet, so later candidates of the same gender do not
        // replace the first.
        if (right < 0) right = static_cast<int>(i);
      } else {
        // Relies on the layout check that a partner candidate in the middle row names its gender.
        gender = *layout_.faces[i].gender;
      }
      face.person = Person(gender);
      // Future look-alikes get a random person here too. It is overwritten later, but its gender
      // is what MakeLookAlikes compares with the source.
      generator_.RandomAll(face.person);
    }
    if (!layout_.threeRows()) return;
    for (std::size_t i = 0; i < level_.faces.size(); ++i) {
      const auto& in = layout_.faces[i];
      if (in.role == FaceRole::Result && !in.final) middle_ = static_cast<int>(i);
    }
    const auto middleGender = *layout_.faces[static_cast<std::size_t>(middle_)].gender;
    // Stops at the first match, so list order decides which of several fitting candidates is the
    // right partner.
    for (std::size_t i = 0; i < level_.faces.size() && partner_ < 0; ++i)
      if (level_.faces[i].role == FaceRole::Person && level_.faces[i].layer == 1 &&
          level_.faces[i].person.gender != middleGender)
        partner_ = static_cast<int>(i);
  }

  // The three fixed words are tested before the ids, so a face whose id is "mother" cannot be
  // reached by it. Gives -1 for an unknown name, and for "partner" in a two-row level.
  int SourceOf(const std::string& of) const {
    if (of == "father") return father_;
    if (of == "mother") return mother_;
    if (of == "partner") return partner_;
    for (std::size_t i = 0; i < level_.faces.size(); ++i)
      if (level_.faces[i].id == of) return static_cast<int>(i);
    return -1;
  }

  // The right parents' races come from the answer, never from the layout.
  void CheckRightParentsCarryNoRaces() const {
    for (int right : {mother_, father_, partner_})
      if (right >= 0 && !layout_.faces[static_cast<std::size_t>(right)].races.empty())
        throw UnfairLayout(fmt::format("{}: '{}' is a right parent; its races come from RacesAnswer", layout_.name,
                                       layout_.faces[static_cast<std::size_t>(right)].id));
  }

  void MakeLookAlikes() {
    CheckRightParentsCarryNoRaces();
    for (std::size_t i = 0; i < level_.faces.size(); ++i) {
      const auto& like = layout_.faces[i].lookAlike;
      if (!like) continue;
      LevelFace& face = level_.faces[i];
      const int source = SourceOf(like->of);
      // A right parent cannot be a copy itself, though it can be the source of one. A missing
      // source and a face naming itself end here too.
      if (source < 0 || source == static_cast<int>(i) || IsRight(i))
        throw UnfairLayout(
            fmt::format("{}: face '{}' cannot be a look-alike of '{}'", layout_.name, face.id, like->of));
      const Person& original = level_.faces[static_cast<std::size_t>(source)].person;
      // Copying a person copies the gender as well, so a mismatch would upset the layout's numbers
      // of women and men.
      if (original.gender != face.person.gender)
        throw UnfairLayout(
            fmt::format("{}: face '{}' is not of the same gender as '{}'", layout_.name, face.id, like->of));
      face.person = original;
      // The traits are redrawn in turn on the same copy, so each redraw starts from the result of
      // the one before.
      for (Trait trait : like->change) RedrawTrait(face.person, trait, catalogue_);
    }
  }

  bool IsRight(std::size_t i) const {
    const int n = static_cast<int>(i);
    return n == father_ || n == mother_ || n == partner_;
  }

  // Each row's candidates trade places: one random key per place, places
  // sorted by key (stable), faces moved onto them in list order.
  void RandomPositionsOfFaces() {
    // A generator of its own, so shuffling uses up no draws of engine::Random.
    std::mt19937 shuffler(seed_ ^ 0x9e3779b9u);
    // Rows are shuffled separately, so a partner candidate never lands in row one. Only positions
    // move; the faces stay where they are in the list, and the parent indices remain valid.
    for (int layer = 0; layer < 2; ++layer) {
      std::vector<std::size_t> row;
      for (std::size_t i = 0; i < level_.faces.size(); ++i)
        if (level_.faces[i].role == FaceRole::Person && level_.faces[i].layer == layer) row.push_back(i);
      std::vector<std::pair<std::uint32_t, glm::vec2>> places;
      for (std::size_t i : row)
        places.emplace_back(static_cast<std::uint32_t>(shuffler() >> 1), level_.faces[i].position);
      // Keys 7, 2 and 5 for places A, B and C sort to B, C, A: the first face moves to B, the
      // second to C and the third to A.
      std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t k = 0; k < row.size(); ++k) level_.faces[row[k]].position = places[k].second;
    }
  }

  // Each race of the answer goes to exactly one right parent: a real draw
  // above one half picks the mother, otherwise the father. In three rows a
  // first draw chooses between the middle slot's side and the partner.
  void GenerateRaces() {
    for (int right : {mother_, father_, partner_})
      if (right >= 0) level_.faces[static_cast<std::size_t>(right)].races.clear();
    for (Races race : layout_.racesAnswer) {
      int to = -1;
      // With a partner, a race goes to the partner about half the time and to mother or father
      // about a quarter each. The second draw happens only when the first did not pick the
      // partner.
      if (partner_ >= 0 && engine::Random::value() <= 0.5f) to = partner_;
      if (to < 0) to = engine::Random::value() > 0.5f ? mother_ : father_;
      level_.faces[static_cast<std::size_t>(to)].races.push_back(race);
    }
  }

  LevelFace& At(int i) { return level_.faces[static_cast<std::size_t>(i)]; }

  // The parents' persons are passed apart from their faces because a middle slot acts as a parent
  // through its expected child, while its own person is just a fresh one of the right gender.
  void FillSlot(LevelFace& slot, const LevelFace& father, const LevelFace& mother, const Person& fatherPerson,
                const Person& motherPerson, Person::Gender gender) {
    slot.person = Person(gender);
    slot.father = father.id;
    slot.mother = mother.id;
    slot.expected = generator_.Child(fatherPerson, motherPerson, gender);
  }

  // The pointers into level_.faces stay valid because no face is added or removed here. The layout
  // check provides the one final slot and the one answer they point to.
  void ShowAnswer() {
    LevelFace* finalSlot = nullptr;
    LevelFace* answer = nullptr;
    for (auto& face : level_.faces) {
      if (face.role == FaceRole::Result && face.final) finalSlot = &face;
      if (face.role == FaceRole::Answer) answer = &face;
    }
    const Person::Gender gender = layout_.genderAnswerExpected;
    if (middle_ < 0) {
      FillSlot(*finalSlot, At(father_), At(mother_), At(father_).person, At(mother_).person, gender);
      answer->rightParents = {At(mother_).id, At(father_).id};
    } else {
      LevelFace& middle = At(middle_);
      const auto middleGender = *layout_.faces[static_cast<std::size_t>(middle_)].gender;
      // Must be filled before the final slot, which takes middle.expected as one of its parents.
      FillSlot(middle, At(father_), At(mother_), At(father_).person, At(mother_).person, middleGender);
      // A male middle child is the father in the last row and the partner the mother; for a female
      // one the two change sides.
      const bool middleIsFather = middleGender == Person::Gender::Male;
      LevelFace& partner = At(partner_);
      if (middleIsFather)
        FillSlot(*finalSlot, middle, partner, middle.expected, partner.person, gender);
      else
        FillSlot(*finalSlot, partner, middle, partner.person, middle.expected, gender);
      answer->rightParents = {At(mother_).id, At(father_).id, partner.id};
    }
    // The answer shows the very child computed for the final slot, and the parent ids copied below
    // are that slot's. In three rows one of them is therefore the middle slot, whereas
    // rightParents lists the three candidates to be found.
    answer->person = finalSlot->expected;
    answer->father = finalSlot->father;
    answer->mother = finalSlot->mother;
    answer->races = layout_.racesAnswer;
  }

  const Layout& layout_;
  const faces::FaceCatalogue& catalogue_;
  faces::LevelGenerator generator_;
  std::uint32_t seed_;
  faces::FamilyLevel level_;
  // Indices into level_.faces, with -1 for none. partner_ and middle_ keep -1 in a two-row level,
  // and that is how later steps tell the two kinds apart.
  int father_ = -1, mother_ = -1, partner_ = -1, middle_ = -1;
};

}  // namespace

faces::FamilyLevel GenerateLevel(const Layout& layout, const faces::FaceCatalogue& catalogue, std::uint32_t seed) {
  return Pipeline(layout, catalogue, seed).Run();
}

// Starting from seed 40 with maxAttempts 3, it tries 40, 41 and 42. An UnfairLayout thrown by
// GenerateLevel itself is not caught, so a mistake in the layout ends the search at once instead
// of counting as a refused seed.
MadeLevel MakeFairLevel(const Layout& layout, const faces::FaceCatalogue& catalogue, std::uint32_t seed,
                        int maxAttempts) {
  MadeLevel made;
  const auto generator = catalogue.Generator();
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    const std::uint32_t trySeed = seed + static_cast<std::uint32_t>(attempt);
    made.level = GenerateLevel(layout, catalogue, trySeed);
    const auto others = OtherWaysToTheAnswer(made.level, generator);
    made.attempts = attempt + 1;
    if (others.empty()) return made;
    made.refused.push_back(fmt::format("seed {}: {} also give the answer's child", trySeed, fmt::join(others, "; ")));
  }
  throw UnfairLayout(fmt::format("{}: no fair level in {} seeds from {}; the last one: {}", layout.name, maxAttempts,
                                 seed, made.refused.back()));
}

}  // namespace levelmaker
