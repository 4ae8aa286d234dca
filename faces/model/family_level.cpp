/*
 * Turns a FamilyLevel into JSON text and back. On the way out each face becomes an ordered object,
 * sprites become catalogue reference text, and Pretty lays the result out for people to read. On
 * the way in Reader takes the fields one at a time, looks the references up in the catalogue, and
 * checks the links between faces last, when the whole list is known. Both directions choose a
 * face's keys by its role, so a change to what a role stores has to be made in FaceToJson and in
 * Reader::Face alike.
 */
#include "faces/model/family_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/content/content_error.h"
#include "faces/model/enum_names.h"

namespace faces {
namespace {

using Json = nlohmann::ordered_json;  // written in a reading order, not sorted
// Indexed by FaceRole: FaceRoleTag reads it by value and Reader turns a position back into a role,
// so the order must match the enum; swapping two entries would swap the roles in existing files.
constexpr std::string_view kTags[] = {"PERSON", "ANSWER", "RESULT"};

std::string Field(std::string_view where, std::string_view key) { return fmt::format("{}.{}", where, key); }

// ---- writing ---------------------------------------------------------------

// Positions are authored to a hundredth; keep the file free of float noise.
Json Point(glm::vec2 p) {
  // Rounds to four decimals in double so that short text comes out: 0.1f widens to about
  // 0.10000000149, becomes 1000 after scaling and rounding, and is written as 0.1.
  const auto round = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  return Json::array({round(p.x), round(p.y)});
}

// Objects one key a line; short lists of plain values on one line.
void Pretty(const Json& value, int indent, std::string& out) {
  // indent is the column of the closing bracket, and items sit two further in; the opening bracket
  // goes wherever the caller has already written up to.
  const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    std::size_t n = 0;
    for (const auto& [key, item] : value.items()) {
      out += pad + Json(key).dump() + ": ";
      Pretty(item, indent + 2, out);
      out += ++n < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + "}";
    return;
  }
  if (value.is_array() && !value.empty()) {
    const bool plain = std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_primitive(); });
    // The limit applies to the compact form, before spaces are added. Twelve empty slots take 48
    // characters of null, 11 commas and 2 brackets, 61 in total, so they stay on one line.
    if (plain && value.dump().size() <= 72) {
      out += value.dump(-1, ' ', false);
      for (std::size_t at = out.rfind('['); (at = out.find(',', at)) != std::string::npos; at += 2)
        if (out[at + 1] != ' ') out.insert(at + 1, " ");
      return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += pad;
      Pretty(value[i], indent + 2, out);
      out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + "]";
    return;
  }
  // Plain values end up here, and so do empty lists and objects, which print as [] and {}.
  out += value.dump();
}

// Declared ahead because FamilyLevelToJson calls it above its body; the two unnamed namespace
// blocks here are one namespace, so declaration and body match.
Json LevelToOrderedJson(const FamilyLevel& level, const FaceCatalogue& catalogue);

Json PersonToJson(const Person& person, const FaceCatalogue& catalogue) {
  Json slots = Json::array();
  for (const auto& sprite : person.bodyParts) {
    if (!sprite) {
      // An empty slot still takes its place in the list, because the position alone tells which
      // slot a drawing belongs to.
      slots.push_back(nullptr);
      continue;
    }
    const auto ref = catalogue.RefOf(sprite);
    if (!ref) throw std::invalid_argument(fmt::format("sprite '{}' is not from the face catalogue", sprite->name));
    slots.push_back(ref->Text());
  }
  return {{"gender", EnumName(person.gender)}, {"slots", std::move(slots)}};
}

Json RacesToJson(const std::vector<RacesData::Races>& races) {
  Json out = Json::array();
  for (auto race : races) out.push_back(EnumName(race));
  return out;
}

// A slot stores its child's gender and the expected child in place of a person. Reader doesn't
// take candidate or Gender back, since the tag and the person already give them.
Json FaceToJson(const LevelFace& face, const FaceCatalogue& catalogue) {
  Json out = {{"id", face.id},       {"tag", FaceRoleTag(face.role)},    {"candidate", face.candidate()},
              {"layer", face.layer}, {"position", Point(face.position)}, {"races", RacesToJson(face.races)}};
  if (face.role == FaceRole::Result) {
    out["desired_gender"] = EnumName(face.person.gender);
    out["Final"] = face.final;
    out["expected"] = PersonToJson(face.expected, catalogue);
  } else {
    out["person"] = PersonToJson(face.person, catalogue);
  }
  if (face.role != FaceRole::Person) {
    out["Father"] = face.father;
    out["Mother"] = face.mother;
  }
  if (face.role == FaceRole::Answer) {
    out["Gender"] = EnumName(face.person.gender);
    out["rightParents"] = face.rightParents;
  }
  return out;
}

// ---- reading ---------------------------------------------------------------

class Reader {
  using Json = nlohmann::json;

 public:
  Reader(const FaceCatalogue& catalogue, std::filesystem::path file) : catalogue_(catalogue), file_(std::move(file)) {}

  FamilyLevel Level(const Json& json) const {
    FamilyLevel level;
    level.name = engine::RequireString(json, "name", file_);
    const Json& seed = engine::RequireField(json, "seed", file_);
    // The parser keeps non-negative integers as unsigned, so -1 and 1.5 fail the first test; the
    // range test then stops 4294967296, which would wrap to 0 in 32 bits.
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > 0xffffffffull)
      throw engine::ContentError(file_, "seed", "must be a whole number from 0 to 4294967295");
    level.seed = seed.get<std::uint32_t>();
    level.faceSize = engine::RequireFloat(json, "faceSize", file_);
    level.genderAnswerExpected = Enum<Person::Gender>(json, "GenderAnswerExpected", "");
    level.racesAnswer = Races(json, "RacesAnswer", "");
    level.numberFemale = engine::RequireInt(json, "numberFemale", file_);
    level.numberMale = engine::RequireInt(json, "numberMale", file_);
    if (json.contains("equals")) level.equals = Position(json, "equals", "");
    const Json& faces = engine::RequireField(json, "faces", file_);
    if (!faces.is_array()) throw engine::ContentError(file_, "faces", "must be a list");
    if (faces.size() > static_cast<std::size_t>(kMaxLevelFaces))
      throw engine::ContentError(file_, "faces",
                                 fmt::format("lists {} faces; a level shows at most {}", faces.size(), kMaxLevelFaces));
    // The index goes into the error paths, so a bad drawing in the third face is reported as, for
    // example, faces[2].person.slots[5].
    for (std::size_t i = 0; i < faces.size(); ++i) level.faces.push_back(Face(faces[i], fmt::format("faces[{}]", i)));
    CheckLinks(level);
    return level;
  }

 private:
  LevelFace Face(const Json& json, const std::string& where) const {
    LevelFace face;
    face.id = engine::RequireString(json, "id", file_, where);
    const std::string tag = engine::RequireString(json, "tag", file_, where);
    const auto role = std::find(std::begin(kTags), std::end(kTags), tag);
    if (role == std::end(kTags))
      throw engine::ContentError(file_, Field(where, "tag"), fmt::format("unknown tag '{}'", tag));
    face.role = static_cast<FaceRole>(role - std::begin(kTags));
    face.layer = engine::RequireInt(json, "layer", file_, where);
    if (face.layer < 0 || face.layer >= kLevelRows)
      throw engine::ContentError(file_, Field(where, "layer"),
                                 fmt::format("must be a row from 0 to {}", kLevelRows - 1));
    face.position = Position(json, "position", where);
    face.races = Races(json, "races", where);
    if (face.role == FaceRole::Result) {
      // The slot's person gets a gender and no drawings; the child it is meant to end up with is
      // kept apart in expected.
      face.person = Person(Enum<Person::Gender>(json, "desired_gender", where));
      face.final = Bool(json, "Final", where);
      face.expected = ReadPerson(engine::RequireField(json, "expected", file_, where), Field(where, "expected"));
    } else {
      face.person = ReadPerson(engine::RequireField(json, "person", file_, where), Field(where, "person"));
    }
    if (face.role != FaceRole::Person) {
      face.father = engine::RequireString(json, "Father", file_, where);
      face.mother = engine::RequireString(json, "Mother", file_, where);
    }
    if (face.role == FaceRole::Answer) {
      const Json& right = engine::RequireField(json, "rightParents", file_, where);
      if (!right.is_array() || right.empty())
        throw engine::ContentError(file_, Field(where, "rightParents"), "must list the right faces");
      for (const auto& id : right) {
        if (!id.is_string()) throw engine::ContentError(file_, Field(where, "rightParents"), "must list face ids");
        face.rightParents.push_back(id.get<std::string>());
      }
    }
    return face;
  }

  Person ReadPerson(const Json& json, const std::string& where) const {
    Person person(Enum<Person::Gender>(json, "gender", where));
    const Json& slots = engine::RequireField(json, "slots", file_, where);
    // The exact count is what lets the loop below use i as an index into bodyParts.
    if (!slots.is_array() || slots.size() != Person::kSlotCount)
      throw engine::ContentError(file_, Field(where, "slots"), "must list exactly 12 slots");
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].is_null()) continue;
      const std::string field = fmt::format("{}.slots[{}]", where, i);
      // A value of another type gives nullopt as well, so it shares the error for malformed text;
      // a well-formed reference that the catalogue lacks is reported separately below.
      const auto ref = slots[i].is_string() ? ArtRef::Parse(slots[i].get<std::string>()) : std::nullopt;
      if (!ref) throw engine::ContentError(file_, field, "must be a drawing reference or null");
      person.bodyParts[i] = catalogue_.Find(*ref);
      if (!person.bodyParts[i])
        throw engine::ContentError(file_, field, fmt::format("the face catalogue has no '{}'", ref->Text()));
    }
    return person;
  }

  bool Bool(const Json& json, std::string_view key, const std::string& where) const {
    const Json& value = engine::RequireField(json, key, file_, where);
    if (!value.is_boolean()) throw engine::ContentError(file_, Field(where, key), "must be true or false");
    return value.get<bool>();
  }

  glm::vec2 Position(const Json& json, std::string_view key, const std::string& where) const {
    const Json& p = engine::RequireField(json, key, file_, where);
    // The size is tested before p[0] and p[1] are touched, because indexing a const JSON list past
    // its end is undefined.
    if (!p.is_array() || p.size() != 2 || !engine::FitsFloat(p[0]) || !engine::FitsFloat(p[1]))
      throw engine::ContentError(file_, where.empty() ? std::string(key) : Field(where, key), "must be [x, y]");
    return {p[0].get<float>(), p[1].get<float>()};
  }

  // Callers at the top level pass an empty where and get the bare key in the message, such as
  // GenderAnswerExpected; inside a face it reads like faces[2].desired_gender.
  template <typename E>
  E Enum(const Json& json, std::string_view key, const std::string& where) const {
    const std::string name = engine::RequireString(json, key, file_, where);
    if (auto value = ParseEnum<E>(name)) return *value;
    throw engine::ContentError(file_, where.empty() ? std::string(key) : Field(where, key),
                               fmt::format("unknown value '{}'", name));
  }

  std::vector<RacesData::Races> Races(const Json& json, std::string_view key, const std::string& where) const {
    const Json& list = engine::RequireField(json, key, file_, where);
    const std::string field = where.empty() ? std::string(key) : Field(where, key);
    if (!list.is_array()) throw engine::ContentError(file_, field, "must be a list");
    std::vector<RacesData::Races> out;
    for (const auto& name : list) {
      const auto race = name.is_string() ? ParseEnum<RacesData::Races>(name.get<std::string>()) : std::nullopt;
      // dump also prints entries that are not strings: 7 is reported as unknown race 7, while a
      // misspelt name appears in quotes. An empty list passes, and duplicates are kept in order.
      if (!race) throw engine::ContentError(file_, field, fmt::format("unknown race {}", name.dump()));
      out.push_back(*race);
    }
    return out;
  }

  // Every id a face names must be another face of the level.
  void CheckLinks(const FamilyLevel& level) const {
    std::set<std::string> ids;
    // Find returns the first match, so a second face with the same id could never be reached
    // through a link.
    for (const auto& face : level.faces)
      if (!ids.insert(face.id).second)
        throw engine::ContentError(file_, "faces", fmt::format("id '{}' is used twice", face.id));
    for (std::size_t i = 0; i < level.faces.size(); ++i) {
      const LevelFace& face = level.faces[i];
      // rightParents is empty for faces other than the answer, and a candidate has no father or
      // mother to add, so for it nothing is checked.
      std::vector<std::string> named = face.rightParents;
      if (face.role != FaceRole::Person) named.insert(named.end(), {face.father, face.mother});
      for (const auto& id : named)
        if (!ids.count(id))
          throw engine::ContentError(file_, fmt::format("faces[{}]", i), fmt::format("names unknown face '{}'", id));
    }
    int answers = 0, finals = 0;
    for (const auto& face : level.faces) {
      // Each comparison adds 0 or 1. Reader sets final on Result faces alone, so once this passes,
      // Answer() and FinalSlot() will find their face.
      answers += face.role == FaceRole::Answer;
      finals += face.final;
    }
    if (answers != 1 || finals != 1)
      throw engine::ContentError(file_, "faces", "needs exactly one answer and one Final slot");
  }

  const FaceCatalogue& catalogue_;
  std::filesystem::path file_;
};

// Takes the first match and doesn't look for a second; a level built in code rather than read has
// to keep that count itself. The reference points into level.faces and goes stale if the vector
// reallocates.
const LevelFace& Only(const FamilyLevel& level, bool (*match)(const LevelFace&), const char* what) {
  for (const auto& face : level.faces)
    if (match(face)) return face;
  throw std::logic_error(fmt::format("level '{}' has no {}", level.name, what));
}

}  // namespace

std::string_view FaceRoleTag(FaceRole role) { return kTags[static_cast<int>(role)]; }

const LevelFace* FamilyLevel::Find(std::string_view id) const {
  for (const auto& face : faces)
    if (face.id == id) return &face;
  return nullptr;
}

const LevelFace& FamilyLevel::Answer() const {
  return Only(
      *this, [](const LevelFace& f) { return f.role == FaceRole::Answer; }, "answer face");
}

const LevelFace& FamilyLevel::FinalSlot() const {
  return Only(
      *this, [](const LevelFace& f) { return f.role == FaceRole::Result && f.final; }, "Final slot");
}

nlohmann::json FamilyLevelToJson(const FamilyLevel& level, const FaceCatalogue& catalogue) {
  // Goes through text to get from the ordered type to the plain one, where keys are sorted;
  // numbers also come back with the types a parsed file has, so the seed is unsigned as Reader
  // demands.
  return nlohmann::json::parse(LevelToOrderedJson(level, catalogue).dump());
}

namespace {
Json LevelToOrderedJson(const FamilyLevel& level, const FaceCatalogue& catalogue) {
  Json faces = Json::array();
  for (const auto& face : level.faces) faces.push_back(FaceToJson(face, catalogue));
  Json out = {{"name", level.name},
              {"seed", level.seed},
              {"faceSize", level.faceSize},
              {"GenderAnswerExpected", EnumName(level.genderAnswerExpected)},
              {"RacesAnswer", RacesToJson(level.racesAnswer)},
              {"numberFemale", level.numberFemale},
              {"numberMale", level.numberMale}};
  if (level.equals) out["equals"] = Point(*level.equals);
  out["faces"] = std::move(faces);
  return out;
}
}  // namespace

FamilyLevel FamilyLevelFromJson(const nlohmann::json& json, const FaceCatalogue& catalogue,
                                const std::filesystem::path& file) {
  return Reader(catalogue, file).Level(json);
}

FamilyLevel ReadFamilyLevel(const std::filesystem::path& file, const FaceCatalogue& catalogue) {
  return FamilyLevelFromJson(engine::LoadJsonFile(file), catalogue, file);
}

void WriteFamilyLevel(const std::filesystem::path& file, const FamilyLevel& level, const FaceCatalogue& catalogue) {
  std::string text;
  // The text is complete before the file is opened: opening truncates it, so a sprite unknown to
  // the catalogue throws while an earlier file is still intact.
  Pretty(LevelToOrderedJson(level, catalogue), 0, text);
  std::ofstream out(file);
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  out << text << '\n';
}

}  // namespace faces
