/*
 * Changes one trait of a person to a different one from the catalogue and leaves the rest
 * recognisable. RedrawTrait wraps the person in a Redrawer, which picks a method for the trait.
 * Simple traits swap one sprite for another of the same list, while colours, hair and skin first
 * work out the present choice from the sprites and then move to the matching entry of another
 * list. If there is nothing else to draw or a sprite is unknown, std::invalid_argument is thrown.
 */
#include "tools/levelmaker/look_alike.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/random/random.h"
#include "faces/model/enum_names.h"

namespace levelmaker {
namespace {

using engine::SpritePtr;
using faces::Person;
using faces::SpriteList;

// Writes straight into the caller's person. A person stores sprites and no colour or style names,
// so these are found by comparing sprites with the catalogue's lists.
class Redrawer {
 public:
  Redrawer(Person& person, const faces::FaceCatalogue& catalogue)
      : person_(person), res_(catalogue.resources), genes_(catalogue.genes) {}

  void Redraw(Trait trait) {
    // The group names are lookup keys for GetBodyPartsIndex, so "Accesories" has to be spelt as
    // the genes spell it.
    switch (trait) {
      case Trait::Mouth: return Replace("Mouth", MouthsFor(person_.gender));
      case Trait::Eyebrows: return Replace("Eyebrows", res_.eyebrows.eyebrows);
      case Trait::Freckles:
        return Replace("Freckles", WithEmpty(res_.freckles.freckles, res_.freckles.emptyFreckleSprite));
      case Trait::Accessory:
        return Replace("Accesories", WithEmpty(res_.accesories.accessories, res_.accesories.emptyAccessorySprite));
      // Picks among eyes of the present colour, so the shape changes and the colour stays.
      case Trait::Eyes: return Replace("Eyes", EyesOf(EyeColour()));
      case Trait::EyeColor: return NewEyeColour();
      case Trait::Hair: return NewHairstyle();
      case Trait::HairColor: return NewHairColour();
      case Trait::Moustache: return NewMoustache();
      case Trait::Head: return NewHeadPiece();
      case Trait::Skin: return NewSkin();
    }
  }

 private:
  // A group can own several slots, and piece says which one. The result is a reference, so
  // assigning to it changes the person.
  SpritePtr& SlotOf(const char* group, std::size_t piece = 0) {
    return person_.bodyParts.at(static_cast<std::size_t>(genes_.GetBodyPartsIndex(group).at(piece)));
  }

  // Any entry but the current one, uniformly.
  static SpritePtr OtherThan(const SpriteList& list, const SpritePtr& current, const char* what) {
    SpriteList others;
    // A current sprite that is missing from the list removes nothing, and then the whole list is
    // open to the draw.
    std::copy_if(list.begin(), list.end(), std::back_inserter(others),
                 [&](const SpritePtr& s) { return s != current; });
    if (others.empty()) throw std::invalid_argument(fmt::format("there is no other {} to draw", what));
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  }

  template <typename Enum>
  static Enum OtherValue(Enum current, int count) {
    // With count 3 and current value 2, step is 1 or 2 and the result 0 or 1. This needs enum
    // values that run from 0 to count - 1 without gaps.
    const int step = engine::Random::Range(1, count);  // never 0: always another value
    return static_cast<Enum>((static_cast<int>(current) + step) % count);
  }

  static std::size_t IndexIn(const SpriteList& list, const SpritePtr& sprite, const char* what) {
    const auto it = std::find(list.begin(), list.end(), sprite);
    if (it == list.end()) throw std::invalid_argument(fmt::format("the {} is not from the catalogue", what));
    return static_cast<std::size_t>(it - list.begin());
  }

  void Replace(const char* group, const SpriteList& choices) {
    SpritePtr& slot = SlotOf(group);
    slot = OtherThan(choices, slot, group);
  }

  // Takes the list by value, so the catalogue's own list does not grow. Having none becomes one
  // more choice: freckles can vanish, or appear on a face without them.
  static SpriteList WithEmpty(SpriteList list, const SpritePtr& empty) {
    list.push_back(empty);
    return list;
  }

  const SpriteList& MouthsFor(Person::Gender gender) const {
    for (const auto& m : res_.mouths.mouths)
      if (m.gender == gender) return m.mouthAssetsSprites;
    throw std::invalid_argument("no mouths for that gender");
  }

  faces::EyesData::EyeColor EyeColour() {
    const auto colour = res_.eyes.ColorOf(SlotOf("Eyes"));
    if (!colour) throw std::invalid_argument("the eyes are not from the catalogue");
    return *colour;
  }

  const SpriteList& EyesOf(faces::EyesData::EyeColor colour) const {
    for (const auto& e : res_.eyes.eyes)
      if (e.eyeColor == colour) return e.eyesAssetsSprites;
    throw std::invalid_argument("no eyes of that colour");
  }

  // Keeps the eye shape by taking the same position in the other colour's list, which works when
  // the lists are in the same order.
  void NewEyeColour() {
    SpritePtr& slot = SlotOf("Eyes");
    const auto colour = EyeColour();
    const std::size_t shape = IndexIn(EyesOf(colour), slot, "eyes");
    const auto& other = EyesOf(OtherValue(colour, faces::kEyeColourCount));
    // A shorter list is met with its last entry: position 5 in a list of four becomes 3.
    slot = other.at(std::min(shape, other.size() - 1));
  }

  // The hairstyle list of a colour for this person's gender.
  const std::vector<faces::HairsData::HairData>& StylesOf(faces::HairsData::HairColor colour) const {
    for (const auto& h : res_.hairs.hairs)
      if (h.hairColor == colour && h.gender == person_.gender) return h.hairTypes;
    throw std::invalid_argument("no hair of that colour");
  }

  // The colour and hairstyle whose pieces fill the hair slots.
  std::pair<faces::HairsData::HairColor, std::size_t> HairNow() {
    // Slot k of the group belongs to piece k of a hairstyle, here and in PutHair.
    const auto& slots = genes_.GetBodyPartsIndex("Hair");
    for (const auto& entry : res_.hairs.hairs) {
      if (entry.gender != person_.gender) continue;
      for (std::size_t i = 0; i < entry.hairTypes.size(); ++i) {
        const auto& pieces = entry.hairTypes[i].hairAssetsSprites;
        bool same = true;
        // All pieces must match, since a single piece could be shared by several hairstyles. The
        // loop ends at the first difference.
        for (std::size_t k = 0; k < slots.size() && same; ++k)
          same = pieces.at(k) == person_.bodyParts.at(static_cast<std::size_t>(slots[k]));
        if (same) return {entry.hairColor, i};
      }
    }
    throw std::invalid_argument("the hair pieces do not make one hairstyle of the catalogue");
  }

  // Replaces the pieces together; a mix of two hairstyles would make the next HairNow throw.
  void PutHair(const SpriteList& pieces) {
    const auto& slots = genes_.GetBodyPartsIndex("Hair");
    for (std::size_t i = 0; i < slots.size(); ++i)
      person_.bodyParts.at(static_cast<std::size_t>(slots[i])) = pieces.at(i);
  }

  void NewHairstyle() {
    const auto [colour, style] = HairNow();
    const auto& styles = StylesOf(colour);
    if (styles.size() < 2) throw std::invalid_argument("there is no other hairstyle to draw");
    // Stepping 1 to size - 1 places on, with wrap-around, reaches any style but the present one.
    // With four styles, style 3 and step 2 lead to style 1.
    const int step = engine::Random::Range(1, static_cast<int>(styles.size()));
    PutHair(styles[(style + static_cast<std::size_t>(step)) % styles.size()].hairAssetsSprites);
  }

  const SpriteList& MoustachesOf(faces::HairsData::HairColor colour) const {
    for (const auto& m : res_.moustages.moustage)
      if (m.hairColor == colour) return m.moustageAssetsSprites;
    throw std::invalid_argument("no moustaches of that colour");
  }

  // The moustache has to follow the hair: its list is chosen by hair colour, and one left in the
  // old colour would not be found by a later change of hair colour.
  void NewHairColour() {
    const auto [colour, style] = HairNow();
    const auto next = OtherValue(colour, faces::kHairColourCount);
    const auto& styles = StylesOf(next);
    // Keeps the hairstyle's position in the new colour's list, or takes the last style if that
    // list is shorter.
    PutHair(styles.at(std::min(style, styles.size() - 1)).hairAssetsSprites);
    SpritePtr& moustache = SlotOf("Moustache");
    // Women and men without a moustache are left as they are, so a new hair colour never adds one.
    if (person_.gender == Person::Gender::Male && moustache && moustache != res_.moustages.emptyMoustageSprite) {
      const auto& old = MoustachesOf(colour);
      const auto& now = MoustachesOf(next);
      moustache = now.at(std::min(IndexIn(old, moustache, "moustache"), now.size() - 1));
    }
  }

  // Draws from the moustaches in the present hair colour plus the empty one, so the man may also
  // end up without.
  void NewMoustache() {
    if (person_.gender != Person::Gender::Male) throw std::invalid_argument("a woman has no moustache to change");
    Replace("Moustache", WithEmpty(MoustachesOf(HairNow().first), res_.moustages.emptyMoustageSprite));
  }

  const faces::FacesData::FaceData& HeadOf(faces::FacesData::Race skin) const {
    for (const auto& f : res_.faces.faces)
      if (f.race == skin) return f;
    throw std::invalid_argument("no head of that skin");
  }

  // Piece 1 of the head is the face shape, and the skin is read from that piece alone.
  faces::FacesData::Race Skin() {
    const auto skin = res_.faces.RaceOf(SlotOf("Head", 1));
    if (!skin) throw std::invalid_argument("the head is not from the catalogue");
    return *skin;
  }

  // One of nose, face shape or ears changes; the skin stays.
  void NewHeadPiece() {
    const auto& head = HeadOf(Skin());
    // The order nose, face shape, ears must match the pieces 0, 1 and 2 of the "Head" group,
    // because the drawn index is used for both.
    const SpriteList* lists[] = {&head.noses, &head.faces, &head.ears};
    std::vector<std::size_t> changeable;
    for (std::size_t i = 0; i < 3; ++i)
      if (lists[i]->size() > 1) changeable.push_back(i);
    if (changeable.empty()) throw std::invalid_argument("there is no other head piece to draw");
    const std::size_t piece =
        changeable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(changeable.size())))];
    SpritePtr& slot = SlotOf("Head", piece);
    slot = OtherThan(*lists[piece], slot, "head piece");
  }

  void NewSkin() {
    // The old skin has to be settled before the loop, which overwrites the face piece that Skin
    // reads.
    const auto skin = Skin();
    const auto& from = HeadOf(skin);
    const auto& to = HeadOf(OtherValue(skin, faces::kSkinColourCount));
    const SpriteList* before[] = {&from.noses, &from.faces, &from.ears};
    const SpriteList* after[] = {&to.noses, &to.faces, &to.ears};
    for (std::size_t i = 0; i < 3; ++i) {
      SpritePtr& slot = SlotOf("Head", i);
      // Each piece keeps its position in the new skin's list, so nose, face shape and ears stay
      // alike while the colour changes.
      slot = after[i]->at(std::min(IndexIn(*before[i], slot, "head piece"), after[i]->size() - 1));
    }
  }

  Person& person_;
  const faces::FacesResourcesData& res_;
  const faces::GenesData& genes_;
};

}  // namespace

// A new Redrawer for each call, so nothing is remembered between traits but the person itself.
void RedrawTrait(Person& person, Trait trait, const faces::FaceCatalogue& catalogue) {
  Redrawer(person, catalogue).Redraw(trait);
}

}  // namespace levelmaker
