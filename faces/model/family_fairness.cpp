/*
 * Plays a made level through in advance and throws when the stored faces disagree with the
 * children the generator makes. FairnessCheck settles the slots row by row, then the answer, then
 * the search for rival pairs; the answer step dereferences parent ids that the slot step has
 * already looked up, so the order matters. The search in OtherWaysToTheAnswer starts from the
 * candidates of layer 0, turns each row into a list of Option values that serve as parents for the
 * next, and carries along whether each was made by the right parents.
 */
#include "faces/model/family_fairness.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/content/content_error.h"

namespace faces {
namespace {

// A face that can be a parent in a row: a candidate, or a filled slot with
// one of the children it can show. `right` tells a slot's child made by the
// slot's right parents (a candidate is always itself).
struct Option {
  // Shown in the error text. For a slot's child it spells out the parents, while face keeps the
  // bare id to compare with father and mother.
  std::string label;
  std::string face;
  Person person;
  bool right;
};

std::vector<Option> RowOptions(const FamilyLevel& level, int layer, const std::vector<Option>& slotChildren) {
  std::vector<Option> out = slotChildren;
  for (const auto& f : level.faces)
    if (f.role == FaceRole::Person && f.layer == layer) out.push_back({f.id, f.id, f.person, true});
  return out;
}

// The children a slot can show: one per father-mother pair of the row above.
std::vector<Option> ChildrenOf(const LevelFace& slot, const std::vector<Option>& parents,
                               const LevelGenerator& generator) {
  std::vector<Option> out;
  for (const auto& dad : parents)
    for (const auto& mum : parents) {
      // One slot can appear here as several options with the same face id, so ids are compared to
      // keep a face from being both parents. With 2 men and 2 women, 4 of the 16 pairings get
      // through.
      if (dad.face == mum.face || dad.person.gender != Person::Gender::Male ||
          mum.person.gender != Person::Gender::Female)
        continue;
      // Naming the right two ids isn't enough: a middle slot filled by the wrong pair is still the
      // right face, but its child carries right = false, and so does anything made from it.
      const bool right = dad.face == slot.father && mum.face == slot.mother && dad.right && mum.right;
      out.push_back({fmt::format("{} + {}", dad.label, mum.label), slot.id,
                     generator.Child(dad.person, mum.person, slot.person.gender), right});
    }
  return out;
}

// The face must be an element of level.faces itself; for a copy the pointer difference would be
// meaningless.
std::size_t IndexOf(const FamilyLevel& level, const LevelFace& face) {
  return static_cast<std::size_t>(&face - level.faces.data());
}

class FairnessCheck {
 public:
  FairnessCheck(const FamilyLevel& level, const LevelGenerator& generator, const std::filesystem::path& file)
      : level_(level), generator_(generator), file_(file) {}

  void Run() const {
    std::vector<const LevelFace*> slots;
    for (const LevelFace& f : level_.faces)
      if (f.role == FaceRole::Result) slots.push_back(&f);
    // Lower rows first: a slot's stored child is checked before it is used as a parent.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const LevelFace* a, const LevelFace* b) { return a->layer < b->layer; });
    for (const LevelFace* slot : slots) CheckSlot(*slot);
    CheckAnswer();
    CheckOnlyTheRightPairWins();
  }

 private:
  [[noreturn]] void Fail(const LevelFace& face, std::string_view key, std::string_view problem) const {
    const std::string field = fmt::format("faces[{}]", IndexOf(level_, face));
    throw engine::ContentError(file_, key.empty() ? field : fmt::format("{}.{}", field, key), problem);
  }

  // What the face brings as a parent: a candidate itself, a slot its child.
  static const Person& AsParent(const LevelFace& face) {
    return face.role == FaceRole::Result ? face.expected : face.person;
  }

  void CheckParent(const LevelFace& slot, std::string_view key, const std::string& id, Person::Gender gender) const {
    const LevelFace* parent = level_.Find(id);
    if (!parent || parent->role == FaceRole::Answer) Fail(slot, key, fmt::format("'{}' can't be a parent", id));
    if (parent->layer != slot.layer - 1)
      Fail(slot, key, fmt::format("'{}' is in row {}, not in the row above the slot", id, parent->layer));
    // A slot's person is empty but carries the gender of its child, so this works for slots and
    // candidates alike.
    if (parent->person.gender != gender)
      Fail(slot, key, fmt::format("'{}' is not a {}", id, gender == Person::Gender::Male ? "man" : "woman"));
  }

  void CheckSlot(const LevelFace& slot) const {
    CheckParent(slot, "Father", slot.father, Person::Gender::Male);
    CheckParent(slot, "Mother", slot.mother, Person::Gender::Female);
    const Person child = generator_.Child(AsParent(*level_.Find(slot.father)), AsParent(*level_.Find(slot.mother)),
                                          slot.desiredGender());
    if (!child.SameSprites(slot.expected)) Fail(slot, "expected", "is not the child its Father and Mother make");
  }

  // Right faces light their lines green; each face on the right pair's side must be listed.
  void CheckRightChain(const LevelFace& answer, const std::string& id) const {
    // Find can't return null here and the recursion ends: CheckSlot has already shown that each
    // slot's parents exist one layer down, until only candidates are left.
    const LevelFace& face = *level_.Find(id);
    if (face.role == FaceRole::Result) {
      CheckRightChain(answer, face.father);
      CheckRightChain(answer, face.mother);
    } else if (std::find(answer.rightParents.begin(), answer.rightParents.end(), id) == answer.rightParents.end()) {
      Fail(answer, "rightParents", fmt::format("leaves out '{}', a right parent", id));
    }
  }

  void CheckAnswer() const {
    const LevelFace& answer = level_.Answer();
    const LevelFace& final = level_.FinalSlot();
    if (answer.father != final.father || answer.mother != final.mother)
      Fail(answer, "Father", "the answer's parents must be the Final slot's");
    if (!answer.person.SameSprites(final.expected)) Fail(answer, "person", "is not the child the Final slot expects");
    CheckRightChain(answer, final.father);
    CheckRightChain(answer, final.mother);
  }

  void CheckOnlyTheRightPairWins() const {
    const std::vector<std::string> others = OtherWaysToTheAnswer(level_, generator_);
    if (others.empty()) return;
    throw engine::ContentError(file_, "faces",
                               fmt::format("not fair: {} give the answer's child", fmt::join(others, "; ")));
  }

  const FamilyLevel& level_;
  const LevelGenerator& generator_;
  const std::filesystem::path& file_;
};

}  // namespace

std::vector<std::string> OtherWaysToTheAnswer(const FamilyLevel& level, const LevelGenerator& generator) {
  const LevelFace& finalSlot = level.FinalSlot();
  const Person& answer = level.Answer().person;
  std::vector<Option> parents;
  for (const auto& f : level.faces)
    if (f.role == FaceRole::Person && f.layer == 0) parents.push_back({f.id, f.id, f.person, true});
  // Stops before the Final slot's own row, so a two-row level skips the loop and a three-row level
  // runs it once, for the middle row.
  for (int layer = 1; layer < finalSlot.layer; ++layer) {
    std::vector<Option> children;
    for (const auto& slot : level.faces)
      if (slot.role == FaceRole::Result && slot.layer == layer) {
        auto made = ChildrenOf(slot, parents, generator);
        // A middle slot s made from a and b reads "s (a + b)", and the Final slot's label then
        // becomes "s (a + b) + d".
        for (auto& m : made) m.label = fmt::format("{} ({})", slot.id, m.label);
        children.insert(children.end(), made.begin(), made.end());
      }
    parents = RowOptions(level, layer, children);
  }
  std::vector<std::string> others;
  bool rightWins = false;
  for (const Option& child : ChildrenOf(finalSlot, parents, generator)) {
    if (!child.person.SameSprites(answer)) continue;
    if (child.right)
      rightWins = true;
    else
      others.push_back(child.label);
  }
  // This entry makes the list non-empty, so a level whose right pair fails is refused even without
  // rivals.
  if (!rightWins) others.insert(others.begin(), "(the right parents do not give the answer's child)");
  return others;
}

void CheckFamilyLevelPlaysFair(const FamilyLevel& level, const LevelGenerator& generator,
                               const std::filesystem::path& file) {
  FairnessCheck(level, generator, file).Run();
}

}  // namespace faces
