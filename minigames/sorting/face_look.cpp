/*
 * Turns a record's face traits into sprites and then into scene objects, in three steps.
 * ReadFaceTraits checks names and number ranges without a catalogue, ResolveFaceLook picks the
 * matching part for the slots of a Person, and BuildLookFigure places that person and the race
 * overlay under a parent. LookFor runs the middle step against the shared catalogue. Because the
 * reading step can't know how many styles are loaded, a number it accepts can still be refused
 * when the look is resolved.
 */
#include "minigames/sorting/face_look.h"

#include <fmt/format.h>

#include "engine/content/content_error.h"
#include "engine/render/sprite_renderer.h"
#include "faces/model/enum_names.h"
#include "faces/model/face_slots.h"
#include "minigames/common/face_figure.h"

namespace minigames {
namespace {

// No catalogue holds more of one part than this; the loaded one says exactly.
constexpr int kMostStyles = 12;

// A missing key gives the fallback, but a key with an unknown name throws, so a misspelt colour is
// reported as, say, sprites[2].skin instead of turning into the default.
template <typename Enum>
Enum ReadName(const nlohmann::json& json, const char* key, Enum fallback, const std::filesystem::path& file,
              std::string_view where) {
  if (!json.contains(key)) return fallback;
  const std::string name = engine::RequireString(json, key, file, where);
  if (std::optional<Enum> value = faces::ParseEnum<Enum>(name)) return *value;
  throw engine::ContentError(file, fmt::format("{}.{}", where, key), fmt::format("unknown name '{}'", name));
}

// Parts that can be absent pass a least of 0 and the others 1: freckles 0 is read as none, while
// eyes 0 throws with "must be 1 to 12".
int ReadStyle(const nlohmann::json& json, const char* key, int fallback, int least, const std::filesystem::path& file,
              std::string_view where) {
  if (!json.contains(key)) return fallback;
  const int value = engine::RequireInt(json, key, file, where);
  if (value < least || value > kMostStyles)
    throw engine::ContentError(file, fmt::format("{}.{}", where, key),
                               fmt::format("must be {} to {}", least, kMostStyles));
  return value;
}

// The `number`th entry (from 1) of a catalogue list.
const engine::SpritePtr& Pick(const faces::SpriteList& list, int number, const std::filesystem::path& file,
                              std::string_view where, const char* key) {
  // Checked before the unsigned cast: in a list of three, 3 gives index 2 and 4 throws.
  if (number < 1 || number > static_cast<int>(list.size()))
    throw engine::ContentError(file, fmt::format("{}.{}", where, key),
                               fmt::format("the catalogue has {} of these", list.size()));
  return list[static_cast<std::size_t>(number - 1)];
}

// Being noreturn lets callers use a pointer straight after the check that calls this, and lets
// HairPieces end without a return.
[[noreturn]] void Missing(const std::filesystem::path& file, std::string_view where, const char* key) {
  throw engine::ContentError(file, fmt::format("{}.{}", where, key), "the catalogue has no such part");
}

// Takes the first entry with both the colour and the gender; a style number past that entry's list
// ends the search and throws, with no other entry tried.
const faces::SpriteList& HairPieces(const faces::HairsData& hairs, const FaceTraits& t,
                                    const std::filesystem::path& file, std::string_view where) {
  for (const faces::HairsData::HairColorData& entry : hairs.hairs) {
    if (entry.hairColor != t.hairColour || entry.gender != t.gender) continue;
    if (t.hair < 1 || t.hair > static_cast<int>(entry.hairTypes.size())) break;
    return entry.hairTypes[static_cast<std::size_t>(t.hair - 1)].hairAssetsSprites;
  }
  Missing(file, where, "hair");
}

}  // namespace

// Only gender is required; the fallbacks for the names are the values FaceTraits starts with, so a
// record that spells out a default reads the same as one that omits it.
FaceTraits ReadFaceTraits(const nlohmann::json& json, const std::filesystem::path& file, std::string_view where) {
  if (!json.is_object()) throw engine::ContentError(file, where, "must be an object of face traits");
  FaceTraits t;
  const std::string gender = engine::RequireString(json, "gender", file, where);
  const std::optional<faces::Person::Gender> parsed = faces::ParseEnum<faces::Person::Gender>(gender);
  if (!parsed) throw engine::ContentError(file, fmt::format("{}.gender", where), "must be Male or Female");
  t.gender = *parsed;
  t.skin = ReadName(json, "skin", t.skin, file, where);
  t.hairColour = ReadName(json, "hairColour", t.hairColour, file, where);
  t.eyeColour = ReadName(json, "eyeColour", t.eyeColour, file, where);
  t.race = ReadName(json, "race", t.race, file, where);
  t.head = ReadStyle(json, "head", 1, 1, file, where);
  t.hair = ReadStyle(json, "hair", 1, 1, file, where);
  t.eyes = ReadStyle(json, "eyes", 1, 1, file, where);
  t.brows = ReadStyle(json, "brows", 1, 1, file, where);
  t.mouth = ReadStyle(json, "mouth", 1, 1, file, where);
  t.freckles = ReadStyle(json, "freckles", 0, 0, file, where);
  t.moustache = ReadStyle(json, "moustache", 0, 0, file, where);
  if (t.moustache > 0 && t.gender == faces::Person::Gender::Female)
    throw engine::ContentError(file, fmt::format("{}.moustache", where), "a woman's face has no moustache");
  if (json.contains("accessory")) t.accessory = engine::RequireString(json, "accessory", file, where);
  return t;
}

FaceLook ResolveFaceLook(const FaceTraits& t, const faces::FaceCatalogue& catalogue, const std::filesystem::path& file,
                         std::string_view where) {
  const faces::FacesResourcesData& parts = catalogue.resources;
  faces::Person person(t.gender);
  auto& slots = person.bodyParts;

  const faces::SpriteList& hair = HairPieces(parts.hairs, t, file, where);
  // Entry 0 fills the back slot and entry 1 the front one, so a single piece is not enough.
  if (hair.size() < 2) Missing(file, where, "hair");
  slots[faces::kSlotHairBack] = hair[0];
  slots[faces::kSlotHairFront] = hair[1];

  const faces::FacesData::FaceData* head = nullptr;
  for (const auto& entry : parts.faces.faces)
    if (entry.race == t.skin) head = &entry;
  if (!head || head->noses.empty() || head->ears.empty()) Missing(file, where, "skin");
  // Pick rejects a head number outside the face list, which also keeps the indexes below from
  // going negative. Noses and ears wrap round instead: head 4 with three noses takes index 3 % 3,
  // the first nose.
  slots[faces::kSlotFace] = Pick(head->faces, t.head, file, where, "head");
  // One number picks the whole head, so a face never mixes two heads' pieces.
  slots[faces::kSlotNose] = head->noses[static_cast<std::size_t>(t.head - 1) % head->noses.size()];
  slots[faces::kSlotEars] = head->ears[static_cast<std::size_t>(t.head - 1) % head->ears.size()];

  const faces::EyesData::EyeData* eyes = nullptr;
  for (const auto& entry : parts.eyes.eyes)
    if (entry.eyeColor == t.eyeColour) eyes = &entry;
  if (!eyes) Missing(file, where, "eyeColour");
  slots[faces::kSlotEyes] = Pick(eyes->eyesAssetsSprites, t.eyes, file, where, "eyes");
  slots[faces::kSlotEyebrows] = Pick(parts.eyebrows.eyebrows, t.brows, file, where, "brows");

  const faces::MouthsData::MouthData* mouths = nullptr;
  for (const auto& entry : parts.mouths.mouths)
    if (entry.gender == t.gender) mouths = &entry;
  if (!mouths) Missing(file, where, "mouth");
  slots[faces::kSlotMouth] = Pick(mouths->mouthAssetsSprites, t.mouth, file, where, "mouth");

  slots[faces::kSlotFreckles] = t.freckles > 0 ? Pick(parts.freckles.freckles, t.freckles, file, where, "freckles")
                                               : parts.freckles.emptyFreckleSprite;
  // The moustache slot is touched for men only; for a woman it stays as the Person constructor
  // left it.
  if (t.gender == faces::Person::Gender::Male) {
    slots[faces::kSlotMoustache] = parts.moustages.emptyMoustageSprite;
    if (t.moustache > 0) {
      const faces::MoustagesData::MoustageData* moustaches = nullptr;
      for (const auto& entry : parts.moustages.moustage)
        if (entry.hairColor == t.hairColour) moustaches = &entry;
      if (!moustaches) Missing(file, where, "moustache");
      slots[faces::kSlotMoustache] = Pick(moustaches->moustageAssetsSprites, t.moustache, file, where, "moustache");
    }
  }
  slots[faces::kSlotAccessory] = parts.accesories.emptyAccessorySprite;
  if (!t.accessory.empty()) {
    // The name was read as free text, so a misspelt one shows up here: glasses looks for
    // accessory_glasses.svg, and no match throws.
    slots[faces::kSlotAccessory] =
        catalogue.Find(faces::ArtRef{"accessory_" + t.accessory + ".svg", faces::ColourSet::None, ""});
    if (!slots[faces::kSlotAccessory]) Missing(file, where, "accessory");
  }

  FaceLook look{std::move(person), nullptr};
  if (t.race != faces::RacesData::Races::None) {
    // A lookup that throws and a null sprite both end as the same content error, naming the
    // record's field.
    try {
      look.raceOverlay = parts.races.GetRaceTemplate(t.race).SpriteFor(t.skin);
    } catch (const std::exception&) {
      Missing(file, where, "race");
    }
    if (!look.raceOverlay) Missing(file, where, "race");
  }
  return look;
}

// Without a catalogue nothing is resolved, so no part can be reported as missing.
FaceLook LookFor(const FaceTraits& traits, const std::filesystem::path& file, std::string_view where) {
  const faces::FaceCatalogue* catalogue = FaceFigureCatalogue();
  return catalogue ? ResolveFaceLook(traits, *catalogue, file, where) : FaceLook{};
}

engine::GameObject* BuildLookFigure(engine::Transform& parent, float size, int sortingOrder, const FaceLook& look) {
  engine::GameObject* face = BuildFaceFigure(parent, size, sortingOrder, look.person);
  // The overlay hangs under the face object, so it moves and scales with it, and its order is
  // offset from the same base as the parts.
  if (look.raceOverlay) {
    engine::GameObject* overlay = engine::GameObject::Create("Race", &face->transform());
    auto* renderer = overlay->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = look.raceOverlay;
    renderer->sortingOrder = sortingOrder + faces::kRaceOverlaySortingOrder;
  }
  return face;
}

}  // namespace minigames
