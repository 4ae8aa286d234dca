/*
 * Plans all the swipes once from the figure's tile, then drags them one by one and waits for
 * OnPosition before the next. Each drag starts from where the figure stands at that moment. The
 * level can go away during any wait, so its handle is tested and the maze looked up again after
 * waiting.
 */
#include "minigames/paths/maze_solver.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_player.h"

namespace minigames {
namespace {

constexpr int kSwipeFrames = 4;
constexpr float kSwipeTiles = 1.5f;  // how far the finger travels, in tiles

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera both ends of a drag become (0, 0).
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace

Maze* FindMaze(const engine::GameObject& level) {
  const engine::Transform* child = level.transform().Find("Maze");
  return child ? child->gameObject().GetComponent<Maze>() : nullptr;
}

bool MazeSolver::Handles(const engine::GameObject& level) const { return FindMaze(level) != nullptr; }

engine::Routine MazeSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*loseOnPurpose*/) {
  co_await engine::Seconds(0.4);
  Maze* maze = level ? FindMaze(*level) : nullptr;
  if (!maze || !maze->player || maze->levels.empty()) co_return;
  const std::vector<Swipe> swipes =
      ShortestSwipes(maze->levels[static_cast<std::size_t>(maze->levelIndex)], maze->player->myPosition);
  if (swipes.empty())
    engine::Log::Warningf("{}: the bot finds no way to the goal",
                          maze->names[static_cast<std::size_t>(maze->levelIndex)]);
  for (const Swipe& swipe : swipes) {
    if (!level) co_return;
    maze = FindMaze(*level);
    const glm::vec3 from = maze->player->transform().position();
    // The drag has to be longer than the player's SwipeThreshold: a tile of 1 unit gives 1.5 units
    // against the default 0.5.
    const glm::vec3 to = from + glm::vec3(swipe.right, swipe.up, 0) * (kSwipeTiles * maze->tileSize);
    co_await DragFinger(finger, ScreenPoint(from), ScreenPoint(to), kSwipeFrames);
    while (level && !FindMaze(*level)->player->OnPosition) co_await engine::NextFrame();
    co_await engine::Seconds(0.1);
  }
}

}  // namespace minigames
