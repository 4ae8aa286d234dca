#pragma once
// The inheritance table: which parent passes which slot group to a child.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "faces/model/person.h"

namespace faces {

struct FaceAssetsIndex {
  std::string id;            // a part kind name: "Freckles", "Moustache", ..., "Head"
  std::vector<int> indexes;  // the body-part slots of that kind, in the order multi-piece parts fill them
};

struct GeneData {
  // Entry i: who passes slot group faceAssetsIndexes[i]: 0 = father, 1 = mother.
  std::vector<std::int32_t> genes{0, 1, 1, 1, 0, 1, 1, 0};
};

struct GenesData {
  std::vector<GeneData> menGenes;     // entry 0 is used for a son
  std::vector<GeneData> femaleGenes;  // entry 0 is used for a daughter
  std::vector<FaceAssetsIndex> faceAssetsIndexes;

  // The group's own slot list; throws std::invalid_argument for an unknown id
  // (exact, case-sensitive).
  const std::vector<int>& GetBodyPartsIndex(const std::string& id) const;
  // Entry 0 of the gene list for a child of this gender (std::out_of_range when empty).
  const GeneData& GenesFor(Person::Gender childGender) const;
};

}  // namespace faces
