/*
 * Fills the slots of a person with catalogue sprites, at random or from two parents. Each random
 * draw asks the catalogue in resources_ for a sprite, then looks up the slot group in genes_ by
 * the part's enum name to learn where it goes. Child skips the catalogue and copies pointers from
 * the parents, group by group. Both tables are only read, so the passed person and the shared
 * random sequence are all that change.
 */
#include "faces/model/level_generator.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/random/random.h"
#include "faces/model/enum_names.h"

namespace faces {
namespace {

const char* GroupName(Person::Faceparts part) { return EnumName(part).data(); }

// A negative index has to be caught before the cast, because -1 would become a huge unsigned
// number. Valid results are 0 to 11.
std::size_t SlotIndex(int index) {
  if (index < 0 || index >= Person::kSlotCount)
    throw std::out_of_range(fmt::format("body-part slot {} is outside 0..11", index));
  return static_cast<std::size_t>(index);
}

// Further slots of the group keep what they held. The emptiness test must come before front(),
// which is undefined on an empty vector.
void PutFirst(const GenesData& genes, Person& person, Person::Faceparts part, engine::SpritePtr sprite) {
  const std::vector<int>& slots = genes.GetBodyPartsIndex(GroupName(part));
  if (slots.empty()) throw std::out_of_range(fmt::format("slot group '{}' has no slot", GroupName(part)));
  person.bodyParts[SlotIndex(slots.front())] = std::move(sprite);
}

// Multi-piece parts fill their group slot by slot, piece i into slot i.
void PutPieces(const GenesData& genes, Person& person, Person::Faceparts part, const SpriteList& pieces) {
  const std::vector<int>& slots = genes.GetBodyPartsIndex(GroupName(part));
  // Checked before the first write, so too few pieces leave the person untouched. Surplus pieces
  // are ignored: with 2 slots and 3 pieces, the third is not used.
  if (pieces.size() < slots.size())
    throw std::out_of_range(
        fmt::format("a {} has {} pieces for {} slots", GroupName(part), pieces.size(), slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) person.bodyParts[SlotIndex(slots[i])] = pieces[i];
}

// Relies on the enum values running from 0 without gaps, since the drawn number is cast directly.
// Five eye colours give a draw of 0 to 4.
template <typename Enum>
Enum DrawUniform() {
  return static_cast<Enum>(engine::Random::Range(0, static_cast<int>(EnumNames<Enum>().size())));
}

}  // namespace

void LevelGenerator::GetRandomMouth(Person& person) const {
  PutFirst(*genes_, person, Person::Faceparts::Mouth, resources_->mouths.GetRandomMouthSprite(person.gender));
}

void LevelGenerator::GetRandomEyebrow(Person& person) const {
  PutFirst(*genes_, person, Person::Faceparts::Eyebrows, resources_->eyebrows.GetRandomEyebrowSprite());
}

void LevelGenerator::GetRandomFreckle(Person& person) const {
  PutFirst(*genes_, person, Person::Faceparts::Freckles, resources_->freckles.GetRandomFrecklesSprite());
}

void LevelGenerator::GetRandomAccessorie(Person& person) const {
  PutFirst(*genes_, person, Person::Faceparts::Accesories, resources_->accesories.GetRandomAccessoriesSprite());
}

void LevelGenerator::GetRandomeEye(Person& person, EyesData::EyeColor color) const {
  PutFirst(*genes_, person, Person::Faceparts::Eyes, resources_->eyes.GetRandomEyeSprite(color));
}

void LevelGenerator::GetRandomeHair(Person& person, HairsData::HairColor color) const {
  PutPieces(*genes_, person, Person::Faceparts::Hair, resources_->hairs.GetRandomHairSprite(color, person.gender));
}

void LevelGenerator::GetRandomMoustache(Person& person, HairsData::HairColor color) const {
  // Leaving before the draw means RandomAll uses up fewer random numbers for a woman, so her head
  // is drawn from an earlier point of the sequence.
  if (person.gender == Person::Gender::Female) return;
  PutFirst(*genes_, person, Person::Faceparts::Moustache, resources_->moustages.GetRandomMoustachesSprite(color));
}

void LevelGenerator::GetRandomFace(Person& person, FacesData::Race race) const {
  PutPieces(*genes_, person, Person::Faceparts::Head, resources_->faces.GetRandomFaceSprite(race));
}

void LevelGenerator::RandomAll(Person& person) const {
  GetRandomMouth(person);
  GetRandomEyebrow(person);
  GetRandomFreckle(person);
  GetRandomAccessorie(person);
  GetRandomeEye(person, DrawUniform<EyesData::EyeColor>());
  const auto hairColor = DrawUniform<HairsData::HairColor>();
  GetRandomeHair(person, hairColor);
  GetRandomMoustache(person, hairColor);  // same colour: a moustache matches the hair
  GetRandomFace(person, DrawUniform<FacesData::Race>());
}

Person LevelGenerator::Child(const Person& father, const Person& mother, Person::Gender gender) const {
  Person child(gender);
  const Person* parents[] = {&father, &mother};
  const GeneData& set = genes_->GenesFor(gender);
  const auto& groups = genes_->faceAssetsIndexes;
  // A longer gene list is accepted and its tail ignored; a shorter one would be read past its end
  // in the loop.
  if (set.genes.size() < groups.size())
    throw std::out_of_range(fmt::format("a gene set has {} genes for {} slot groups", set.genes.size(), groups.size()));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int gene = set.genes[i];
    if (gene != 0 && gene != 1) throw std::out_of_range(fmt::format("gene {} is {}, not 0 or 1", i, gene));
    // One gene decides the whole group, so the pieces of a hairstyle come from the same parent.
    // With gene 1, each slot listed here is copied from the mother. If two groups list the same
    // slot, the later group wins.
    for (int slot : groups[i].indexes) {
      const std::size_t k = SlotIndex(slot);
      child.bodyParts[k] = parents[gene]->bodyParts[k];
    }
  }
  return child;
}

}  // namespace faces
