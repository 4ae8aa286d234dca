/*
 * Tells a filled face from an empty one by its nose.
 */
#include "faces/model/person.h"

#include "faces/model/face_slots.h"

namespace faces {

bool Person::IsNull() const { return bodyParts[kSlotNose] == nullptr; }

}  // namespace faces
