/*
 * Decides every frame whether the finger should be down, and presses or releases only when the
 * answer changes. Play looks the figures up anew each frame; ShouldWalk copies their state into
 * PathWalkers, so looking ahead does not move the scene. For a loss on purpose the crossing point
 * is worked out once before the loop, and the follower's distance to it decides instead. The loop
 * ends when the manager sets End, the level goes away or no follower is found.
 */
#include "minigames/paths/path_solver.h"

#include <algorithm>
#include <limits>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/paths/follow_path.h"
#include "minigames/paths/path_manager.h"

namespace minigames {
namespace {

constexpr float kHorizon = 1.2f;  // seconds the bot looks ahead
constexpr float kStep = 1.0f / 60.0f;
// The two figures' radii and a margin for the frame the finger takes to land.
constexpr float kClearance = 0.45f + 0.42f + 0.3f;

struct Figures {
  FollowPath* follower = nullptr;
  std::vector<FollowPath*> obstacles;
};

Figures FindFigures(const engine::GameObject& level) {
  Figures found;
  const engine::Transform* play = level.transform().Find("Play");
  if (!play) return found;
  for (int i = 0; i < play->childCount(); ++i)
    if (auto* f = play->GetChild(i)->gameObject().GetComponent<FollowPath>()) {
      if (f->role == FollowPath::Role::Follower)
        found.follower = f;
      else
        found.obstacles.push_back(f);
    }
  return found;
}

bool ShouldWalk(const Figures& figures) {
  std::vector<PathWalker> obstacles;
  for (const FollowPath* o : figures.obstacles) obstacles.push_back(o->Walker());
  const PathWalker follower = figures.follower->Walker();
  const float walking = TimeToContact(follower, obstacles, true, kClearance, kHorizon, kStep);
  // No contact within the horizon is reason enough to walk. Otherwise the later contact wins: 0.5
  // s walking against 0.3 s standing means walk. A tie also means walk.
  if (walking >= kHorizon) return true;
  return walking >= TimeToContact(follower, obstacles, false, kClearance, kHorizon, kStep);
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The clamp keeps the nearest point on the segment: for a = (0, 0), b = (2, 0) and p = (3, 0), t
  // is 1.5, cut to 1, and the distance is 1. Two equal ends leave t at 0, which avoids dividing by
  // zero.
  const float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::distance(p, a + ab * t);
}

// The first point of the follower's path that the obstacle's loop runs
// through (or comes nearest to): where a follower waits to be hit.
glm::vec2 CrossingPoint(const PathWalker& follower, const PathWalker& obstacle) {
  constexpr float kSpacing = 0.05f;
  constexpr float kOnTrack = 0.1f;
  glm::vec2 best = follower.points.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < follower.points.size(); ++i) {
    const glm::vec2 a = follower.points[i - 1], b = follower.points[i];
    // At least one sample, or waypoints closer than kSpacing would divide by zero below. A
    // distance of 0.52 gives 10 samples 0.052 apart.
    const int samples = std::max(1, static_cast<int>(glm::distance(a, b) / kSpacing));
    for (int k = 0; k <= samples; ++k) {
      const glm::vec2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(samples));
      float d = std::numeric_limits<float>::max();
      for (std::size_t j = 0; j < obstacle.points.size(); ++j)
        d = std::min(d, DistanceToSegment(p, obstacle.points[j], obstacle.points[(j + 1) % obstacle.points.size()]));
      if (d < kOnTrack) return p;
      if (d < bestDistance) {
        bestDistance = d;
        best = p;
      }
    }
  }
  return best;
}

// Losing on purpose: walk to where the first obstacle crosses the path and wait there.
bool ShouldWalkIntoTrouble(const Figures& figures, glm::vec2 crossing) {
  // The margin has to cover a frame's movement: at speed 3 and 60 frames per second the follower
  // moves 0.05 at a time, so it does not jump over the stopping zone.
  return glm::distance(glm::vec2(figures.follower->transform().position()), crossing) > 0.06f;
}

}  // namespace

// Steps its own copies of the walkers. Distances are compared only once per dt, so a larger dt
// could miss a brief contact.
float TimeToContact(PathWalker follower, std::vector<PathWalker> obstacles, bool walking, float clearance,
                    float horizon, float dt) {
  for (float t = 0; t < horizon; t += dt) {
    if (walking && !follower.finished) follower.Step(dt);
    for (PathWalker& o : obstacles) {
      o.Step(dt);
      // t is the time before this step, so a contact within the first step returns 0.
      if (glm::distance(o.position, follower.position) < clearance) return t;
    }
  }
  return horizon;
}

bool PathSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<PathManager>() != nullptr; }

engine::Routine PathSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  co_await engine::Seconds(0.4);
  engine::Camera* camera = engine::Camera::main();
  if (!level || !camera) co_return;
  const glm::vec2 at = glm::vec2(camera->WorldToScreenPoint(level->transform().position()));
  bool holding = false;
  const Figures start = FindFigures(*level);
  if (!start.follower) co_return;
  // With no obstacle to meet, the follower is sent to the end of its path.
  const glm::vec2 crossing = start.obstacles.empty()
                                 ? start.follower->Walker().points.back()
                                 : CrossingPoint(start.follower->Walker(), start.obstacles[0]->Walker());
  while (level && !level->GetComponent<PathManager>()->End) {
    const Figures figures = FindFigures(*level);
    if (!figures.follower) co_return;
    const bool walk = loseOnPurpose ? ShouldWalkIntoTrouble(figures, crossing) : ShouldWalk(figures);
    if (walk && !holding) finger.Press(at);
    if (!walk && holding) finger.Release(at);
    holding = walk;
    co_await engine::NextFrame();
  }
  // The level may end while the finger is down; without this the press would outlast it.
  if (holding) finger.Release(at);
  co_await engine::NextFrame();
}

}  // namespace minigames
