/*
 * Turns a swipe into a target tile and then moves the figure there over the following frames.
 * OnPosition decides which half of Update runs: ReadSwipe clears it after it has stored the new
 * tile in myPosition, and Arrive sets it again. During a slide myPosition is therefore the
 * destination, not the place where the figure is drawn. swiped stays set until the button goes up,
 * so holding on after an arrival starts no second slide.
 */
#include "minigames/paths/maze_player.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_tile.h"

namespace minigames {
namespace {

glm::vec2 PointerOnPlane() {
  return glm::vec2(Helper::GetWorldPositionOnPlane(engine::Input::Current().mousePosition(), 0));
}

}  // namespace

void MazePlayer::SetPosition() {
  if (!maze) return;
  transform().SetLocalPosition(maze->LocalTilePosition(myPosition));
  OnPosition = true;
}

void MazePlayer::Update() {
  if (!maze || !LevelResult::IsPlaying(maze->gameObject())) {
    // A press made under a dialog or before this maze came up is not a swipe of it.
    pressed_ = false;
    return;
  }
  if (OnPosition)
    ReadSwipe();
  else
    Slide();
  if (engine::Input::Current().GetMouseButtonUp()) {
    firstPoint = lastPoint = glm::vec2(0);
    swiped = false;
    pressed_ = false;
  }
}

void MazePlayer::ReadSwipe() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown()) {
    firstPoint = lastPoint = PointerOnPlane();
    pressed_ = true;
  }
  // A press that goes down during a slide is not seen here, so it has no effect.
  if (!pressed_) return;
  if (input.GetMouseButton()) lastPoint = PointerOnPlane();
  if (glm::distance(firstPoint, lastPoint) <= SwipeThreshold || swiped || End) return;
  // Start minus end, so the signs are turned round: a drag from x = 1 to x = 3 gives dx = -2 and
  // right = 1.
  const float dx = firstPoint.x - lastPoint.x;
  const float dy = firstPoint.y - lastPoint.y;
  int right = 0, up = 0;
  // A perfect diagonal counts as vertical.
  if (std::abs(dx) > std::abs(dy))
    right = dx > 0 ? -1 : 1;
  else
    up = dy > 0 ? -1 : 1;
  if (const MazeTile* tile = maze->Tile(myPosition)) myPosition = tile->Move(right, up);
  swiped = true;
  OnPosition = false;
}

void MazePlayer::Slide() {
  const glm::vec3 target = maze->LocalTilePosition(myPosition);
  const glm::vec3 at = transform().localPosition();
  const glm::vec2 toGo = glm::vec2(target) - glm::vec2(at);
  const float step = speed * engine::Time::Current().deltaTime();
  const float left = glm::length(toGo);
  // At speed 18 and a frame of 1/60 s the step is 0.3. With 0.2 left the figure is put exactly on
  // the tile instead of passing it, and a distance of zero never reaches the division.
  if (left > step) {
    const glm::vec2 next = glm::vec2(at) + toGo / left * step;
    transform().SetLocalPosition({next.x, next.y, 0});
    return;
  }
  transform().SetLocalPosition({target.x, target.y, 0});
  Arrive();
}

void MazePlayer::Arrive() {
  OnPosition = true;
  engine::Tweens::PunchScale(transform(), {0.18f, -0.12f, 0}, 0.25f, 6);
  const MazeTile* tile = maze->Tile(myPosition);
  if (tile && tile->WinTile && !End) {
    maze->Win();
    End = true;
  }
}

}  // namespace minigames
