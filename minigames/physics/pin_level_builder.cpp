/*
 * Turns a pull-the-pin record into a tree of game objects. The readers check the JSON and throw a
 * ContentError naming the field, and the Add functions then create colliders and drawings under a
 * shared play area. BuildPinLevel runs both in order, hands the pins and the two face parents to
 * the manager on the root, and leaves the authored pin orders beside it for the bot. Collision
 * shapes take their sizes from the record and constants, not from sprites.
 */
#include "minigames/physics/pin_level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/content_error.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "game/art/game_art.h"
#include "minigames/common/face_figure.h"
#include "minigames/physics/pin.h"
#include "minigames/physics/pin_face.h"
#include "minigames/physics/pull_the_pin_manager.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "pin level record";
constexpr float kPlayCentreY = -0.9f;  // below the header and the instructions
constexpr float kInstructionsY = 6.6f;
constexpr float kPinThickness = 0.42f;
constexpr float kRingSize = 0.95f;
constexpr float kRingReach = 0.62f;  // how far the ring's touch circle reaches
// The touch band reaches (0.9 - 0.42) / 2 = 0.24 beyond the shaft on either side.
constexpr float kPinTouchThickness = 0.9f;
constexpr float kPinZ = -0.5f;  // nearer the camera: a press on a pin under a face goes to the pin
// Comes to 2 * 0.5 + 0.02 = 1.02, so neighbours in a block start with a small gap instead of
// overlapping, which the solver would push apart.
constexpr float kFaceSpacing = 2 * kPinFaceRadius + 0.02f;
constexpr float kBasketWallThickness = 0.5f;
// Drawing order from back to front. A pin's ring takes kPinOrder + 1, so keep a free number after
// it; the basket stays behind the faces that drop into it.
constexpr int kBoardOrder = 5;
constexpr int kBasketOrder = 10;
constexpr int kWallOrder = 20;
constexpr int kPinOrder = 30;
constexpr int kBubbleOrder = 40;
constexpr int kFigureOrder = 41;  // faces never overlap: one band serves them all
constexpr int kLabelOrder = 150;

// Plain faces wear the party colours; a collectable face is grey until a
// plain face touches it, then gold.
constexpr std::array<unsigned, 4> kPlainColours = {0x33b6ff, 0x5ccf2e, 0x8a63ff, 0xff6fc8};
constexpr unsigned kGreyColour = 0xc3bed3;
constexpr unsigned kConvertedColour = 0xffcc2e;

// Gives null when no art is installed. The callers still add their renderers and colliders, so the
// level has the same shape without pictures.
engine::SpritePtr World(const char* path, glm::vec2 size, const engine::Palette& palette = {}) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World(path, size, palette);
}

glm::vec2 Point(const nlohmann::json& value, std::string_view field) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw engine::ContentError(kWhere, field, "must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// `at` is the centre of the box, and `degrees` turns it counterclockwise about that centre.
struct Box {
  glm::vec2 at{0};
  glm::vec2 size{1};
  float degrees = 0;
};

// The fifth number, the angle, is accepted only when `angled` is set: walls may tilt, while the
// board and goal may not. Width and height must be above zero because AddLook divides by the
// shorter of them.
Box ReadBox(const nlohmann::json& value, std::string_view field, bool angled) {
  const bool sized = value.is_array() && (value.size() == 4 || (angled && value.size() == 5)) &&
                     std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); });
  if (!sized)
    throw engine::ContentError(kWhere, field, angled ? "must be [x, y, width, height(, degrees)]" : "must be [x, y, width, height]");
  Box box{{value[0].get<float>(), value[1].get<float>()}, {value[2].get<float>(), value[3].get<float>()}, 0};
  if (value.size() == 5) box.degrees = value[4].get<float>();
  if (box.size.x <= 0 || box.size.y <= 0) throw engine::ContentError(kWhere, field, "needs a positive width and height");
  return box;
}

// Reads a list of indices into the record's pins, keeping its order. With 3 pins, 0 to 2 are
// accepted and 3 throws. A repeated index is let through, and the bot skips a pin that is already
// pulled.
std::vector<int> ReadOrder(const nlohmann::json& record, std::string_view key, int pins) {
  const nlohmann::json& list = engine::RequireField(record, key, kWhere);
  if (!list.is_array() || list.empty()) throw engine::ContentError(kWhere, key, "must be a non-empty list of pins");
  std::vector<int> order;
  for (const nlohmann::json& i : list) {
    // FitsInt comes first, so get<int> runs only on a value that an int can hold.
    if (!engine::FitsInt(i) || i.get<int>() < 0 || i.get<int>() >= pins)
      throw engine::ContentError(kWhere, key, fmt::format("names a pin outside 0 to {}", pins - 1));
    order.push_back(i.get<int>());
  }
  return order;
}

// A square drawing stretched along the longer side, on a child so the
// collider's own object keeps its scale.
void AddLook(engine::Transform& parent, const char* path, glm::vec2 size, int order) {
  engine::GameObject* look = engine::GameObject::Create("Look", &parent);
  auto* sprite = look->AddComponent<engine::SpriteRenderer>();
  // A 4 x 0.5 wall gets a 0.5 x 0.5 drawing scaled by 8 along x and 1 along y. The shorter side
  // keeps scale 1.
  const float side = std::min(size.x, size.y);
  sprite->sprite = World(path, {side, side});
  look->transform().SetLocalScale({size.x / side, size.y / side, 1});
  sprite->sortingOrder = order;
}

void AddWall(engine::Transform& parent, const Box& box) {
  engine::GameObject* wall = engine::GameObject::Create("Wall", &parent);
  wall->transform().SetLocalPosition({box.at, 0});
  // The turn is set on the wall object itself, so its collider and its drawing child tilt
  // together.
  wall->transform().SetLocalEulerAngles({0, 0, box.degrees});
  wall->AddComponent<engine::BoxCollider2D>()->size = box.size;
  AddLook(wall->transform(), "art/minigames/maze/wall.svg", box.size, kWallOrder);
}

void AddBoard(engine::Transform& play, const Box& box) {
  // Background only: the board has no collider, and the record's walls are what hold the faces in.
  engine::GameObject* board = engine::GameObject::Create("Board", &play);
  board->transform().SetLocalPosition({box.at, 0});
  AddLook(board->transform(), "art/minigames/maze/board.svg", box.size, kBoardOrder);
}

// An invisible wall along a-b, its inner face on the line (the side `inward` points to).
void AddBasketSide(engine::Transform& parent, glm::vec2 a, glm::vec2 b, glm::vec2 inward) {
  engine::GameObject* side = engine::GameObject::Create("BasketSide", &parent);
  // The box is centred on its object, so it is moved half its thickness, 0.25, away from `inward`
  // to bring its inner face onto the line.
  const glm::vec2 mid = (a + b) / 2.f - inward * (kBasketWallThickness / 2);
  side->transform().SetLocalPosition({mid, 0});
  // Turns the box's width to run along a-b, which lets one helper serve both the floor and the
  // slanted sides.
  side->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))});
  side->AddComponent<engine::BoxCollider2D>()->size = {glm::distance(a, b), kBasketWallThickness};
}

// The goal zone: a trigger over the authored rect, and the home basket at
// its bottom whose inner edges are the walls (points are the drawing's own,
// 512 x 256).
void AddGoal(engine::Transform& play, const Box& goal) {
  engine::GameObject* zone = engine::GameObject::Create("Goal", &play);
  zone->transform().SetLocalPosition({goal.at, 0});
  auto* trigger = zone->AddComponent<engine::BoxCollider2D>();
  trigger->size = goal.size;
  // Faces fall through the zone and only set off its trigger; the three basket sides are what stop
  // them.
  trigger->isTrigger = true;
  zone->AddComponent<PullThePinWin>();

  // For a goal 4.52 wide the drawing becomes 5.12 x 2.56, so one drawing unit is 0.01 world units.
  const float width = goal.size.x / (452.f / 512.f);  // the rim's inside spans the goal
  const float height = width / 2;
  // Places the drawing so that its y = 244 lies on the goal's bottom edge. At height 2.56 the
  // centre is 1.16 above that edge.
  const glm::vec2 centre{goal.at.x, goal.at.y - goal.size.y / 2 + (244.f - 128.f) / 256.f * height};
  // Maps a drawing point to the play area. The drawing's y runs downwards, hence 128 - py against
  // px - 256.
  auto at = [&](float px, float py) { return centre + glm::vec2((px - 256.f) / 512.f * width, (128.f - py) / 256.f * height); };
  engine::GameObject* basket = engine::GameObject::Create("Basket", &play);
  basket->transform().SetLocalPosition({centre, 0});
  auto* sprite = basket->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = World("art/minigames/pin/basket.svg", {width, height});
  sprite->sortingOrder = kBasketOrder;
  AddBasketSide(play, at(66, 238), at(446, 238), {0, 1});
  // The side drops 196 drawing units while moving 32 across, and 32 / 196 is about 0.16, so this
  // vector stands square to it. Changing the end points means changing the vector as well.
  AddBasketSide(play, at(34, 40), at(66, 236), glm::normalize(glm::vec2(1, 0.16f)));
  AddBasketSide(play, at(446, 236), at(478, 40), glm::normalize(glm::vec2(-1, 0.16f)));
}

// Builds one pin centred on `at`, with its ring at the left end in its own frame. `index` goes
// into the object's name and into error fields such as "pins[2].length". All the record's values
// are read and checked before the object is created.
Pin* AddPin(engine::Transform& play, const nlohmann::json& record, int index) {
  const std::string where = fmt::format("pins[{}]", index);
  const glm::vec2 at = Point(engine::RequireField(record, "at", kWhere, where), where + ".at");
  const float length = engine::RequireFloat(record, "length", kWhere, where);
  const float pull = engine::RequireFloat(record, "pull", kWhere, where);
  const float degrees = record.contains("angle") ? engine::RequireFloat(record, "angle", kWhere, where) : 0.f;
  if (length < 1 || length > 12) throw engine::ContentError(kWhere, where + ".length", "must be 1 to 12");
  if (pull <= 0) throw engine::ContentError(kWhere, where + ".pull", "must be positive");

  engine::GameObject* object = engine::GameObject::Create(fmt::format("Pin {}", index), &play);
  object->transform().SetLocalPosition({at, kPinZ});
  object->transform().SetLocalEulerAngles({0, 0, degrees});
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  // Gravity and the weight of the faces cannot move a kinematic body, so the pin holds them until
  // Pin::FixedUpdate slides it.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  object->AddComponent<engine::BoxCollider2D>()->size = {length, kPinThickness};
  // A finger needs more than the shaft to land on: the ring and a band along the pin.
  auto* band = object->AddComponent<engine::BoxCollider2D>();
  band->size = {length, kPinTouchThickness};
  // As triggers, the band and the ring's circle catch presses without blocking faces. Only the
  // shaft's box is solid.
  band->isTrigger = true;
  // For length 5 this is x = -2.5 - 0.304 = -2.804. The touch circle, the ring's drawing and
  // Pin::grip share the point, so the bot grabs where the ring is drawn.
  const glm::vec2 ring{-length / 2 - kRingSize * 0.32f, 0};
  auto* grip = object->AddComponent<engine::CircleCollider2D>();
  grip->radius = kRingReach;
  grip->offset = ring;
  grip->isTrigger = true;

  engine::GameObject* shaft = engine::GameObject::Create("Shaft", &object->transform());
  auto* shaftSprite = shaft->AddComponent<engine::SpriteRenderer>();
  shaftSprite->sprite = World("art/minigames/pin/rod.svg", {kPinThickness * 3.2f, kPinThickness});
  // The rod is drawn 1.344 wide, then stretched to the pin's length: for length 5 by about 3.72.
  // Its thickness is untouched.
  shaft->transform().SetLocalScale({length / (kPinThickness * 3.2f), 1, 1});
  shaftSprite->sortingOrder = kPinOrder;
  engine::GameObject* tip = engine::GameObject::Create("Tip", &object->transform());
  // The tip is 0.6 thicknesses wide, so a shift of 0.3 sets its left edge at the shaft's end; the
  // extra 0.01 overlaps the two to hide a seam.
  tip->transform().SetLocalPosition({length / 2 + kPinThickness * 0.3f - 0.01f, 0, 0});
  auto* tipSprite = tip->AddComponent<engine::SpriteRenderer>();
  tipSprite->sprite = World("art/minigames/pin/tip.svg", {kPinThickness * 0.6f, kPinThickness});
  tipSprite->sortingOrder = kPinOrder;
  engine::GameObject* handle = engine::GameObject::Create("Ring", &object->transform());
  handle->transform().SetLocalPosition({ring, 0});
  auto* ringSprite = handle->AddComponent<engine::SpriteRenderer>();
  ringSprite->sprite = World("art/minigames/pin/handle.svg", {kRingSize, kRingSize});
  ringSprite->sortingOrder = kPinOrder + 1;

  auto* pin = object->AddComponent<Pin>();
  pin->DistanceAnimation = pull;
  pin->grip = ring;
  return pin;
}

// Makes the body shared by both kinds of face; the caller adds the component that gives it its
// role. BuildPinLevel finds the drawing child by the name "Look", so the two must agree.
engine::GameObject* AddFaceBody(engine::Transform& parent, std::string name, glm::vec2 at, unsigned colour,
                                const faces::Person& person) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name), &parent);
  object->transform().SetLocalPosition({at, 0});
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  // Without this the faces would roll and their drawings turn upside down.
  body->SetFreezeRotation(true);
  auto* circle = object->AddComponent<engine::CircleCollider2D>();
  circle->radius = kPinFaceRadius;
  circle->bounciness = 0.05f;
  circle->friction = 0.2f;
  engine::GameObject* look = engine::GameObject::Create("Look", &object->transform());
  auto* bubble = look->AddComponent<engine::SpriteRenderer>();
  // The bubble is as wide as the collider, so faces that touch in physics also touch on screen.
  bubble->sprite = World("art/minigames/pop/bubble.svg", {2 * kPinFaceRadius, 2 * kPinFaceRadius},
                         engine::Palette::FromMain(engine::Color::Hex(colour)));
  bubble->sortingOrder = kBubbleOrder;
  BuildFaceFigure(look->transform(), 2 * kPinFaceRadius * 0.95f, kFigureOrder, person);
  return object;
}

// A block of faces: columns side by side, rows upwards, centred on `at`
// along x and resting from `at` up.
std::vector<glm::vec2> Block(const nlohmann::json& record, std::string_view field) {
  const glm::vec2 at = Point(engine::RequireField(record, "at", kWhere, field), std::string(field) + ".at");
  const int columns = engine::RequireInt(record, "columns", kWhere, field);
  const int rows = engine::RequireInt(record, "rows", kWhere, field);
  if (columns < 1 || columns > 9 || rows < 1 || rows > 6)
    throw engine::ContentError(kWhere, field, "needs 1 to 9 columns and 1 to 6 rows");
  std::vector<glm::vec2> places;
  // Row 0 has its centres at `at`. Three columns give x offsets of -1.02, 0 and 1.02, two give
  // -0.51 and 0.51. Faces are listed left to right, bottom row first, which also decides their
  // names and plain colours.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      places.push_back(at + glm::vec2(kFaceSpacing * (static_cast<float>(c) - static_cast<float>(columns - 1) / 2),
                                      kFaceSpacing * static_cast<float>(r)));
  return places;
}

// Joins all blocks under `key` into one list of places. An empty list is fine here, since a level
// may have just one kind of face; BuildPinLevel checks that the two kinds together are not empty.
std::vector<glm::vec2> Blocks(const nlohmann::json& record, std::string_view key) {
  const nlohmann::json& list = engine::RequireField(record, key, kWhere);
  if (!list.is_array()) throw engine::ContentError(kWhere, key, "must be a list of blocks");
  std::vector<glm::vec2> places;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::vector<glm::vec2> block = Block(list[i], fmt::format("{}[{}]", key, i));
    places.insert(places.end(), block.begin(), block.end());
  }
  return places;
}

void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  // Hangs from the root, not the play area, so kPlayCentreY does not shift it.
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kPinInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.78f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

}  // namespace

// Reads the board, goal, face blocks and pin orders before creating anything, so an error in those
// leaves no objects behind.
engine::GameObject* BuildPinLevel(const nlohmann::json& record, engine::Transform* parent) {
  const Box board = ReadBox(engine::RequireField(record, "board", kWhere), "board", false);
  const Box goal = ReadBox(engine::RequireField(record, "goal", kWhere), "goal", false);
  const nlohmann::json& walls = engine::RequireField(record, "walls", kWhere);
  const nlohmann::json& pins = engine::RequireField(record, "pins", kWhere);
  if (!walls.is_array()) throw engine::ContentError(kWhere, "walls", "must be a list");
  if (!pins.is_array() || pins.empty()) throw engine::ContentError(kWhere, "pins", "must be a non-empty list");
  const std::vector<glm::vec2> plain = Blocks(record, "faces");
  const std::vector<glm::vec2> collectable = Blocks(record, "collectables");
  if (plain.empty() && collectable.empty()) throw engine::ContentError(kWhere, "faces", "needs at least one face");
  const int pinCount = static_cast<int>(pins.size());
  std::vector<int> solution = ReadOrder(record, "solution", pinCount);
  std::vector<int> blunder = ReadOrder(record, "blunder", pinCount);

  engine::GameObject* root = engine::GameObject::Create("PinLevel", parent);
  AddInstructions(root->transform());
  engine::GameObject* play = engine::GameObject::Create("Play", &root->transform());
  play->transform().SetLocalPosition({0, kPlayCentreY, 0});
  AddBoard(play->transform(), board);
  engine::GameObject* wallRoot = engine::GameObject::Create("Walls", &play->transform());
  for (std::size_t i = 0; i < walls.size(); ++i)
    AddWall(wallRoot->transform(), ReadBox(walls[i], fmt::format("walls[{}]", i), true));
  AddGoal(play->transform(), goal);

  auto* manager = root->AddComponent<PullThePinManager>();
  // Pins are added in the record's order, because the solution and blunder lists use the same
  // indices to look them up in the manager.
  for (int i = 0; i < pinCount; ++i)
    manager->Pins.push_back(AddPin(play->transform(), pins[static_cast<std::size_t>(i)], i));
  engine::GameObject* normal = engine::GameObject::Create("NormalFaces", &play->transform());
  engine::GameObject* collectables = engine::GameObject::Create("CollectableFaces", &play->transform());
  manager->NormalFacesParent = &normal->transform();
  manager->CollectableFacesParent = &collectables->transform();
  for (std::size_t i = 0; i < plain.size(); ++i) {
    engine::GameObject* face = AddFaceBody(normal->transform(), fmt::format("Face {}", i), plain[i],
                                           kPlainColours[i % kPlainColours.size()], DrawPerson());
    face->AddComponent<PinFace>();
  }
  // One gold bubble sprite is made and shared by all the collectable faces.
  const engine::SpritePtr converted = World("art/minigames/pop/bubble.svg", {2 * kPinFaceRadius, 2 * kPinFaceRadius},
                                            engine::Palette::FromMain(engine::Color::Hex(kConvertedColour)));
  for (std::size_t i = 0; i < collectable.size(); ++i) {
    engine::GameObject* object =
        AddFaceBody(collectables->transform(), fmt::format("Collectable {}", i), collectable[i], kGreyColour, DrawPerson());
    auto* face = object->AddComponent<CollectablePinFace>();
    face->Face = converted;
    face->look = object->transform().Find("Look");
    face->figure = face->look->gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
    // The bubble itself changes to gold; only the figure is washed out.
    std::erase(face->figure, face->look->gameObject().GetComponent<engine::SpriteRenderer>());
    // Must follow the erase, or the bubble would be tinted along with the figure.
    face->Grey();
  }
  auto* plan = root->AddComponent<PinPlan>();
  plan->solution = std::move(solution);
  plan->blunder = std::move(blunder);
  return root;
}

}  // namespace minigames
