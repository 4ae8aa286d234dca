#include "minigames/memory/memory_faces.h"

#include <algorithm>

#include "faces/model/face_slots.h"
#include "minigames/common/face_figure.h"

namespace minigames {
namespace {

// A catalogue this rich gives a new look within a few draws; the cap only
// keeps a tiny catalogue from spinning.
constexpr int kDrawsPerFace = 40;

bool LooksAlike(const faces::Person& a, const faces::Person& b) {
  return a.bodyParts[faces::kSlotHairFront] == b.bodyParts[faces::kSlotHairFront] &&
         a.bodyParts[faces::kSlotFace] == b.bodyParts[faces::kSlotFace];
}

}  // namespace

std::vector<faces::Person> DrawDistinctPersons(int count) {
  std::vector<faces::Person> drawn;
  drawn.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    faces::Person person = DrawPerson();
    for (int tries = 1; tries < kDrawsPerFace; ++tries) {
      const bool alike =
          std::any_of(drawn.begin(), drawn.end(), [&](const faces::Person& p) { return LooksAlike(p, person); });
      if (!alike) break;
      person = DrawPerson();
    }
    drawn.push_back(person);
  }
  return drawn;
}

}  // namespace minigames
