/*
 * Turns a level record into a tree of game objects in two stages. ReadSortLayout checks the record
 * and throws engine::ContentError on the first problem, before BuildSortLevel has created any
 * object. BuildSortLevel then makes the prompt, the trays with their holders and the hidden ticks,
 * and last a SortManager on the root. No face is made here: the manager is handed the looks, a
 * function that makes a face and a callback for the win, and calls them later. The position in the
 * kinds list is the picture index that ties these together.
 */
#include "minigames/sorting/sort_level_builder.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "faces/holders/face_holder.h"
#include "faces/holders/sort_face.h"
#include "minigames/sorting/sort_group.h"
#include "minigames/sorting/sort_manager.h"
#include "minigames/sorting/sorting_art.h"
#include "minigames/sorting/sorting_look.h"

namespace minigames {
namespace {

namespace look = sorting_look;

const std::filesystem::path kRecord = "sort level record";
constexpr float kCell = 2.08f;
constexpr float kCardSize = 1.8f;
constexpr float kFaceSize = 1.66f;
// Added once to the whole width and height, so each side gets 0.25: a 1x4 tray measures 2.58 by
// 8.82.
constexpr float kTrayPadding = 0.5f;
// A face's box is most of its card, to be easy to pick up; a holder's is
// small, so a face is over one holder at a time and lands where it sits.
constexpr float kHolderHit = 0.9f;
constexpr float kFaceHit = 1.3f;
constexpr int kFaceGroupOrder = 50;
constexpr float kTickSize = 1.3f;
// Used for any block whose record gives no colour, a group as well as a spare.
const engine::Color kSpareTray = engine::Color::Hex(0xd9d2ee);

engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// A missing colour is allowed, a malformed one is not. The text must be '#' and six hex digits:
// "#fff" fails on its length, and "#12345g" fails because from_chars stops at the 'g', short of
// the end. "#ffd93b" yields 0xffd93b.
engine::Color ReadColour(const nlohmann::json& block, const std::filesystem::path& file, const std::string& where) {
  if (!block.contains("colour")) return kSpareTray;
  const std::string text = engine::RequireString(block, "colour", file, where);
  unsigned rgb = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, rgb, 16);
  if (text.size() != 7 || text[0] != '#' || error != std::errc() || end != last)
    throw engine::ContentError(file, where + ".colour", "must be a colour like #ffd93b");
  return engine::Color::Hex(rgb);
}

// Types and sizes are checked before any value is converted, so a bad record ends in a
// ContentError that names the field, such as "groups[1].cells", and not in an exception from the
// JSON library.
SortBlock ReadBlock(const nlohmann::json& block, const std::filesystem::path& file, const std::string& where) {
  SortBlock b;
  const nlohmann::json& at = engine::RequireField(block, "at", file, where);
  const nlohmann::json& cells = engine::RequireField(block, "cells", file, where);
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
    throw engine::ContentError(file, where + ".at", "must be [x, y]");
  if (!cells.is_array() || cells.size() != 2 || !engine::FitsInt(cells[0]) || !engine::FitsInt(cells[1]))
    throw engine::ContentError(file, where + ".cells", "must be [columns, rows]");
  b.at = {at[0].get<float>(), at[1].get<float>()};
  b.cells = {cells[0].get<int>(), cells[1].get<int>()};
  // All three shapes have four cells, the same number as SortManager::kFacesPerKind, so one kind
  // fills one group exactly. A further shape would also need its own tray drawing, since
  // sorting_art::Tray picks the file by columns and rows.
  const bool drawn = b.cells == glm::ivec2(1, 4) || b.cells == glm::ivec2(4, 1) || b.cells == glm::ivec2(2, 2);
  if (!drawn) throw engine::ContentError(file, where + ".cells", "must be [1, 4], [4, 1] or [2, 2]");
  b.colour = ReadColour(block, file, where);
  return b;
}

// The index goes into each block's error path, so a fault in the second group is reported under
// "groups[1]".
std::vector<SortBlock> ReadBlocks(const nlohmann::json& record, const std::filesystem::path& file, const char* key,
                                  std::size_t least) {
  const nlohmann::json& list = engine::RequireField(record, key, file);
  if (!list.is_array() || list.size() < least)
    throw engine::ContentError(file, key, fmt::format("must list at least {}", least));
  std::vector<SortBlock> blocks;
  for (std::size_t i = 0; i < list.size(); ++i)
    blocks.push_back(ReadBlock(list[i], file, fmt::format("{}[{}]", key, i)));
  return blocks;
}

// Centres the grid of cells on the block's position, with row 0 at the largest y. In a 1x4 block
// row 0 lies (3 / 2 - 0) * 2.08 = 3.12 above the centre and row 3 the same distance below, while
// the single column adds nothing. The casts to float matter: in whole numbers 3 / 2 would be 1 and
// the grid would sit off centre.
glm::vec2 CellAt(const SortBlock& block, int column, int row) {
  return block.at + glm::vec2((static_cast<float>(column) - (static_cast<float>(block.cells.x) - 1) / 2) * kCell,
                              ((static_cast<float>(block.cells.y) - 1) / 2 - static_cast<float>(row)) * kCell);
}

// A tick that pops onto a tray's top-right corner once the level is sorted.
engine::GameObject* AddTick(engine::Transform& tray, const SortBlock& block, const engine::SpritePtr& tick) {
  engine::GameObject* badge = engine::GameObject::Create("Sorted", &tray);
  // Leaves out the tray's padding, so the tick is centred 0.25 inside the tray's edges: at (2.08,
  // 2.08) for a 2x2 block, whose tray reaches 2.33.
  const glm::vec2 corner = glm::vec2(block.cells) * kCell / 2.f;
  badge->transform().SetLocalPosition({corner.x, corner.y, -1});
  AddSprite(*badge, tick, look::kTickOrder);
  // Hidden until the manager's onSorted callback passes it to PopIn.
  badge->SetActive(false);
  return badge;
}

// Sets the small starting scale before the tween begins; the OutBack ease then overshoots full
// size a little and settles back to 1.
void PopIn(engine::GameObject& badge) {
  badge.SetActive(true);
  badge.transform().SetLocalScale(glm::vec3(0.2f, 0.2f, 1));
  engine::Tweens::Scale(badge.transform(), glm::vec3(1), 0.3f)->SetEase(engine::Ease::OutBack);
}

engine::GameObject* AddTray(engine::Transform& parent, const char* name, const SortBlock& block) {
  engine::GameObject* tray = engine::GameObject::Create(name, &parent);
  const glm::vec2 size = glm::vec2(block.cells) * kCell + glm::vec2(kTrayPadding);
  AddSprite(*tray, sorting_art::Tray(block.cells, size, block.colour), look::kTrayOrder);
  // The tray lies at z 0.2, apart from its holders, which are put at z 0.
  tray->transform().SetLocalPosition({block.at, 0.2f});
  return tray;
}

void AddHolders(engine::Transform& parent, const SortBlock& block, const engine::SpritePtr& slot) {
  for (int row = 0; row < block.cells.y; ++row)
    for (int column = 0; column < block.cells.x; ++column) {
      engine::GameObject* holder = engine::GameObject::Create("Holder", &parent);
      holder->SetTag("Holder");
      // CellAt already includes the block's position, so this sets a world position; as a local
      // one under the tray it would count that position twice. It matches the tray only while the
      // level's root stands at the origin during the build.
      holder->transform().SetPosition({CellAt(block, column, row), 0});
      AddSprite(*holder, slot, look::kSlotOrder);
      auto* box = holder->AddComponent<engine::BoxCollider>();
      box->size = {kHolderHit, kHolderHit, 1};
      box->isTrigger = true;
      holder->AddComponent<FaceHolder>();
    }
}

// Builds the card and the face's parts as children of one object, which carries the sorting group,
// the trigger box and the SortFace. The face does not know its kind yet: SortManager::SpawnFaces
// adds the SortPicture.
SortFace* MakeSortFace(const engine::SpritePtr& card, const FaceLook& picture, engine::Transform& parent) {
  engine::GameObject* object = engine::GameObject::Create("Sort face", &parent);
  object->AddComponent<engine::SortingGroup>()->sortingOrder = kFaceGroupOrder;
  engine::GameObject* cardObject = engine::GameObject::Create("Card", &object->transform());
  AddSprite(*cardObject, card, look::kCardOrder);
  BuildLookFigure(object->transform(), kFaceSize, look::kPartsOrder, picture);
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = {kFaceHit, kFaceHit, 1};
  box->isTrigger = true;
  return object->AddComponent<SortFace>();
}

}  // namespace

// The kinds may number more than three; the manager then picks three of them at random for each
// deal.
SortLayout ReadSortLayout(const nlohmann::json& record, const std::filesystem::path& file) {
  SortLayout layout;
  layout.title = record.contains("title") ? engine::RequireString(record, "title", file) : "SORT THE FACES!";
  const nlohmann::json& base = engine::RequireField(record, "base", file);
  const nlohmann::json& kinds = engine::RequireField(record, "kinds", file);
  if (!base.is_object()) throw engine::ContentError(file, "base", "must be an object of face traits");
  if (!kinds.is_array() || static_cast<int>(kinds.size()) < SortManager::kKindsDealt)
    throw engine::ContentError(file, "kinds", fmt::format("must list at least {}", SortManager::kKindsDealt));
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string where = fmt::format("kinds[{}]", i);
    if (!kinds[i].is_object()) throw engine::ContentError(file, where, "must be an object of face traits");
    nlohmann::json traits = base;
    // Overwrites the copied base key by key, so traits the kind leaves out keep the base's value.
    // The merge is shallow: a nested object in the kind replaces the base's whole object.
    traits.update(kinds[i]);
    layout.kinds.push_back(ReadFaceTraits(traits, file, where));
    // Groups are judged by picture index, not by looks. Two equal kinds would have different
    // indices, and a group mixing them would look sorted to the player yet never count as full.
    for (std::size_t j = 0; j < i; ++j)
      if (layout.kinds[j] == layout.kinds[i])
        throw engine::ContentError(file, where, fmt::format("looks the same as kinds[{}]", j));
  }
  // Three groups hold exactly the twelve faces dealt, which would leave no holder free to move a
  // face into; the required spare block adds four.
  layout.groups = ReadBlocks(record, file, "groups", SortManager::kGroupsToWin);
  layout.spares = ReadBlocks(record, file, "spares", 1);
  return layout;
}

// Reads the record under the fixed name kRecord, as no file path is passed in; errors thrown here
// carry that name.
engine::GameObject* BuildSortLevel(const nlohmann::json& record, engine::Transform* parent) {
  const SortLayout layout = ReadSortLayout(record, kRecord);
  engine::GameObject* root = engine::GameObject::Create("SortLevel", parent);
  engine::GameObject* prompt = engine::GameObject::Create("Instructions", &root->transform());
  prompt->SetTag("INSTRUCTIONS");
  prompt->transform().SetLocalPosition({0, look::kPromptY, 0});
  auto* label = prompt->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  label->text = layout.title;

  const engine::SpritePtr slot = sorting_art::Slot(kCardSize);
  const engine::SpritePtr tick = sorting_art::Tick(kTickSize);
  // Collects only the groups' trays and ticks for the win callback, so spare trays stay still when
  // the level is sorted.
  std::vector<engine::GameObject*> trays, ticks;
  for (std::size_t i = 0; i < layout.groups.size(); ++i) {
    engine::GameObject* tray = AddTray(root->transform(), "Group", layout.groups[i]);
    tray->AddComponent<SortGroup>();
    AddHolders(tray->transform(), layout.groups[i], slot);
    trays.push_back(tray);
    ticks.push_back(AddTick(tray->transform(), layout.groups[i], tick));
  }
  for (const SortBlock& spare : layout.spares)
    AddHolders(AddTray(root->transform(), "Spares", spare)->transform(), spare, slot);

  auto* manager = root->AddComponent<SortManager>();
  // Keeps the order of layout.kinds, so an index into sprites names the same kind as the record's
  // list.
  for (std::size_t i = 0; i < layout.kinds.size(); ++i)
    manager->sprites.push_back(LookFor(layout.kinds[i], kRecord, fmt::format("kinds[{}]", i)));
  // The card sprite is created once and held by the lambda, so all faces share it and it outlives
  // this function.
  manager->faceTemplate = [card = sorting_art::Card(kCardSize, look::CardCream())](const FaceLook& picture,
                                                                                   engine::Transform& into) {
    return MakeSortFace(card, picture, into);
  };
  // Copies the two vectors, since the locals are gone by the time the level is won. The pointers
  // in them are to objects below the root that also carries the manager.
  manager->onSorted = [trays, ticks] {
    for (engine::GameObject* tray : trays)
      engine::Tweens::PunchScale(tray->transform(), glm::vec3(0.08f, 0.08f, 0), 0.4f, 6);
    for (engine::GameObject* badge : ticks) PopIn(*badge);
  };
  return root;
}

}  // namespace minigames
