#pragma once
// Faces for the memory games from the family catalogue, told apart at a
// glance: no two share both their hair and their skin.
#include <vector>

#include "faces/model/person.h"

namespace minigames {

std::vector<faces::Person> DrawDistinctPersons(int count);

}  // namespace minigames
