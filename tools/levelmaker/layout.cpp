/*
 * Turns a level layout written as JSON into a Layout and refuses one that breaks the rules the
 * level maker builds on. ReadLayout loads the file and hands the JSON to LayoutFromJson, which
 * sets up a LayoutReader for that one call. The reader first collects the fields and faces,
 * testing types and names as it goes, and then runs Check over the finished Layout, because the
 * rules about rows and partners need the whole list. A broken rule ends the reading with a
 * ContentError, so the caller gets no half-filled Layout.
 */
#include "tools/levelmaker/layout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/content/content_error.h"
#include "faces/model/enum_names.h"

namespace levelmaker {
namespace {

using faces::FaceRole;
using faces::Person;
using Json = nlohmann::json;

// Must stay in the same order as enum Trait: ReadLookAlike casts a position in this array to a
// Trait, and TraitName goes the other way. "Freckles" sits at index 2, which is Trait::Freckles.
constexpr std::string_view kTraits[] = {"Mouth", "Eyebrows",  "Freckles",  "Accessory", "Eyes", "EyeColor",
                                        "Hair",  "HairColor", "Moustache", "Head",      "Skin"};

class LayoutReader {
 public:
  explicit LayoutReader(std::filesystem::path file) : file_(std::move(file)) {}

  // The empty location passed for the top-level fields makes an error name just the key, such as
  // "RacesAnswer"; inside a face it becomes "faces[2].races".
  Layout Read(const Json& json) {
    Layout layout;
    layout.name = engine::RequireString(json, "name", file_);
    layout.faceSize = engine::RequireFloat(json, "faceSize", file_);
    layout.numberFemale = engine::RequireInt(json, "numberFemale", file_);
    layout.numberMale = engine::RequireInt(json, "numberMale", file_);
    layout.genderAnswerExpected = Enum<Person::Gender>(json, "GenderAnswerExpected", "");
    layout.racesAnswer = Races(json, "RacesAnswer", "");
    if (json.contains("equals")) layout.equals = Position(json, "equals", "");
    const Json& list = engine::RequireField(json, "faces", file_);
    if (!list.is_array()) throw engine::ContentError(file_, "faces", "must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) layout.faces.push_back(Face(list[i], fmt::format("faces[{}]", i)));
    // Has to come last, since the checks compare faces with each other and with the numbers of
    // women and men.
    Check(layout);
    return layout;
  }

 private:
  LayoutFace Face(const Json& json, const std::string& where) {
    LayoutFace face;
    face.id = engine::RequireString(json, "id", file_, where);
    const std::string tag = engine::RequireString(json, "tag", file_, where);
    if (tag == "PERSON")
      face.role = FaceRole::Person;
    else if (tag == "ANSWER")
      face.role = FaceRole::Answer;
    else if (tag == "RESULT")
      face.role = FaceRole::Result;
    else
      throw engine::ContentError(file_, where + ".tag", fmt::format("'{}' is not PERSON, ANSWER or RESULT", tag));
    face.layer = engine::RequireInt(json, "layer", file_, where);
    face.position = Position(json, "position", where);
    // Optional at this point: whether a gender is required, allowed or refused depends on role and
    // row, which CheckFace decides once the number of rows is known.
    if (json.contains("gender")) face.gender = Enum<Person::Gender>(json, "gender", where);
    if (json.contains("Final")) {
      if (!json["Final"].is_boolean()) throw engine::ContentError(file_, where + ".Final", "must be true or false");
      face.final = json["Final"].get<bool>();
    }
    if (json.contains("races")) face.races = Races(json, "races", where);
    if (json.contains("lookAlike")) face.lookAlike = ReadLookAlike(json["lookAlike"], where + ".lookAlike");
    return face;
  }

  LookAlike ReadLookAlike(const Json& json, const std::string& where) {
    LookAlike like;
    like.of = engine::RequireString(json, "of", file_, where);
    const Json& change = engine::RequireField(json, "change", file_, where);
    if (!change.is_array() || change.empty())
      throw engine::ContentError(file_, where + ".change", "must list the traits to draw again");
    // The order of the list is kept, because the level maker redraws the traits one after another
    // in that order.
    for (const auto& name : change) {
      const auto it =
          std::find(std::begin(kTraits), std::end(kTraits), name.is_string() ? name.get<std::string>() : "");
      // dump() prints the entry as JSON, so the message can also show one that is not a string,
      // such as 3.
      if (it == std::end(kTraits))
        throw engine::ContentError(file_, where + ".change",
                                   fmt::format("{} is not one of {}", name.dump(), fmt::join(kTraits, ", ")));
      like.change.push_back(static_cast<Trait>(it - std::begin(kTraits)));
    }
    return like;
  }

  // Goes from general to particular: the ids and head counts first, then single faces, then the
  // middle row. The later steps rely on what the earlier ones have established.
  void Check(const Layout& layout) {
    std::set<std::string> ids;
    // insert reports false in second when the id is already in the set. Ids must be unique because
    // look-alikes and the answer's right parents refer to faces by id.
    for (const auto& face : layout.faces)
      if (face.id.empty() || !ids.insert(face.id).second)
        throw engine::ContentError(file_, "faces", fmt::format("face id '{}' is empty or used twice", face.id));
    // The first woman and the first man of row one become the right parents, so with either number
    // at zero the level maker would have no face to use as mother or father.
    if (layout.numberFemale < 1 || layout.numberMale < 1)
      throw engine::ContentError(file_, "numberFemale", "a level needs at least one woman and one man");
    const auto count = [&](auto match) { return std::count_if(layout.faces.begin(), layout.faces.end(), match); };
    if (count([](const LayoutFace& f) { return f.role == FaceRole::Answer; }) != 1)
      throw engine::ContentError(file_, "faces", "needs exactly one ANSWER face");
    if (count([](const LayoutFace& f) { return f.role == FaceRole::Result && f.final; }) != 1)
      throw engine::ContentError(file_, "faces", "needs exactly one RESULT face with Final");
    // Layer 0 is row one. With numberFemale 3 and numberMale 2 there must be five PERSON faces in
    // it; partner candidates in layer 1 are not counted.
    const long candidates = count([](const LayoutFace& f) { return f.role == FaceRole::Person && f.layer == 0; });
    if (candidates != layout.numberFemale + layout.numberMale)
      throw engine::ContentError(file_, "numberFemale",
                                 fmt::format("row one holds {} candidates for {} women and {} men", candidates,
                                             layout.numberFemale, layout.numberMale));
    // Layers count from 0, so the Final slot sits in layer 1 of a two-row level and in layer 2 of
    // a three-row one.
    const int finalLayer = layout.threeRows() ? 2 : 1;
    for (std::size_t i = 0; i < layout.faces.size(); ++i) CheckFace(layout, i, finalLayer);
    if (layout.threeRows()) CheckMiddleRow(layout);
  }

  // Tests one face against the rules of its role and row. The index is needed besides the face
  // itself, for the error location and for finding which candidates come earlier in the list.
  void CheckFace(const Layout& layout, std::size_t i, int finalLayer) {
    const LayoutFace& face = layout.faces[i];
    const std::string where = fmt::format("faces[{}]", i);
    if (face.final && face.layer != finalLayer)
      throw engine::ContentError(file_, where + ".layer",
                                 fmt::format("the Final slot belongs in row layer {}", finalLayer));
    if (face.role == FaceRole::Person && face.layer == 0 && face.gender)
      throw engine::ContentError(file_, where + ".gender", "row-one genders come from numberFemale and numberMale");
    // In a two-row level finalLayer is 1, so a PERSON face in layer 1 or above is refused. With
    // three rows finalLayer is 2, which leaves layer 1 for partner candidates.
    if (face.role == FaceRole::Person && face.layer > 0 && (face.layer >= finalLayer || !face.gender))
      throw engine::ContentError(file_, where, "a partner candidate sits in the middle row and names its gender");
    if (face.role == FaceRole::Result && !face.final && (face.layer != 1 || !face.gender))
      throw engine::ContentError(file_, where, "a middle slot sits in layer 1 and names its child's gender");
    if (face.role != FaceRole::Person && (face.lookAlike || !face.races.empty()))
      throw engine::ContentError(file_, where, "only candidates take lookAlike or races");
    // The remaining test concerns look-alikes alone.
    if (!face.lookAlike) return;
    const std::string& of = face.lookAlike->of;
    if (of != "father" && of != "mother" && of != "partner") {
      // The search stops before face i, so a face cannot copy itself or a later one. Look-alikes
      // are made in list order, and an earlier source already has its final looks by then. For
      // face 0 the range is empty and an id is refused.
      const auto source = std::find_if(layout.faces.begin(), layout.faces.begin() + static_cast<long>(i),
                                       [&](const LayoutFace& f) { return f.id == of; });
      if (source == layout.faces.begin() + static_cast<long>(i) || source->role != FaceRole::Person)
        throw engine::ContentError(file_, where + ".lookAlike.of",
                                   fmt::format("'{}' is not father, mother, partner or an earlier candidate", of));
    }
  }

  // Called just for three-row layouts, so a middle slot is found and the pointer is set before the
  // partner search uses it. CheckFace must have run before, as it makes sure that the middle slot
  // and the layer 1 candidates name their genders.
  void CheckMiddleRow(const Layout& layout) {
    const LayoutFace* middle = nullptr;
    for (const auto& f : layout.faces)
      if (f.role == FaceRole::Result && !f.final) {
        // One middle slot is the limit because the level maker keeps a single index for it and
        // joins its child with a single partner.
        if (middle) throw engine::ContentError(file_, "faces", "a three-row level has one middle slot");
        middle = &f;
      }
    // The middle child and the partner become the parents in the last row, so they have to be of
    // different genders. Further candidates in layer 1 may have either gender.
    const bool partner = std::any_of(layout.faces.begin(), layout.faces.end(), [&](const LayoutFace& f) {
      return f.role == FaceRole::Person && f.layer == 1 && f.gender != middle->gender;
    });
    if (!partner)
      throw engine::ContentError(file_, "faces",
                                 "the middle row needs a partner of the other gender than the middle slot");
  }

  // Reads a string field and looks its text up among the names of E, so a misspelt name is
  // reported with its field instead of falling back to a default.
  template <typename E>
  E Enum(const Json& json, std::string_view key, const std::string& where) {
    const std::string name = engine::RequireString(json, key, file_, where);
    if (auto value = faces::ParseEnum<E>(name)) return *value;
    throw engine::ContentError(file_, where.empty() ? std::string(key) : where + "." + std::string(key),
                               fmt::format("unknown value '{}'", name));
  }

  std::vector<faces::RacesData::Races> Races(const Json& json, std::string_view key, const std::string& where) {
    const std::string field = where.empty() ? std::string(key) : where + "." + std::string(key);
    const Json& list = engine::RequireField(json, key, file_, where);
    if (!list.is_array()) throw engine::ContentError(file_, field, "must be a list");
    std::vector<faces::RacesData::Races> out;
    for (const auto& name : list) {
      auto race = name.is_string() ? faces::ParseEnum<faces::RacesData::Races>(name.get<std::string>()) : std::nullopt;
      // None is a value of the enum and would parse, but it is no race to give to a parent, so it
      // is refused like an unknown name. An empty list passes and means no races.
      if (!race || *race == faces::RacesData::Races::None)
        throw engine::ContentError(file_, field, fmt::format("{} is not a fantasy race", name.dump()));
      out.push_back(*race);
    }
    return out;
  }

  glm::vec2 Position(const Json& json, std::string_view key, const std::string& where) {
    const Json& p = engine::RequireField(json, key, file_, where);
    // The size must be exactly two, so [1, 2, 0] is refused as well as [1]. Whole numbers are
    // accepted and converted to float.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw engine::ContentError(file_, where.empty() ? std::string(key) : where + "." + std::string(key),
                                 "must be [x, y]");
    return {p[0].get<float>(), p[1].get<float>()};
  }

  // Used for error messages, and never opened by the reader.
  std::filesystem::path file_;
};

}  // namespace

// Derived from the faces rather than stored, so it cannot disagree with them: a single RESULT face
// without Final makes the level a three-row one.
bool Layout::threeRows() const {
  return std::any_of(faces.begin(), faces.end(),
                     [](const LayoutFace& f) { return f.role == FaceRole::Result && !f.final; });
}

Layout ReadLayout(const std::filesystem::path& file) { return LayoutFromJson(engine::LoadJsonFile(file), file); }

// Works on JSON already in memory; the path serves to name the source in errors and need not
// exist.
Layout LayoutFromJson(const nlohmann::json& json, const std::filesystem::path& file) {
  return LayoutReader(file).Read(json);
}

// The trait must be one of the enumerators, as its number is used directly as an index.
std::string_view TraitName(Trait trait) { return kTraits[static_cast<int>(trait)]; }

}  // namespace levelmaker
