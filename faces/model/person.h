#pragma once
// One face of the family puzzle: a gender and a stack of 12 sprite slots.
// Which slot holds which piece is set by the slot groups of the genes table
// (genes_data.h); face_slots.h names the layout our art uses. A person is a
// plain value: copying it copies 12 shared sprite pointers, never pixels.
// Sprites are compared by identity, so two persons are the same face when
// every slot points at the same catalogue sprite (or both are empty).
#include <array>
#include <cstdint>
#include <utility>

#include "engine/render/sprite.h"

namespace faces {

struct Person {
  enum class Gender : std::int32_t { Male = 0, Female = 1 };
  // The part kinds; their names are also the ids of the slot groups.
  enum class Faceparts : std::int32_t {
    Freckles = 0,
    Moustache = 1,
    Accesories = 2,
    Hair = 3,
    Eyes = 4,
    Eyebrows = 5,
    Mouth = 6,
    Head = 7
  };

  static constexpr int kSlotCount = 12;
  using BodyParts = std::array<engine::SpritePtr, kSlotCount>;

  Gender gender = Gender::Male;
  BodyParts bodyParts{};  // an empty slot holds no sprite

  Person() = default;  // a man with 12 empty slots
  explicit Person(Gender gender_) : gender(gender_) {}
  Person(Gender gender_, BodyParts bodyParts_) : gender(gender_), bodyParts(std::move(bodyParts_)) {}

  // An unfilled child slot: the nose slot is empty (every real person has a nose).
  bool IsNull() const;
  // Same sprite object in every slot; gender is not compared (that is how a
  // child slot is judged against the answer).
  bool SameSprites(const Person& other) const { return bodyParts == other.bodyParts; }
  bool operator==(const Person&) const = default;
};

}  // namespace faces
