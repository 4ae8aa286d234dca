/*
 * Looks up entries of the genes table: a slot group by its id, and a gene set by the child's
 * gender.
 */
#include "faces/model/genes_data.h"

#include <stdexcept>

#include "faces/model/random_pick.h"

namespace faces {

const std::vector<int>& GenesData::GetBodyPartsIndex(const std::string& id) const {
  return detail::First(
             faceAssetsIndexes, [&](const FaceAssetsIndex& g) { return g.id == id; },
             fmt::format("slot group '{}'", id))
      .indexes;
}

const GeneData& GenesData::GenesFor(Person::Gender childGender) const {
  const auto& list = childGender == Person::Gender::Male ? menGenes : femaleGenes;
  // The first set in the list is the one used; further sets for that gender are ignored here.
  if (list.empty()) throw std::out_of_range("the genes table has no gene set for that gender");
  return list.front();
}

}  // namespace faces
