/*
 * Moves a figure along the points of a path and decides how its run ends. Each frame the
 * component's state is copied into a PathWalker, stepped once, and the new position and target are
 * copied back. Obstacles keep walking, while the follower moves only with the button held.
 * Reaching the end calls the manager's Win and a trigger hit calls its Lose, both only while the
 * manager's End is unset.
 */
#include "minigames/paths/follow_path.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/seam/level_result.h"
#include "minigames/paths/path_editor.h"
#include "minigames/paths/path_manager.h"

namespace minigames {
namespace {

constexpr glm::vec2 kCrashImpulse{2, 2};
constexpr float kCrashTorque = 100;

}  // namespace

void FollowPath::Start() {
  // Set before the path check, since nothing else here switches an obstacle on.
  if (role == Role::Obstacle) OnPath = true;
  if (!PathToFollow || PathToFollow->path_objs.size() < 2) return;
  transform().SetPosition(PathToFollow->path_objs[0]->position());
  // The figure already stands on point 0, so the first target is point 1; this is why a path needs
  // at least two points.
  CurrentWayPointID = 1;
}

bool FollowPath::InCurrentLevel() const { return LevelResult::IsPlaying(gameObject()); }

PathWalker FollowPath::Walker() const {
  PathWalker walker;
  if (PathToFollow)
    for (const engine::Transform* p : PathToFollow->path_objs) walker.points.push_back(glm::vec2(p->position()));
  walker.position = glm::vec2(transform().position());
  walker.target = CurrentWayPointID;
  walker.speed = speed;
  walker.reachDistance = reachDistance;
  walker.loops = role == Role::Obstacle;
  return walker;
}

void FollowPath::Update() {
  if (!PathToFollow || PathToFollow->path_objs.size() < 2 || !InCurrentLevel()) return;
  if (role == Role::Follower) {
    // A crashed follower tumbles under the physics alone.
    if (manager && manager->End) return;
    // A follower waiting on the track must still be hit: a resting body
    // would fall asleep, and a sleeping body notices no obstacle.
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->WakeUp();
    OnPath = engine::Input::Current().GetMouseButton();
    if (!OnPath) return;
  } else if (!OnPath) {
    return;
  }
  PathWalker walker = Walker();
  const bool reachedEnd = walker.Step(engine::Time::Current().deltaTime());
  // The walker knows only x and y, so the depth is carried over to keep the figure in its layer.
  const float z = transform().position().z;
  transform().SetPosition({walker.position, z});
  CurrentWayPointID = walker.target;
  if (role == Role::Follower && reachedEnd && manager && !manager->End) manager->Win();
}

// The End check comes first, so a figure whose run is over gets no second push. Gravity is
// switched on here so that the struck body falls.
void FollowPath::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  if (role != Role::Follower || !manager || manager->End) return;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetGravityScale(1);
    body->AddForce(kCrashImpulse, engine::ForceMode2D::Impulse);
    body->AddTorque(kCrashTorque, engine::ForceMode2D::Force);
  }
  manager->Lose();
}

}  // namespace minigames
