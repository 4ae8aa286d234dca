/*
 * Turns a JSON level record into checked plain data, then into a tree of game objects.
 * ReadSuitcaseRecord runs before BuildSuitcaseLevel creates anything, so a record it refuses
 * leaves no half-built level behind. Names and child order matter to other code: the bot finds
 * "Suitcase" by name under the root, the manager takes the direct children of "Items", and the win
 * bounce scales the first child of the suitcase and of each item. Items and slots are added in one
 * loop, so an index means the same item in both.
 */
#include "minigames/packing/suitcase_level_builder.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/content/content_error.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "minigames/common/content_dir.h"
#include "minigames/packing/suitcase_art.h"
#include "minigames/packing/suitcase_collider.h"
#include "minigames/packing/suitcase_item.h"
#include "minigames/packing/suitcase_manager.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "suitcase level record";
constexpr float kSuitcaseY = 2.0f;  // the lining's centre, below the instructions
constexpr glm::vec3 kRugAt{0, -5.4f, 0};
constexpr glm::vec2 kRugSize{10.9f, 7.6f};
constexpr float kInstructionsY = 6.4f;
constexpr float kCornerCut = 0.3f;  // the lining's rounded corners
constexpr int kRugOrder = 1;
constexpr int kSuitcaseOrder = 2;
constexpr int kFirstItemOrder = 3;  // items rest below SuitcaseItem::kDraggedOrder
constexpr int kLabelOrder = 150;
// Item i rests at order 3 + i, so seven items use 3 to 9 and the dragged one at 10 is drawn above
// them. Allowing an eighth would make the sum 11 and stop the build.
static_assert(kFirstItemOrder + kMostSuitcaseItems <= SuitcaseItem::kDraggedOrder);

glm::vec2 Point(const nlohmann::json& value, const std::string& field) {
  if (!value.is_array() || value.size() != 2 || !engine::FitsFloat(value[0]) || !engine::FitsFloat(value[1]))
    throw engine::ContentError(kWhere, field, "must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// `end` stays null unless the text has seven characters and starts with '#', so the one test below
// catches both a wrong shape and a bad digit: "#12345g" leaves `end` on the 'g' and is refused.
engine::Color Colour(const nlohmann::json& value, const std::string& field) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  char* end = nullptr;
  const unsigned long rgb = text.size() == 7 && text[0] == '#' ? std::strtoul(text.c_str() + 1, &end, 16) : 0;
  if (!end || *end != '\0') throw engine::ContentError(kWhere, field, "must be a colour \"#rrggbb\"");
  return engine::Color::Hex(static_cast<unsigned>(rgb));
}

// Joins two sources: the drawing and size come from the catalogue entry that `item` names, the
// colour and positions from the level's own entry. `where` is a path such as "items[2]", so an
// error can name "items[2].slot".
SuitcaseItemRecord ReadItem(const nlohmann::json& entry, const nlohmann::json& catalogue, const std::string& where) {
  SuitcaseItemRecord item;
  item.item = engine::RequireString(entry, "item", kWhere, where);
  const auto known = catalogue.find(item.item);
  if (known == catalogue.end())
    throw engine::ContentError(kWhere, where + ".item",
                               fmt::format("'{}' is not in {}", item.item, kSuitcaseItemsFile));
  item.art = engine::RequireString(*known, "art", kSuitcaseItemsFile, item.item);
  item.size = Point(engine::RequireField(*known, "size", kSuitcaseItemsFile, item.item), item.item + ".size");
  // The slot check below and the item's box collider both use this size as a real extent; a
  // negative one would make the item seem to reach less far than its slot.
  if (item.size.x <= 0 || item.size.y <= 0)
    throw engine::ContentError(kSuitcaseItemsFile, item.item + ".size", "needs a positive width and height");
  if (entry.contains("colour")) item.colour = Colour(entry["colour"], where + ".colour");
  item.at = Point(engine::RequireField(entry, "at", kWhere, where), where + ".at");
  item.slot = Point(engine::RequireField(entry, "slot", kWhere, where), where + ".slot");
  // The slot is the item's centre, so its farthest edge on an axis lies at |slot| + half the size:
  // an item 2 wide at x = -3 reaches 4 from the lining's middle. Reaching exactly half the lining
  // still passes.
  const glm::vec2 reach = glm::abs(item.slot) + item.size / 2.f;
  if (reach.x > suitcase_art::kInside.x / 2 || reach.y > suitcase_art::kInside.y / 2)
    throw engine::ContentError(kWhere, where + ".slot", "puts the item partly outside the suitcase");
  return item;
}

// Must be called before the parent gets any other child, since Bounce finds the drawing with
// GetChild(0).
void AddLook(engine::Transform& parent, const engine::SpritePtr& sprite, int order) {
  engine::GameObject* look = engine::GameObject::Create("Look", &parent);
  auto* renderer = look->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = order;
}

engine::GameObject* AddSuitcase(engine::Transform& root, engine::Color colour) {
  engine::GameObject* suitcase = engine::GameObject::Create("Suitcase", &root);
  suitcase->transform().SetLocalPosition({0, kSuitcaseY, 0});
  AddLook(suitcase->transform(), suitcase_art::Suitcase(colour), kSuitcaseOrder);
  // The lining's outline, corners cut: the trigger the items are measured by.
  engine::GameObject* inside = engine::GameObject::Create("Inside", &suitcase->transform());
  const glm::vec2 h = suitcase_art::kInside / 2.f;
  const float c = kCornerCut;
  auto* polygon = inside->AddComponent<engine::PolygonCollider2D>();
  // The points run counter-clockwise from the left end of the bottom edge. Each corner is replaced
  // by two points, each kCornerCut (0.3) away from it along one side.
  polygon->points = {{-h.x + c, -h.y}, {h.x - c, -h.y}, {h.x, -h.y + c}, {h.x, h.y - c},
                     {h.x - c, h.y},   {-h.x + c, h.y}, {-h.x, h.y - c}, {-h.x, -h.y + c}};
  polygon->isTrigger = true;
  inside->AddComponent<SuitcaseCollider>();
  return suitcase;
}

void AddItem(engine::Transform& items, const SuitcaseItemRecord& record, int index) {
  engine::GameObject* object = engine::GameObject::Create(fmt::format("Item {} {}", index, record.item), &items);
  object->transform().SetLocalPosition({record.at, 0});
  // The drawing is on a child, so the win's bounce scales it and not the
  // collider (a rescaled shape is rebuilt, which reads as leaving the suitcase).
  AddLook(object->transform(), suitcase_art::Item(record.art, record.size, record.colour), kFirstItemOrder + index);
  // A trigger on a dynamic body without gravity: the suitcase's trigger is
  // static, and Box2D only reports pairs with a dynamic body in them.
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  // Keeps the box upright, so the half-size sums that checked the slot still hold for the item
  // wherever it is dragged.
  body->SetFreezeRotation(true);
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->size = record.size;
  box->isTrigger = true;
  object->AddComponent<SuitcaseItem>();
}

void AddRug(engine::Transform& root) {
  engine::GameObject* rug = engine::GameObject::Create("Rug", &root);
  rug->transform().SetLocalPosition(kRugAt);
  auto* renderer = rug->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = suitcase_art::Rug(kRugSize);
  renderer->sortingOrder = kRugOrder;
}

void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kSuitcaseInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

// The packed suitcase and everything in it give one happy bounce.
void Bounce(engine::Transform& suitcase, engine::Transform& items) {
  engine::Tweens::PunchScale(*suitcase.GetChild(0), {0.08f, 0.08f, 0}, 0.5f, 6);
  for (int i = 0; i < items.childCount(); ++i)
    engine::Tweens::PunchScale(*items.GetChild(i)->GetChild(0), {0.12f, 0.12f, 0}, 0.5f, 6);
}

}  // namespace

SuitcaseRecord ReadSuitcaseRecord(const nlohmann::json& record, const nlohmann::json& catalogue) {
  SuitcaseRecord suitcase;
  suitcase.colour = Colour(engine::RequireField(record, "colour", kWhere), "colour");
  const nlohmann::json& items = engine::RequireField(record, "items", kWhere);
  // The win is only checked when an item is released, so a level without items could never be won.
  // The upper limit is the one the sorting orders are built for.
  if (!items.is_array() || items.empty() || items.size() > kMostSuitcaseItems)
    throw engine::ContentError(kWhere, "items", fmt::format("must list 1 to {} items", kMostSuitcaseItems));
  for (std::size_t i = 0; i < items.size(); ++i)
    suitcase.items.push_back(ReadItem(items[i], catalogue, fmt::format("items[{}]", i)));
  return suitcase;
}

engine::GameObject* BuildSuitcaseLevel(const nlohmann::json& record, engine::Transform* parent) {
  const SuitcaseRecord suitcase = ReadSuitcaseRecord(record, engine::LoadJsonFile(ContentDir() / kSuitcaseItemsFile));
  engine::GameObject* root = engine::GameObject::Create("SuitcaseLevel", parent);
  AddInstructions(root->transform());
  AddRug(root->transform());
  engine::GameObject* box = AddSuitcase(root->transform(), suitcase.colour);
  engine::GameObject* items = engine::GameObject::Create("Items", &root->transform());
  auto* slots = root->AddComponent<SuitcaseSlots>();
  for (std::size_t i = 0; i < suitcase.items.size(); ++i) {
    AddItem(items->transform(), suitcase.items[i], static_cast<int>(i));
    slots->slots.push_back(suitcase.items[i].slot);
  }
  auto* manager = root->AddComponent<SuitcaseManager>();
  // SuitcaseManager::Start gives up without taking any item when this is null, so it has to be set
  // before Start runs.
  manager->ObjectsTransform = &items->transform();
  engine::Transform* suitcaseAt = &box->transform();
  engine::Transform* itemsAt = &items->transform();
  // The callback keeps raw pointers to two transforms under the manager's own root. Neither may be
  // destroyed separately while the level can still be won.
  manager->FinishAnimation = [suitcaseAt, itemsAt] { Bounce(*suitcaseAt, *itemsAt); };
  return root;
}

}  // namespace minigames
