/*
 * Reads the walks before it creates any object, so a walk that ReadWalk rejects leaves nothing
 * behind in the scene. Each Walk then feeds a drawn line, a PathEditor with the waypoints and a
 * figure whose FollowPath is tied to that PathEditor. Road, flag, paths and figures hang under
 * Play and share its coordinates, while the title hangs under the root. All figures are given the
 * one PathManager on the root, which is why it is added first.
 */
#include "minigames/paths/path_level_builder.h"

#include <fmt/format.h>

#include "engine/content/content_error.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "game/utilities/rotator.h"
#include "minigames/common/face_figure.h"
#include "minigames/paths/follow_path.h"
#include "minigames/paths/path_art.h"
#include "minigames/paths/path_editor.h"
#include "minigames/paths/path_manager.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "path level record";
// Play is shifted by this, so a waypoint at y = 2 in the record lies at y = 1.1 in the level.
constexpr float kAreaCentreY = -0.9f;
constexpr float kInstructionsY = 6.4f;
// The two radii are written out again in kClearance in path_solver.cpp; change them there as well,
// or the bot keeps the wrong distance.
constexpr float kFollowerRadius = 0.45f;
constexpr float kObstacleRadius = 0.42f;
constexpr float kFollowerSize = 1.1f;
constexpr float kObstacleSize = 1.05f;
constexpr float kRoadWidth = 0.78f;
constexpr float kRoadCasing = 0.1f;
constexpr float kTrackWidth = 0.14f;
constexpr float kObstacleSpin = -160;  // degrees per second
// Higher orders are drawn on top: tracks, then road, flag, obstacles, token and face.
constexpr int kTrackOrder = 6;
constexpr int kRoadOrder = 8;
constexpr int kFlagOrder = 30;
// Each obstacle adds its index, so obstacles 0 to 9 take 50 to 59 and stay below the token at 60.
constexpr int kObstacleOrder = 50;
constexpr int kTokenOrder = 60;
constexpr int kFaceOrder = 61;
constexpr int kLabelOrder = 150;

struct Walk {
  float speed = 1;
  float reach = 1;
  std::vector<glm::vec2> path;
};

// Speed and path are required, while reach falls back to 1. The field name goes into the error, so
// a short path in the third obstacle is reported as "obstacles[2].path".
Walk ReadWalk(const nlohmann::json& value, const std::string& field) {
  if (!value.is_object()) throw engine::ContentError(kWhere, field, "must be an object");
  Walk walk;
  walk.speed = engine::RequireFloat(value, "speed", kWhere, field);
  walk.reach = value.value("reach", 1.0f);
  const nlohmann::json& path = engine::RequireField(value, "path", kWhere, field);
  // PathWalker::Step does not move along fewer than two points, and the builders below call
  // front() and back() on the path.
  if (!path.is_array() || path.size() < 2)
    throw engine::ContentError(kWhere, field + ".path", "needs at least 2 waypoints");
  for (const nlohmann::json& p : path) {
    // The order of the tests matters: p[0] and p[1] are read only once p is known to be an array
    // of two.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw engine::ContentError(kWhere, field + ".path", "waypoints must be [x, y]");
    walk.path.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  // In PathWalker::Step a speed of zero would leave the figure standing and a negative one would
  // carry it away from its waypoint.
  if (walk.speed <= 0) throw engine::ContentError(kWhere, field + ".speed", "must be positive");
  return walk;
}

PathEditor* AddPath(engine::Transform& play, const std::string& name, const Walk& walk) {
  engine::GameObject* root = engine::GameObject::Create(name, &play);
  auto* editor = root->AddComponent<PathEditor>();
  for (std::size_t i = 0; i < walk.path.size(); ++i) {
    engine::GameObject* point = engine::GameObject::Create(fmt::format("Waypoint {}", i), &root->transform());
    point->transform().SetLocalPosition({walk.path[i], 0});
  }
  // Has to follow the loop, since only children that exist by now are collected.
  editor->CollectWaypoints();
  return editor;
}

// Takes the points by value because a closed line adds one to its own copy.
engine::LineRenderer* AddLine(engine::Transform& parent, const char* name, std::vector<glm::vec2> points, bool closed,
                              float width, engine::Color color, int order) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  auto* line = object->AddComponent<engine::LineRenderer>();
  // The points count from the line's own object, so the line moves along with Play.
  line->useWorldSpace = false;
  line->width = width;
  line->startColor = line->endColor = color;
  line->sortingOrder = order;
  // Points A, B, C are drawn as A, B, C, A, the same way a looping PathWalker heads back to its
  // first point. A closed line needs at least one point.
  if (closed) points.push_back(points.front());
  std::vector<glm::vec3> at;
  for (glm::vec2 p : points) at.push_back({p, 0});
  line->SetPositions(std::move(at));
  return line;
}

// The part that follower and obstacles share. The figure starts on the first waypoint, and its
// role is what FindFigures in the solver later tells the two kinds apart by.
FollowPath* AddFigure(engine::Transform& play, const char* name, const Walk& walk, PathEditor& path,
                      FollowPath::Role role, PathManager& manager) {
  engine::GameObject* figure = engine::GameObject::Create(name, &play);
  figure->transform().SetLocalPosition({walk.path.front(), 0});
  auto* follow = figure->AddComponent<FollowPath>();
  follow->PathToFollow = &path;
  follow->speed = walk.speed;
  follow->reachDistance = walk.reach;
  follow->role = role;
  follow->manager = &manager;
  return follow;
}

void AddFollower(engine::Transform& play, const Walk& walk, PathEditor& path, PathManager& manager) {
  FollowPath* follow = AddFigure(play, "Follower", walk, path, FollowPath::Role::Follower, manager);
  engine::GameObject& figure = follow->gameObject();
  figure.SetTag("PLAYER");
  auto* token = figure.AddComponent<engine::SpriteRenderer>();
  token->sprite = path_art::Token(kFollowerSize);
  token->sortingOrder = kTokenOrder;
  BuildFaceFigure(figure.transform(), kFollowerSize * 1.05f, kFaceOrder);
  // A dynamic body without gravity until the crash: the obstacles are static,
  // and Box2D only reports pairs with a dynamic body in them.
  auto* body = figure.AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  auto* circle = figure.AddComponent<engine::CircleCollider2D>();
  circle->radius = kFollowerRadius;
  // A trigger reports the overlap without pushing the follower off its path.
  circle->isTrigger = true;
}

void AddObstacle(engine::Transform& play, int index, const Walk& walk, PathEditor& path, PathManager& manager) {
  const std::string name = fmt::format("Obstacle {}", index);
  FollowPath* follow = AddFigure(play, name.c_str(), walk, path, FollowPath::Role::Obstacle, manager);
  engine::GameObject& figure = follow->gameObject();
  figure.SetTag("OBSTACLE");
  figure.AddComponent<engine::CircleCollider2D>()->radius = kObstacleRadius;
  // The spin is on a child: the collider's own object only moves.
  engine::GameObject* look = engine::GameObject::Create("Look", &figure.transform());
  auto* sprite = look->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = path_art::Obstacle(kObstacleSize);
  sprite->sortingOrder = kObstacleOrder + index;
  look->AddComponent<RotatorObject>()->Speed = kObstacleSpin;
}

// Position and pulse are kept on separate objects: Finish marks the end of the road and only its
// child is scaled.
void AddFlag(engine::Transform& play, glm::vec2 at) {
  engine::GameObject* flag = engine::GameObject::Create("Finish", &play);
  flag->transform().SetLocalPosition({at, 0});
  engine::GameObject* pole = engine::GameObject::Create("Flag", &flag->transform());
  auto* sprite = pole->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = path_art::Flag();
  sprite->sortingOrder = kFlagOrder;
  // The sprite's pivot is the foot of the pole, so the foot stays on the last waypoint while the
  // flag grows by 8 percent and shrinks back. A loop count of -1 repeats without end.
  engine::Tweens::Scale(pole->transform(), {1.08f, 1.08f, 1}, 0.5f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

// Hangs under the root rather than Play, so the title stays at y = 6.4 and is not lowered by
// kAreaCentreY.
void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kPathInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.78f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

}  // namespace

engine::GameObject* BuildPathLevel(const nlohmann::json& record, engine::Transform* parent) {
  const Walk follower = ReadWalk(engine::RequireField(record, "follower", kWhere), "follower");
  const nlohmann::json& obstacles = engine::RequireField(record, "obstacles", kWhere);
  // An empty list is accepted and gives a level with the follower alone.
  if (!obstacles.is_array()) throw engine::ContentError(kWhere, "obstacles", "must be a list");
  std::vector<Walk> walks;
  for (std::size_t i = 0; i < obstacles.size(); ++i)
    walks.push_back(ReadWalk(obstacles[i], fmt::format("obstacles[{}]", i)));

  engine::GameObject* root = engine::GameObject::Create("PathLevel", parent);
  auto* manager = root->AddComponent<PathManager>();
  manager->levels = record.value("levelCount", 1);
  AddInstructions(root->transform());
  engine::GameObject* play = engine::GameObject::Create("Play", &root->transform());
  play->transform().SetLocalPosition({0, kAreaCentreY, 0});

  // Drawn one order below the road and wider by the casing on both sides: 0.78 + 2 * 0.1 = 0.98,
  // which leaves a rim of 0.1 along each edge.
  AddLine(play->transform(), "RoadCasing", follower.path, false, kRoadWidth + 2 * kRoadCasing,
          engine::Color::Hex(0x3a2a5d), kRoadOrder);
  AddLine(play->transform(), "Road", follower.path, false, kRoadWidth, engine::Color::Hex(0xfff5df), kRoadOrder + 1);
  AddFlag(play->transform(), follower.path.back());
  PathEditor* followerPath = AddPath(play->transform(), "FollowerPath", follower);
  for (std::size_t i = 0; i < walks.size(); ++i) {
    // Closed because an obstacle walks round its path, whereas the follower's road is left open.
    AddLine(play->transform(), "Track", walks[i].path, true, kTrackWidth, engine::Color::Hex(0x5b4a86, 0.35f),
            kTrackOrder);
    PathEditor* path = AddPath(play->transform(), fmt::format("ObstaclePath {}", i), walks[i]);
    AddObstacle(play->transform(), static_cast<int>(i), walks[i], *path, *manager);
  }
  AddFollower(play->transform(), follower, *followerPath, *manager);
  return root;
}

}  // namespace minigames
