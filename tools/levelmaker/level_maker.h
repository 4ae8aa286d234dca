#pragma once
// Making a family level from a layout: candidates get random persons of the
// right genders (the first woman and the first man of row one are the right
// mother and father), look-alikes are copied and changed, each row's
// candidates swap places at random, the answer's fantasy races go to the
// right parents, the answer face shows the right child and every slot learns
// the gender it computes. Three-row layouts add a middle slot whose child
// marries the right partner of the middle row.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "faces/model/face_catalogue.h"
#include "faces/model/family_fairness.h"
#include "faces/model/family_level.h"
#include "tools/levelmaker/layout.h"

namespace levelmaker {

// One run with this seed (engine::Random is seeded with it); not yet checked
// for fairness.
faces::FamilyLevel GenerateLevel(const Layout& layout, const faces::FaceCatalogue& catalogue, std::uint32_t seed);

using faces::OtherWaysToTheAnswer;

class UnfairLayout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MadeLevel {
  faces::FamilyLevel level;
  int attempts = 1;                  // seeds tried, the good one included
  std::vector<std::string> refused;  // why each earlier seed was refused
};

// Tries seed, seed + 1, ... until a run is fair; after maxAttempts refused
// runs throws UnfairLayout saying why.
MadeLevel MakeFairLevel(const Layout& layout, const faces::FaceCatalogue& catalogue, std::uint32_t seed,
                        int maxAttempts);

}  // namespace levelmaker
