/*
 * Turns a find the differences record into checked level data, stopping at the first problem with
 * an engine::ContentError that names the field. Each level is read in a fixed order: the face
 * first, then the differences, which are compared with that face, and last CheckApart, which
 * compares the differences with one another. PicturePartsOf then works out what either copy shows
 * and relies on those checks having passed. CheckPictureParts is a separate pass because it needs
 * the face catalogue, which the reading itself does not.
 */
#include "minigames/differences/differences_data.h"

#include <fmt/format.h>

#include "engine/content/content_error.h"
#include "faces/model/enum_names.h"
#include "faces/model/face_slots.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "find the differences record";

// The slot names as the pictures spell them; slot 11 holds nothing in our art.
constexpr std::array<std::pair<std::string_view, int>, 11> kSlotNames = {{
    {"hairBack", faces::kSlotHairBack},
    {"ears", faces::kSlotEars},
    {"face", faces::kSlotFace},
    {"nose", faces::kSlotNose},
    {"freckles", faces::kSlotFreckles},
    {"eyes", faces::kSlotEyes},
    {"eyebrows", faces::kSlotEyebrows},
    {"mouth", faces::kSlotMouth},
    {"moustache", faces::kSlotMoustache},
    {"hairFront", faces::kSlotHairFront},
    {"accessory", faces::kSlotAccessory},
}};

// Smaller than this on the canvas and a spot is too fiddly to hit on a phone.
constexpr float kSmallestArea = 40;

// The reverse of SlotNamed, for error messages. A slot without a name in the table gives "?"
// rather than an error.
std::string_view NameOfSlot(int slot) {
  for (const auto& [name, s] : kSlotNames)
    if (s == slot) return name;
  return "?";
}

// Marked noreturn because callers such as ReadRef and ReadSlot dereference an optional straight
// after their check, and count on not getting there when it is empty.
[[noreturn]] void Fail(std::string_view field, std::string_view problem) {
  throw engine::ContentError(kWhere, field, problem);
}

// Checks only the form of the reference. Whether such a sprite exists is left to
// CheckPictureParts.
faces::ArtRef ReadRef(const nlohmann::json& value, const std::string& field) {
  if (!value.is_string()) Fail(field, "must be a sprite reference such as \"eyes_1.svg@eyes.Blue\"");
  const std::optional<faces::ArtRef> ref = faces::ArtRef::Parse(value.get<std::string>());
  if (!ref) Fail(field, fmt::format("'{}' is not a sprite reference", value.get<std::string>()));
  return *ref;
}

int ReadSlot(const std::string& name, const std::string& field) {
  const std::optional<int> slot = SlotNamed(name);
  if (!slot) Fail(field, fmt::format("'{}' is not a face part", name));
  return *slot;
}

// Takes '#' and six lowercase hex digits, so "#FFE3EC" and "#fff" are both refused. The digits are
// checked before stoul sees them, so it cannot throw here: "#ffe3ec" gives 0xffe3ec.
unsigned ReadColour(const nlohmann::json& value, const std::string& field) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos)
    Fail(field, "must be a colour such as \"#ffe3ec\"");
  return static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
}

// Fills data.gender and data.face. Slots the record does not name stay empty, and only the nose is
// compulsory. ReadDifference compares its changes with data.face, so this has to run first.
void ReadFace(const nlohmann::json& json, const std::string& where, FindDifferencesData& data) {
  const std::string gender = engine::RequireString(json, "gender", kWhere, where);
  const auto parsed = faces::ParseEnum<faces::Person::Gender>(gender);
  if (!parsed) Fail(where + ".gender", "must be Male or Female");
  data.gender = *parsed;
  const nlohmann::json& parts = engine::RequireField(json, "parts", kWhere, where);
  if (!parts.is_object()) Fail(where + ".parts", "must map part names to sprites");
  for (const auto& [name, ref] : parts.items()) {
    const std::string field = fmt::format("{}.parts.{}", where, name);
    data.face[static_cast<std::size_t>(ReadSlot(name, field))] = ReadRef(ref, field);
  }
  // Every real face has a nose: a face without one is an empty child slot.
  if (!data.face[faces::kSlotNose]) Fail(where + ".parts", "has no nose");
}

glm::vec4 ReadArea(const nlohmann::json& json, const std::string& field) {
  if (!json.is_array() || json.size() != 4) Fail(field, "must be [x0, y0, x1, y1] on the 512 face canvas");
  glm::vec4 area;
  for (int i = 0; i < 4; ++i) {
    if (!engine::FitsFloat(json[static_cast<std::size_t>(i)])) Fail(field, "must hold four numbers");
    area[i] = json[static_cast<std::size_t>(i)].get<float>();
  }
  // Tests the near edges against 0 and the far edges against 512 only. The size test below covers
  // the other two limits, because it forces each far edge beyond its near one.
  if (area.x < 0 || area.y < 0 || area.z > kFaceCanvas || area.w > kFaceCanvas)
    Fail(field, "must lie on the face canvas (0 to 512)");
  // Also refuses corners given in the wrong order, whose width or height comes out negative. [150,
  // 236, 362, 306] is 212 by 70 and passes; [150, 236, 362, 270] is only 34 high and fails.
  if (area.z - area.x < kSmallestArea || area.w - area.y < kSmallestArea)
    Fail(field, fmt::format("must be at least {} across each way", kSmallestArea));
  return area;
}

// The comparisons are strict, so areas that merely share an edge do not overlap: x ranges 100 to
// 150 and 150 to 200 are apart.
bool Overlap(const glm::vec4& a, const glm::vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

DifferenceSpot ReadDifference(const nlohmann::json& json, const std::string& where, const FindDifferencesData& data) {
  DifferenceSpot spot;
  const nlohmann::json& change = engine::RequireField(json, "change", kWhere, where);
  if (!change.is_object() || change.empty()) Fail(where + ".change", "must map at least one part to a sprite");
  bool changesSomething = false;
  for (const auto& [name, ref] : change.items()) {
    const std::string field = fmt::format("{}.change.{}", where, name);
    PartChange part{ReadSlot(name, field), ReadRef(ref, field)};
    // One part that really differs is enough; the others may repeat the face. An empty slot counts
    // as different, so a change can also add a part the face lacks. The comparison must come
    // before the part is moved into the list.
    changesSomething |= data.face[static_cast<std::size_t>(part.slot)] != part.art;
    spot.changes.push_back(std::move(part));
  }
  if (!changesSomething) Fail(where + ".change", "gives the face the parts it already has");
  spot.area = ReadArea(engine::RequireField(json, "area", kWhere, where), where + ".area");
  if (json.contains("on")) {
    spot.picture = engine::RequireInt(json, "on", kWhere, where);
    if (spot.picture != 1 && spot.picture != 2) Fail(where + ".on", "must be 1 or 2");
  }
  return spot;
}

// Two differences on one part would hide each other; two spots on one area
// would take each other's taps.
void CheckApart(const FindDifferencesData& data, const std::string& where) {
  // Visits each pair once and reports the later spot of the two. Which picture a spot changes
  // plays no role, because BuildPicture puts every spot on both copies, where their tap areas
  // would collide all the same.
  for (std::size_t i = 0; i < data.differences.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const std::string field = fmt::format("{}.differences[{}]", where, i);
      if (Overlap(data.differences[i].area, data.differences[j].area))
        Fail(field + ".area", fmt::format("overlaps differences[{}]", j));
      for (const PartChange& a : data.differences[i].changes)
        for (const PartChange& b : data.differences[j].changes)
          if (a.slot == b.slot)
            Fail(field + ".change", fmt::format("changes {} as differences[{}] does", NameOfSlot(a.slot), j));
    }
}

FindDifferencesData ReadLevel(const nlohmann::json& json, const std::string& where) {
  FindDifferencesData data;
  data.name = engine::RequireString(json, "name", kWhere, where);
  if (json.contains("backdrop")) data.backdrop = ReadColour(json.at("backdrop"), where + ".backdrop");
  ReadFace(engine::RequireField(json, "face", kWhere, where), where + ".face", data);
  const nlohmann::json& differences = engine::RequireField(json, "differences", kWhere, where);
  if (!differences.is_array() || differences.empty()) Fail(where + ".differences", "must be a non-empty list");
  for (std::size_t i = 0; i < differences.size(); ++i)
    data.differences.push_back(ReadDifference(differences[i], fmt::format("{}.differences[{}]", where, i), data));
  CheckApart(data, where);
  // Counts spots, not parts: a spot that changes the eyes and the eyebrows together is one find.
  data.TotalDifferences = static_cast<int>(data.differences.size());
  return data;
}

}  // namespace

std::optional<int> SlotNamed(std::string_view name) {
  for (const auto& [n, slot] : kSlotNames)
    if (n == name) return slot;
  return std::nullopt;
}

// A fault in any level rejects the whole record. The field path grows as the reading goes deeper,
// so a misspelt part in the second level is reported as "levels[1].differences[0].change.eyez".
FindTheDifferencesData ReadFindTheDifferencesData(const nlohmann::json& record) {
  const nlohmann::json& levels = engine::RequireField(record, "levels", kWhere);
  if (!levels.is_array() || levels.empty()) Fail("levels", "must be a non-empty list");
  FindTheDifferencesData data;
  for (std::size_t i = 0; i < levels.size(); ++i)
    data.Levels.push_back(ReadLevel(levels[i], fmt::format("levels[{}]", i)));
  return data;
}

// Copies the face, then lays over it the changes of the spots that belong to this picture.
// CheckApart lets no two spots change the same slot, so the order of the spots cannot affect the
// result. When no spot has an "on", picture 1 is the plain face.
PictureParts PicturePartsOf(const FindDifferencesData& data, int picture) {
  PictureParts parts = data.face;
  for (const DifferenceSpot& spot : data.differences)
    if (spot.picture == picture)
      for (const PartChange& change : spot.changes) parts[static_cast<std::size_t>(change.slot)] = change.art;
  return parts;
}

// Stops at the first reference the catalogue lacks, looking at the face before the changes.
// levelIndex serves only to name the level in the message.
void CheckPictureParts(const FindDifferencesData& data, const faces::FaceCatalogue& catalogue, int levelIndex) {
  const auto check = [&](const faces::ArtRef& ref, const std::string& field) {
    if (!catalogue.Find(ref)) Fail(field, fmt::format("'{}' is not in the face catalogue", ref.Text()));
  };
  for (std::size_t slot = 0; slot < data.face.size(); ++slot)
    if (data.face[slot])
      check(*data.face[slot], fmt::format("levels[{}].face.parts.{}", levelIndex, NameOfSlot(static_cast<int>(slot))));
  for (std::size_t i = 0; i < data.differences.size(); ++i)
    for (const PartChange& change : data.differences[i].changes)
      check(change.art, fmt::format("levels[{}].differences[{}].change.{}", levelIndex, i, NameOfSlot(change.slot)));
}

}  // namespace minigames
