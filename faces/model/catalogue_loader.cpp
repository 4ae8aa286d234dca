/*
 * Turns the catalogue, genes and palette JSON into a FaceCatalogue, throwing a ContentError that
 * names file and field when something does not fit. Load runs the Parse methods over the resources
 * twice, and their sprite references end up in Resolve. In the first run Resolve checks a drawing
 * and queues it in arts_, handing back null; after the sprite source has filled sprites_, placing_
 * is set and the same calls fetch the finished sprites. The passes must therefore visit the same
 * references. current_ has to name the file being parsed, since the error messages read it.
 */
#include "faces/model/catalogue_loader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/content_error.h"
#include "faces/model/enum_names.h"

namespace faces {
namespace {

using Json = nlohmann::json;

// An empty where means the root of the file, so the key stands alone: "MenGenes". Otherwise they
// are joined with a dot: "FacesData.Faces[2]" and "Race" give "FacesData.Faces[2].Race".
std::string Field(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
}
std::string Item(std::string_view where, std::size_t i) { return fmt::format("{}[{}]", where, i); }

const Json& Array(const Json& object, std::string_view key, const std::filesystem::path& file, std::string_view where) {
  const Json& value = engine::RequireField(object, key, file, where);
  if (!value.is_array()) throw engine::ContentError(file, Field(where, key), "must be a list");
  return value;
}

std::vector<std::string> Strings(const Json& object, std::string_view key, const std::filesystem::path& file,
                                 std::string_view where) {
  std::vector<std::string> out;
  const Json& list = Array(object, key, file, where);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) throw engine::ContentError(file, Item(Field(where, key), i), "must be text");
    out.push_back(list[i].get<std::string>());
  }
  return out;
}

// Reads a name and converts it with ParseEnum; an unknown name fails with the list of accepted
// ones, so the message follows the tables behind EnumNames.
template <typename Enum>
Enum EnumField(const Json& object, std::string_view key, const std::filesystem::path& file, std::string_view where) {
  const std::string name = engine::RequireString(object, key, file, where);
  if (auto value = ParseEnum<Enum>(name)) return *value;
  throw engine::ContentError(file, Field(where, key),
                             fmt::format("'{}' is not one of {}", name, fmt::join(EnumNames<Enum>(), ", ")));
}

// Every value of an enumeration (up to `count`) must have exactly one entry:
// lookups take the first match, so a second one could never be drawn.
template <typename Key>
void RequireEachOnce(const std::vector<Key>& keys, const std::vector<Key>& wanted, const std::filesystem::path& file,
                     std::string_view where, const std::function<std::string(const Key&)>& name) {
  // Looks for keys[i] among the entries before it, so the error points at the repeat: Pink, Blue,
  // Pink fails at index 2.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (std::find(keys.begin(), keys.begin() + static_cast<long>(i), keys[i]) != keys.begin() + static_cast<long>(i))
      throw engine::ContentError(file, Item(where, i), fmt::format("{} is listed twice", name(keys[i])));
  // With repeats ruled out, finding a wanted key means it is there exactly once. Keys that are not
  // in wanted pass unnoticed, so a caller must refuse those itself, as ParseRaces does with None.
  for (const Key& key : wanted)
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      throw engine::ContentError(file, where, fmt::format("has no entry for {}", name(key)));
}

// Casts 0 to count - 1, so it suits enumerations whose values run from zero without gaps. A count
// of 2 gives the values 0 and 1.
template <typename Enum>
std::vector<Enum> AllValues(int count) {
  std::vector<Enum> out;
  for (int i = 0; i < count; ++i) out.push_back(static_cast<Enum>(i));
  return out;
}

// Returns a std::function and not a bare lambda because RequireEachOnce deduces Key from this
// argument too, and a lambda would make that deduction fail.
template <typename Enum>
std::function<std::string(const Enum&)> Named() {
  return [](const Enum& e) { return std::string(EnumName(e)); };
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes its own copy of the text to lower it, so a drawing may write the placeholders in either
// case. That works as long as the kPlaceholder constants are themselves lower case. One
// placeholder is enough to make a drawing recolourable.
bool HasPlaceholder(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(engine::kPlaceholderMain) != std::string::npos ||
         text.find(engine::kPlaceholderShade) != std::string::npos ||
         text.find(engine::kPlaceholderHighlight) != std::string::npos;
}

// Accepts '#' and six hex digits in either case: "#a0B1c2" passes, while "#abc" fails on its
// length. The size test comes first, so s[0] is not read from an empty string.
bool IsHexColour(const Json& value) {
  if (!value.is_string()) return false;
  const std::string s = value.get<std::string>();
  return s.size() == 7 && s[0] == '#' &&
         std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// The palettes lie beside the drawings they colour. contentDir itself is kept as the last member
// because Resolve needs it to make drawing paths relative.
CatalogueFiles CatalogueFiles::In(const std::filesystem::path& contentDir) {
  return {contentDir / "faces/catalogue.json", contentDir / "faces/genes.json", contentDir / "art/faces/palettes.json",
          contentDir / "art/faces", contentDir};
}

CatalogueLoader::CatalogueLoader(CatalogueFiles files) : files_(std::move(files)) {}

// Use a new loader for each load: afterwards placing_ stays true and arts_ and sprites_ stay
// filled, so a second call would skip the checking pass.
FaceCatalogue CatalogueLoader::Load(SpriteSource& source) {
  // Kept in a member because PaletteFor looks colours up in it while the resources are being
  // checked.
  palettes_ = engine::LoadJsonFile(files_.palettes);
  const Json resources = engine::LoadJsonFile(files_.catalogue);
  const Json genes = engine::LoadJsonFile(files_.genes);

  FaceCatalogue catalogue;
  // Set before the parse it belongs to; otherwise an error in the genes would be reported against
  // another file.
  current_ = files_.genes;
  catalogue.genes = ParseGenes(genes);
  current_ = files_.catalogue;
  ParseResources(resources, catalogue.resources);  // checks, and lists the drawings
  // Needs both files parsed. It can run before the sprites exist because the checking pass stores
  // a null for each sprite, so the list lengths are already right.
  CheckHairPieces(catalogue.resources.hairs, catalogue.genes);

  // The result is matched to arts_ by position, so the source must keep the order: loaded[i] is
  // the sprite for arts_[i].
  const std::vector<engine::SpritePtr> loaded = source.Load(arts_);
  // A wrong count is a programming error in the source and not a mistake in the content files,
  // hence logic_error in place of ContentError.
  if (loaded.size() != arts_.size()) throw std::logic_error("the sprite source returned the wrong number of sprites");
  for (std::size_t i = 0; i < arts_.size(); ++i) {
    if (!loaded[i]) throw engine::ContentError(files_.catalogue, arts_[i].ref.Text(), "no sprite was made for it");
    // Replaces the null that Resolve stored for this reference in the checking pass.
    sprites_[arts_[i].ref] = loaded[i];
  }
  placing_ = true;
  // The Parse methods append to their lists, so without this reset the entries of the checking
  // pass, with their null sprites, would stay in front of the real ones. RequireEachOnce would not
  // notice, as its keys are collected anew in each call.
  catalogue.resources = {};
  ParseResources(resources, catalogue.resources);

  catalogue.arts_ = arts_;
  catalogue.byRef_ = sprites_;
  // The way back from a sprite to its reference, keyed by the raw pointer. It can be built only
  // now, when sprites_ holds real sprites.
  for (const auto& [ref, sprite] : sprites_) catalogue.refOf_.emplace(sprite.get(), ref);
  return catalogue;
}

// ---- sprites -----------------------------------------------------------

engine::SpritePtr CatalogueLoader::Sprite(const Json& value, const std::string& where, const Expect& expect) {
  if (!value.is_string())
    throw engine::ContentError(current_, where, "must be a drawing name such as \"nose_1.svg@skin.Pink\"");
  const std::string text = value.get<std::string>();
  const auto ref = ArtRef::Parse(text);
  if (!ref) throw engine::ContentError(current_, where, fmt::format("'{}' is not a drawing reference", text));
  if (ref->set != ColourSet::None && (ref->set != expect.set || ref->colour != expect.colour)) {
    const std::string wanted = expect.set == ColourSet::None
                                   ? "fixed colours (no @set.colour)"
                                   : fmt::format("@{}.{}", ColourSetName(expect.set), expect.colour);
    throw engine::ContentError(current_, where, fmt::format("'{}' should be painted in {}", text, wanted));
  }
  return Resolve(*ref, where);
}

SpriteList CatalogueLoader::Sprites(const Json& object, std::string_view key, const std::string& where,
                                    const Expect& expect) {
  const Json& list = Array(object, key, current_, where);
  const std::string field = Field(where, key);
  if (list.empty()) throw engine::ContentError(current_, field, "is empty; a part is picked from it");
  SpriteList out;
  // Pushes one element for each reference, null ones included, so the list has its final length in
  // both passes.
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(Sprite(list[i], Item(field, i), expect));
  return out;
}

engine::SpritePtr CatalogueLoader::Resolve(const ArtRef& ref, const std::string& where) {
  // The checking pass has entered every reference that this pass meets, because both read the same
  // JSON. Should they ever differ, at() throws instead of adding an empty sprite.
  if (placing_) return sprites_.at(ref);
  if (!sprites_.count(ref)) {
    CheckDrawing(ref, where);
    // The path given to the source is relative to the content folder and uses forward slashes on
    // every platform, for example "art/faces/nose_2.svg".
    const auto relative = std::filesystem::relative(files_.artDir, files_.contentDir) / ref.file;
    arts_.push_back({ref, relative.generic_string(), PaletteFor(ref, where)});
    // The null marks the reference as seen, which stops it being queued again, and is overwritten
    // in Load.
    sprites_.emplace(ref, nullptr);
  }
  return nullptr;
}

void CatalogueLoader::CheckDrawing(const ArtRef& ref, const std::string& where) {
  // Remembered by file name and not by reference, so a drawing used in eight skin colours is read
  // from disk once.
  auto known = recolourable_.find(ref.file);
  if (known == recolourable_.end()) {
    const auto path = files_.artDir / ref.file;
    if (!std::filesystem::is_regular_file(path))
      throw engine::ContentError(current_, where, fmt::format("drawing '{}' does not exist", path.string()));
    known = recolourable_.emplace(ref.file, HasPlaceholder(ReadText(path))).first;
  }
  // Together with the next test this ties the two facts to each other: a file with placeholders
  // needs a colour set, and a file without them must not name one. Otherwise placeholder colours
  // would be drawn as they are, or a colour in the catalogue would have no effect.
  if (known->second && ref.set == ColourSet::None)
    throw engine::ContentError(current_, where,
                               fmt::format("'{}' has colours to replace; name a colour set", ref.file));
  if (!known->second && ref.set != ColourSet::None)
    throw engine::ContentError(current_, where, fmt::format("'{}' has no colours to replace", ref.file));
}

engine::Palette CatalogueLoader::PaletteFor(const ArtRef& ref, const std::string& where) {
  engine::Palette palette;
  // Fixed colours need no replacements, so the palette stays empty.
  if (ref.set == ColourSet::None) return palette;
  const std::string setName(ColourSetName(ref.set));
  const Json& set = engine::RequireField(palettes_, setName, files_.palettes);
  // A colour name that the palettes lack is reported at the place in the catalogue that used it.
  // Mistakes inside a colour, below, are reported against the palette file.
  if (!set.contains(ref.colour))
    throw engine::ContentError(current_, where,
                               fmt::format("{} has no {} colour '{}'", files_.palettes.string(), setName, ref.colour));
  const Json& colours = set[ref.colour];
  const std::string field = fmt::format("{}.{}", setName, ref.colour);
  const std::pair<std::string_view, std::string_view> keys[] = {{"main", engine::kPlaceholderMain},
                                                                {"shade", engine::kPlaceholderShade},
                                                                {"highlight", engine::kPlaceholderHighlight}};
  // Maps the placeholders to this colour's values: a skin or hair colour gives three replacements,
  // an eye colour two.
  for (const auto& [key, placeholder] : keys) {
    if (key == "highlight" && ref.set == ColourSet::Eyes) continue;  // irises have no highlight
    const Json& value = engine::RequireField(colours, key, files_.palettes, field);
    if (!IsHexColour(value))
      throw engine::ContentError(files_.palettes, Field(field, key), "must be a colour \"#rrggbb\"");
    palette.Replace(placeholder, value.get<std::string>());
  }
  return palette;
}

// Despite the name the value is a fraction: a quarter is written 0.25, and 25 is refused. Both 0
// and 1 are allowed.
float CatalogueLoader::Percentage(const Json& asset, std::string_view key, const std::string& where) {
  const float value = engine::RequireFloat(asset, key, current_, where);
  if (value < 0 || value > 1) throw engine::ContentError(current_, Field(where, key), "must be between 0 and 1");
  return value;
}

// ---- part assets ---------------------------------------------------------

void CatalogueLoader::ParseResources(const Json& root, FacesResourcesData& out) {
  // The order of these calls sets the order of arts_, and so of the batch handed to the sprite
  // source; hair drawings come first.
  ParseHairs(engine::RequireField(root, "HairsData", current_), out.hairs);
  ParseFaces(engine::RequireField(root, "FacesData", current_), out.faces);
  ParseEyes(engine::RequireField(root, "EyesData", current_), out.eyes);
  ParseMouths(engine::RequireField(root, "MouthsData", current_), out.mouths);
  ParseMoustages(engine::RequireField(root, "MoustagesData", current_), out.moustages);
  ParseOptionalParts(root, out);
  ParseRaces(engine::RequireField(root, "RacesData", current_), out.races);
}

void CatalogueLoader::ParseFaces(const Json& asset, FacesData& out) {
  const Json& list = Array(asset, "Faces", current_, "FacesData");
  std::vector<FacesData::Race> races;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("FacesData.Faces", i);
    FacesData::FaceData entry;
    entry.race = EnumField<FacesData::Race>(list[i], "Race", current_, where);
    // The name of the race doubles as the colour name in the palettes, so the entry for Pink
    // expects "@skin.Pink" for its faces, noses and ears alike.
    const Expect skin{ColourSet::Skin, std::string(EnumName(entry.race))};
    entry.faces = Sprites(list[i], "Faces", where, skin);
    entry.noses = Sprites(list[i], "Noses", where, skin);
    entry.ears = Sprites(list[i], "Ears", where, skin);
    races.push_back(entry.race);
    out.faces.push_back(std::move(entry));
  }
  RequireEachOnce(races, AllValues<FacesData::Race>(kSkinColourCount), current_, "FacesData.Faces",
                  Named<FacesData::Race>());
}

void CatalogueLoader::ParseEyes(const Json& asset, EyesData& out) {
  const Json& list = Array(asset, "Eyes", current_, "EyesData");
  std::vector<EyesData::EyeColor> colours;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("EyesData.Eyes", i);
    EyesData::EyeData entry;
    entry.eyeColor = EnumField<EyesData::EyeColor>(list[i], "EyeColor", current_, where);
    entry.eyesAssetsName = Strings(list[i], "EyesAssetsName", current_, where);
    // Here too the enumeration name is the palette name: the LightBlue entry takes
    // "@eyes.LightBlue".
    entry.eyesAssetsSprites =
        Sprites(list[i], "EyesAssetsSprites", where, {ColourSet::Eyes, std::string(EnumName(entry.eyeColor))});
    colours.push_back(entry.eyeColor);
    out.eyes.push_back(std::move(entry));
  }
  RequireEachOnce(colours, AllValues<EyesData::EyeColor>(kEyeColourCount), current_, "EyesData.Eyes",
                  Named<EyesData::EyeColor>());
}

// An entry is identified by hair colour and gender together, so Black may appear twice, once for
// Male and once for Female.
void CatalogueLoader::ParseHairs(const Json& asset, HairsData& out) {
  const Json& list = Array(asset, "Hairs", current_, "HairsData");
  using Key = std::pair<HairsData::HairColor, Person::Gender>;
  std::vector<Key> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("HairsData.Hairs", i);
    HairsData::HairColorData entry;
    entry.hairColor = EnumField<HairsData::HairColor>(list[i], "HairColor", current_, where);
    entry.gender = EnumField<Person::Gender>(list[i], "Gender", current_, where);
    const Expect colour{ColourSet::Hair, std::string(EnumName(entry.hairColor))};
    const Json& types = Array(list[i], "HairTypes", current_, where);
    // Checked here because Sprites refuses empty sprite lists but does not see an empty list of
    // styles.
    if (types.empty())
      throw engine::ContentError(current_, Field(where, "HairTypes"), "is empty; a hairstyle is picked from it");
    for (std::size_t t = 0; t < types.size(); ++t) {
      const std::string style = Item(Field(where, "HairTypes"), t);
      HairsData::HairData hair;
      hair.hairAssetsName = Strings(types[t], "HairAssetsName", current_, style);
      hair.hairAssetsSprites = Sprites(types[t], "HairAssetsSprites", style, colour);
      entry.hairTypes.push_back(std::move(hair));
    }
    keys.emplace_back(entry.hairColor, entry.gender);
    out.hairs.push_back(std::move(entry));
  }
  std::vector<Key> wanted;
  // Wants each hair colour for both genders, which makes twice kHairColourCount entries in all.
  for (auto gender : {Person::Gender::Male, Person::Gender::Female})
    for (auto colour : AllValues<HairsData::HairColor>(kHairColourCount)) wanted.emplace_back(colour, gender);
  // Key is spelled out because it cannot be deduced from the lambda passed as the last argument.
  RequireEachOnce<Key>(keys, wanted, current_, "HairsData.Hairs", [](const Key& k) {
    return fmt::format("{} hair for {}", EnumName(k.first), EnumName(k.second));
  });
}

void CatalogueLoader::CheckHairPieces(const HairsData& hairs, const GenesData& genes) {
  // The Hair group is sure to exist, as ParseGenes has required one group for each part kind. With
  // two hair slots, a style of one piece is refused; one of three passes, as surplus pieces do no
  // harm to this check.
  const std::size_t slots = genes.GetBodyPartsIndex("Hair").size();
  for (std::size_t i = 0; i < hairs.hairs.size(); ++i)
    for (std::size_t t = 0; t < hairs.hairs[i].hairTypes.size(); ++t)
      if (hairs.hairs[i].hairTypes[t].hairAssetsSprites.size() < slots)
        throw engine::ContentError(
            files_.catalogue, Field(Item(Field(Item("HairsData.Hairs", i), "HairTypes"), t), "HairAssetsSprites"),
            fmt::format("has fewer pieces than the {} hair slots of {}", slots, files_.genes.string()));
}

void CatalogueLoader::ParseMouths(const Json& asset, MouthsData& out) {
  const Json& list = Array(asset, "Mouths", current_, "MouthsData");
  std::vector<Person::Gender> genders;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("MouthsData.Mouths", i);
    MouthsData::MouthData entry;
    entry.gender = EnumField<Person::Gender>(list[i], "Gender", current_, where);
    entry.mouthAssetsName = Strings(list[i], "MouthAssetsName", current_, where);
    // The empty Expect means fixed colours, so a mouth reference that names any colour set is
    // refused.
    entry.mouthAssetsSprites = Sprites(list[i], "MouthAssetsSprites", where, {});
    genders.push_back(entry.gender);
    out.mouths.push_back(std::move(entry));
  }
  // The 2 stands for Male and Female and has to grow with the enumeration, or a new gender could
  // lack mouths without an error.
  RequireEachOnce(genders, AllValues<Person::Gender>(2), current_, "MouthsData.Mouths", Named<Person::Gender>());
}

void CatalogueLoader::ParseMoustages(const Json& asset, MoustagesData& out) {
  out.percentageGetMoustage = Percentage(asset, "PercentageGetMoustage", "MoustagesData");
  const Json& list = Array(asset, "Moustage", current_, "MoustagesData");
  std::vector<HairsData::HairColor> colours;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("MoustagesData.Moustage", i);
    MoustagesData::MoustageData entry;
    entry.hairColor = EnumField<HairsData::HairColor>(list[i], "HairColor", current_, where);
    entry.moustageAssetsName = Strings(list[i], "MoustageAssetsName", current_, where);
    // Moustaches are painted from the hair palette, so each hair colour needs its own entry.
    entry.moustageAssetsSprites =
        Sprites(list[i], "MoustageAssetsSprites", where, {ColourSet::Hair, std::string(EnumName(entry.hairColor))});
    colours.push_back(entry.hairColor);
    out.moustage.push_back(std::move(entry));
  }
  RequireEachOnce(colours, AllValues<HairsData::HairColor>(kHairColourCount), current_, "MoustagesData.Moustage",
                  Named<HairsData::HairColor>());
  // The empty picture is a drawing like the others: its file must exist and carry no placeholders.
  out.emptyMoustageSprite = Sprite(engine::RequireField(asset, "EmptyMoustageSprite", current_, "MoustagesData"),
                                   "MoustagesData.EmptyMoustageSprite", {});
}

void CatalogueLoader::ParseOptionalParts(const Json& root, FacesResourcesData& out) {
  const Json& eyebrows = engine::RequireField(root, "EyebrowsData", current_);
  // Eyebrows have neither a percentage nor an empty picture, unlike the freckles and accessories
  // below.
  out.eyebrows.eyebrows = Sprites(eyebrows, "Eyebrows", "EyebrowsData", {});

  const Json& freckles = engine::RequireField(root, "FrecklesData", current_);
  out.freckles.percentageGetFreckles = Percentage(freckles, "PercentageGetFreckles", "FrecklesData");
  out.freckles.freckles = Sprites(freckles, "Freckles", "FrecklesData", {});
  out.freckles.emptyFreckleSprite =
      Sprite(engine::RequireField(freckles, "EmptyFreckleSprite", current_, "FrecklesData"),
             "FrecklesData.EmptyFreckleSprite", {});

  // The spelling differs between levels: "AccesoriesData" at the root, "Accessories" inside it.
  // The JSON must match both as written.
  const Json& accessories = engine::RequireField(root, "AccesoriesData", current_);
  out.accesories.percentageGetAccessories = Percentage(accessories, "PercentageGetAccessories", "AccesoriesData");
  out.accesories.accessories = Sprites(accessories, "Accessories", "AccesoriesData", {});
  out.accesories.emptyAccessorySprite =
      Sprite(engine::RequireField(accessories, "EmptyAccessorySprite", current_, "AccesoriesData"),
             "AccesoriesData.EmptyAccessorySprite", {});
}

void CatalogueLoader::ParseRaces(const Json& asset, RacesData& out) {
  const Json& list = Array(asset, "RaceData", current_, "RacesData");
  std::vector<RacesData::Races> races;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = Item("RacesData.RaceData", i);
    RacesData::RaceData entry;
    entry.race = EnumField<RacesData::Races>(list[i], "Race", current_, where);
    // None is a valid name for EnumField, and RequireEachOnce ignores keys it does not want, so it
    // has to be refused here.
    if (entry.race == RacesData::Races::None)
      throw engine::ContentError(current_, Field(where, "Race"), "None has no overlay and takes no entry");
    const std::string field = Field(where, "RaceTemplate");
    const Json& overlay = engine::RequireField(list[i], "RaceTemplate", current_, where);
    RaceTemplate& tpl = entry.raceTemplate;
    const std::string art = engine::RequireString(overlay, "Art", current_, field);
    const auto ref = ArtRef::Parse(art);
    // The reference must carry no colour, because SkinRecoloured below decides whether the drawing
    // is painted in the skin colours.
    if (!ref || ref->set != ColourSet::None)
      throw engine::ContentError(current_, Field(field, "Art"), fmt::format("'{}' must be a plain drawing name", art));
    const Json& recoloured = engine::RequireField(overlay, "SkinRecoloured", current_, field);
    if (!recoloured.is_boolean())
      throw engine::ContentError(current_, Field(field, "SkinRecoloured"), "must be true or false");
    tpl.skinRecoloured = recoloured.get<bool>();
    tpl.art = *ref;
    if (tpl.skinRecoloured) {
      // The colour of art stays empty, since it stands for all skins; the sprites themselves are
      // in bySkin.
      tpl.art.set = ColourSet::Skin;
      // Makes one sprite for each skin, stored at the skin's enumeration value. This goes straight
      // to Resolve, as there is no written colour for Sprite to compare, but CheckDrawing still
      // insists that the file has placeholders.
      for (int s = 0; s < kSkinColourCount; ++s)
        tpl.bySkin[static_cast<std::size_t>(s)] = Resolve(
            {ref->file, ColourSet::Skin, std::string(EnumName(static_cast<FacesData::Race>(s)))}, Field(field, "Art"));
    } else {
      tpl.sprite = Resolve(*ref, Field(field, "Art"));
    }
    races.push_back(entry.race);
    out.raceData.push_back(std::move(entry));
  }
  // kFantasyRaceCount must stop short of None; otherwise this would demand an entry that the loop
  // refuses.
  RequireEachOnce(races, AllValues<RacesData::Races>(kFantasyRaceCount), current_, "RacesData.RaceData",
                  Named<RacesData::Races>());
}

// ---- genes -----------------------------------------------------------------

GenesData CatalogueLoader::ParseGenes(const Json& root) {
  GenesData genes;
  const Json& groups = Array(root, "FaceAssetsIndexes", current_, "");
  std::vector<Person::Faceparts> kinds;
  // Shared by all groups, so a slot is caught whether it repeats within a group or turns up in
  // another.
  std::set<int> used;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string where = Item("FaceAssetsIndexes", i);
    FaceAssetsIndex group;
    group.id = engine::RequireString(groups[i], "ID", current_, where);
    const auto kind = ParseEnum<Person::Faceparts>(group.id);
    if (!kind)
      throw engine::ContentError(current_, Field(where, "ID"), fmt::format("'{}' is not a part kind", group.id));
    const Json& indexes = Array(groups[i], "Indexes", current_, where);
    if (indexes.empty()) throw engine::ContentError(current_, Field(where, "Indexes"), "needs at least one slot");
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      const std::string field = Item(Field(where, "Indexes"), k);
      // Tested before get<int>, which would otherwise convert a fraction or a number too large for
      // int without complaint.
      if (!engine::FitsInt(indexes[k])) throw engine::ContentError(current_, field, "must be a whole number");
      const int slot = indexes[k].get<int>();
      if (slot < 0 || slot >= Person::kSlotCount)
        throw engine::ContentError(current_, field, fmt::format("slot {} is outside 0..11", slot));
      if (!used.insert(slot).second)
        throw engine::ContentError(current_, field, fmt::format("slot {} is in two groups", slot));
      group.indexes.push_back(slot);
    }
    // Only the count is checked; the file itself has to keep the order nose, face, ears.
    if (*kind == Person::Faceparts::Head && group.indexes.size() != 3)
      throw engine::ContentError(current_, Field(where, "Indexes"), "the head takes three slots: nose, face, ears");
    kinds.push_back(*kind);
    genes.faceAssetsIndexes.push_back(std::move(group));
  }
  // Eight is the number of part kinds. This must come before the lookups of "Head" and "Hair"
  // below, which count on those groups being present.
  RequireEachOnce(kinds, AllValues<Person::Faceparts>(8), current_, "FaceAssetsIndexes", Named<Person::Faceparts>());
  const auto& head = genes.GetBodyPartsIndex("Head");
  const auto& hair = genes.GetBodyPartsIndex("Hair");
  if (std::find(head.begin(), head.end(), 3) == head.end() && std::find(hair.begin(), hair.end(), 3) == hair.end())
    throw engine::ContentError(current_, "FaceAssetsIndexes",
                               "slot 3 tells an empty face and must be a head or hair slot");

  for (const char* key : {"MenGenes", "FemaleGenes"}) {
    const Json& list = Array(root, key, current_, "");
    if (list.empty()) throw engine::ContentError(current_, key, "needs a gene set (its first one is used)");
    // Compared as a string_view so that the characters are compared and not the pointers.
    auto& sets = std::string_view(key) == "MenGenes" ? genes.menGenes : genes.femaleGenes;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = Item(key, i);
      const Json& values = Array(list[i], "Genes", current_, where);
      // A gene set needs at least one gene for each slot group: with eight groups seven genes
      // fail, while nine pass and are all kept.
      if (values.size() < genes.faceAssetsIndexes.size())
        throw engine::ContentError(
            current_, Field(where, "Genes"),
            fmt::format("has {} genes for {} slot groups", values.size(), genes.faceAssetsIndexes.size()));
      GeneData set;
      // Makes the list hold just the file's values, whatever a new GeneData starts with.
      set.genes.clear();
      for (std::size_t g = 0; g < values.size(); ++g) {
        // The integer test is needed as well, because 1.0 compares equal to 1 in JSON and would
        // otherwise pass.
        if (!values[g].is_number_integer() || (values[g] != 0 && values[g] != 1))
          throw engine::ContentError(current_, Item(Field(where, "Genes"), g), "must be 0 (father) or 1 (mother)");
        set.genes.push_back(values[g].get<int>());
      }
      sets.push_back(std::move(set));
    }
  }
  return genes;
}

}  // namespace faces
