/*
 * Builds the car level from its record: a tray, a frame and inner walls, a goal, the draggable car
 * and the instructions. Walls and goal carry marker components, which CarDrawPath looks for when
 * the car's trigger meets them. The manager on the root receives the car and a function that makes
 * lines, and CarRoute beside it keeps the route's points. Everything placed by record coordinates
 * hangs under one shifted Play object.
 */
#include "minigames/paths/car_level_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content_error.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "minigames/common/face_figure.h"
#include "minigames/paths/car_art.h"
#include "minigames/paths/car_draw_path.h"
#include "minigames/paths/draw_path_manager.h"
#include "minigames/paths/level_markers.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "car level record";
constexpr float kAreaCentreY = -0.9f;  // below the header and the instructions
constexpr float kBlock = 0.7f;         // walls are built of blocks about this size
constexpr float kFrameThickness = 0.7f;
constexpr float kTrayMargin = 0.25f;
constexpr float kInstructionsY = 6.4f;
// Smaller than the 2.0 x 1.5 car drawing, so the edges of the picture can overlap a wall before
// the car touches it.
constexpr glm::vec2 kCarCollider{1.5f, 0.8f};
constexpr float kSmallCarScale = 0.9f;
constexpr glm::vec3 kDriverOffset{0, 0.3f, 0};
constexpr float kDriverSize = 0.62f;
constexpr float kLineWidth = 0.32f;
// Drawing orders from back to front. Wall blocks add an offset for their height to kWallOrder, so
// they use a range of orders above it; the gap up to kCarOrder leaves room for that.
constexpr int kTrayOrder = 5;
constexpr int kGoalOrder = 8;
constexpr int kLineOrder = 9;
constexpr int kWallOrder = 20;
constexpr int kCarOrder = 60;
constexpr int kDriverOrder = 62;
constexpr int kLabelOrder = 150;

// Values after the first two are ignored, whereas Rect insists on exactly four.
glm::vec2 Point(const nlohmann::json& value, std::string_view field) {
  if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number())
    throw engine::ContentError(kWhere, field, "must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// x and y are the centre of the rectangle, not a corner: walls and goals use them as the position
// of a centred box. The size comes back in z and w.
glm::vec4 Rect(const nlohmann::json& value, std::string_view field) {
  if (!value.is_array() || value.size() != 4 ||
      !std::all_of(value.begin(), value.end(), [](auto& v) { return v.is_number(); }))
    throw engine::ContentError(kWhere, field, "must be [x, y, width, height]");
  const glm::vec4 r{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
  if (r.z <= 0 || r.w <= 0) throw engine::ContentError(kWhere, field, "needs a positive width and height");
  return r;
}

// A wall: one solid box, drawn as a row (or column) of blocks; lower blocks
// are drawn over the lips of the ones above.
void AddWall(engine::Transform& parent, glm::vec4 rect) {
  engine::GameObject* wall = engine::GameObject::Create("Wall", &parent);
  wall->transform().SetLocalPosition({rect.x, rect.y, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = {rect.z, rect.w};
  wall->AddComponent<LevelWalls>();
  // Rounds to a whole number of blocks, then stretches them to fill the wall exactly. A wall 2.0 x
  // 0.7 gives 2.86, so three blocks across and one high, each about 0.67 x 0.7. The minimum of one
  // keeps a wall thinner than half a block visible and avoids dividing by zero.
  const int across = std::max(1, static_cast<int>(std::lround(rect.z / kBlock)));
  const int high = std::max(1, static_cast<int>(std::lround(rect.w / kBlock)));
  const glm::vec2 block{rect.z / static_cast<float>(across), rect.w / static_cast<float>(high)};
  const engine::SpritePtr sprite = car_art::Block(block);
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < high; ++j) {
      engine::GameObject* piece = engine::GameObject::Create("Block", &wall->transform());
      // Block centres are measured from the wall's lower-left corner: for the 2.0 wide wall x is
      // about -0.67, 0 and 0.67.
      piece->transform().SetLocalPosition({-rect.z / 2 + block.x * (static_cast<float>(i) + 0.5f),
                                           -rect.w / 2 + block.y * (static_cast<float>(j) + 0.5f), 0});
      auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
      // All blocks of a wall share one sprite. The order comes from the block's bottom edge: at y
      // = 3 it is 20 + 17 = 37, at y = -3 it is 20 + 23 = 43. It stays below the car's 60 while
      // that edge is above -19.5.
      renderer->sprite = sprite;
      // Lower on screen draws later.
      renderer->sortingOrder = kWallOrder + static_cast<int>(std::lround(20 - (rect.y - rect.w / 2 + block.y * j)));
    }
}

// The frame lies inside the area, so it takes a strip of kFrameThickness from each side of the
// playing space. The side walls are shortened by both thicknesses to fit between top and bottom
// without overlapping: an area 12 high gets sides 10.6 high.
void AddFrame(engine::Transform& walls, glm::vec2 area) {
  const float t = kFrameThickness;
  AddWall(walls, {0, area.y / 2 - t / 2, area.x, t});
  AddWall(walls, {0, -area.y / 2 + t / 2, area.x, t});
  AddWall(walls, {-area.x / 2 + t / 2, 0, t, area.y - 2 * t});
  AddWall(walls, {area.x / 2 - t / 2, 0, t, area.y - 2 * t});
}

void AddTray(engine::Transform& root, glm::vec2 area) {
  engine::GameObject* tray = engine::GameObject::Create("Tray", &root);
  auto* sprite = tray->AddComponent<engine::SpriteRenderer>();
  // The margin is added on both sides: a 10 x 12 area gives a 10.5 x 12.5 tray, drawn 10.5 square
  // and stretched by about 1.19 in height.
  const glm::vec2 size = area + glm::vec2(2 * kTrayMargin);
  // The tray's drawing is square and the library keeps a drawing's shape:
  // draw it as wide as the area and stretch it to its height.
  sprite->sprite = car_art::Tray({size.x, size.x});
  tray->transform().SetLocalScale({1, size.y / size.x, 1});
  sprite->sortingOrder = kTrayOrder;
}

void AddGoal(engine::Transform& root, glm::vec4 rect) {
  engine::GameObject* goal = engine::GameObject::Create("Goal", &root);
  goal->transform().SetLocalPosition({rect.x, rect.y, 0});
  auto* box = goal->AddComponent<engine::BoxCollider2D>();
  box->size = {rect.z, rect.w};
  box->isTrigger = true;
  goal->AddComponent<WinPlace>();
  // The pulse is on a child: scaling the collider's own object would rebuild
  // its shape every step, and the car would enter the goal again and again.
  engine::GameObject* pad = engine::GameObject::Create("Pad", &goal->transform());
  auto* sprite = pad->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = car_art::Finish({rect.z, rect.w});
  sprite->sortingOrder = kGoalOrder;
  // Grows by 5% and shrinks back without end, 0.6 seconds each way. The trigger box on the parent
  // keeps its size throughout.
  engine::Tweens::Scale(pad->transform(), {1.05f, 1.05f, 1}, 0.6f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

CarDrawPath* AddCar(engine::Transform& root, glm::vec2 at) {
  engine::GameObject* car = engine::GameObject::Create("Car", &root);
  car->SetTag("PLAYER");
  car->transform().SetLocalPosition({at, 0});
  auto* sprite = car->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = car_art::Car();
  sprite->sortingOrder = kCarOrder;
  // The small car is a child, so it moves with the car while CarDrawPath switches it on and off.
  // The driver is another child and stays visible with either look.
  engine::GameObject* small = engine::GameObject::Create("SmallCar", &car->transform());
  small->transform().SetLocalEulerAngles({0, 0, 4});
  auto* smallSprite = small->AddComponent<engine::SpriteRenderer>();
  smallSprite->sprite = car_art::Car(kSmallCarScale);
  smallSprite->sortingOrder = kCarOrder;
  engine::GameObject* driver = BuildFaceFigure(car->transform(), kDriverSize, kDriverOrder);
  driver->transform().SetLocalPosition(kDriverOffset);
  // A trigger on a dynamic body without gravity: the walls and the goal are
  // static, and Box2D only reports pairs with a dynamic body in them.
  auto* body = car->AddComponent<engine::Rigidbody2D>();
  // Position is set by dragging alone; with gravity on, the dynamic body would fall whenever it is
  // not held.
  body->SetGravityScale(0);
  body->SetFreezeRotation(true);
  auto* box = car->AddComponent<engine::BoxCollider2D>();
  box->size = kCarCollider;
  box->isTrigger = true;
  auto* relay = car->AddComponent<CollisionEnter2DAction>();
  auto* driving = car->AddComponent<CarDrawPath>();
  // CarDrawPath needs both references by the time its Awake runs: one to hide the small car, the
  // other to hear contacts.
  driving->SmallCar = smallSprite;
  driving->CarCollision = relay;
  return driving;
}

// Passed to the manager as a function and not called here. It makes room for two points but sets
// neither, so whoever calls it must place them. The line draws over the goal and under the walls.
engine::GameObject* MakeLine(engine::Transform& parent) {
  engine::GameObject* line = engine::GameObject::Create("Line", &parent);
  auto* renderer = line->AddComponent<engine::LineRenderer>();
  renderer->width = kLineWidth;
  renderer->startColor = renderer->endColor = engine::Color::Hex(0x33b6ff);
  renderer->sortingOrder = kLineOrder;
  renderer->SetPositionCount(2);
  line->AddComponent<engine::EdgeCollider2D>();
  return line;
}

// Hangs from the level's root rather than from Play, so its height is not moved by kAreaCentreY.
void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kCarInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

}  // namespace

engine::GameObject* BuildCarLevel(const nlohmann::json& record, engine::Transform* parent) {
  // The single fields and the types of both lists are checked before any object is created; each
  // wall and route point is checked as it is used. The wall list may be empty, since the frame is
  // added anyway, but the route may not.
  const glm::vec2 area = Point(engine::RequireField(record, "area", kWhere), "area");
  const glm::vec2 carAt = Point(engine::RequireField(record, "car", kWhere), "car");
  const glm::vec4 goal = Rect(engine::RequireField(record, "goal", kWhere), "goal");
  const nlohmann::json& walls = engine::RequireField(record, "walls", kWhere);
  const nlohmann::json& route = engine::RequireField(record, "route", kWhere);
  if (!walls.is_array()) throw engine::ContentError(kWhere, "walls", "must be a list");
  if (!route.is_array() || route.empty()) throw engine::ContentError(kWhere, "route", "must be a non-empty list");

  engine::GameObject* root = engine::GameObject::Create("CarLevel", parent);
  auto* manager = root->AddComponent<DrawPathManager>();
  auto* carRoute = root->AddComponent<CarRoute>();
  // Points are stored as the record gives them, without the shift that Play adds.
  for (const nlohmann::json& p : route) carRoute->points.push_back(Point(p, "route"));
  engine::GameObject* play = engine::GameObject::Create("Play", &root->transform());
  // Record coordinates are relative to the centre of the playing area: a car at [0, 0] stands at y
  // = -0.9 in the level.
  play->transform().SetLocalPosition({0, kAreaCentreY, 0});
  AddTray(play->transform(), area);
  engine::GameObject* wallRoot = engine::GameObject::Create("Walls", &play->transform());
  AddFrame(wallRoot->transform(), area);
  for (const nlohmann::json& w : walls) AddWall(wallRoot->transform(), Rect(w, "walls"));
  AddGoal(play->transform(), goal);
  manager->Car = AddCar(play->transform(), carAt);
  manager->lineTemplate = MakeLine;
  AddInstructions(root->transform());
  return root;
}

}  // namespace minigames
