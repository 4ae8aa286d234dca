#pragma once
// The slot layout of our face art (content/faces/genes.json lists the same
// slots in its groups). The on-screen face draws slot i at SlotSortingOrder(i):
// the nose sits in slot 3 (the slot that tells an empty person) but is drawn
// over the mouth, as the art's layer order wants.
#include <array>

#include "faces/model/person.h"

namespace faces {

enum Slot : int {
  kSlotHairBack = 0,
  kSlotEars = 1,
  kSlotFace = 2,
  kSlotNose = 3,
  kSlotFreckles = 4,
  kSlotEyes = 5,
  kSlotEyebrows = 6,
  kSlotMouth = 7,
  kSlotMoustache = 8,
  kSlotHairFront = 9,
  kSlotAccessory = 10,
  kSlotUnused = 11,
};

// Sorting order within a face, lowest drawn first; race overlays go above all.
inline constexpr std::array<int, Person::kSlotCount> kSlotSortingOrder = {0, 1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 11};
inline constexpr int kRaceOverlaySortingOrder = 12;

constexpr int SlotSortingOrder(int slot) { return kSlotSortingOrder.at(static_cast<std::size_t>(slot)); }

}  // namespace faces
