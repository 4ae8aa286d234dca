/*
 * Plays the mask games by rubbing over the area their sample points cover. Find picks out the
 * collider, samples and win flag of whichever game the level has, SampleBox turns the samples into
 * a world rectangle, and Serpentine lays a path over it. Play then moves the finger one path point
 * per frame and repeats the whole stroke for up to four passes.
 */
#include "minigames/painting/painting_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "minigames/painting/clean_picture_mini_game.h"
#include "minigames/painting/make_up_mini_game.h"
#include "minigames/painting/painting_surface.h"

namespace painting {
namespace {

// Borrowed pointers into the game component, good only while the level lives. Play therefore
// fetches a new Target on each pass and does not use it after a wait.
struct Target {
  const engine::Collider* picture = nullptr;
  const std::vector<glm::ivec2>* samples = nullptr;
  const bool* won = nullptr;
};

Target Find(engine::GameObject& level) {
  if (auto* clean = level.GetComponent<CleanPictureMiniGame>())
    return {clean->col.get(), &clean->pixelsCache, &clean->win};
  if (auto* makeUp = level.GetComponent<MakeUpMiniGame>())
    return {makeUp->col.get(), &makeUp->pixelsCache, &makeUp->win};
  // A level with neither game gives null pointers, so picture has to be tested before the other
  // two are followed.
  return {};
}

// The world box holding every sample point, a brush's half width larger.
void SampleBox(const Target& target, glm::vec2& lo, glm::vec2& hi) {
  glm::vec3 min, max;
  target.picture->WorldBounds(min, max);
  // Starts inside out so that the first sample sets both corners. An empty list would leave it
  // that way, which is why Play stops on one beforehand.
  glm::ivec2 pmin{kMaskSize, kMaskSize}, pmax{0, 0};
  for (const glm::ivec2& p : *target.samples) {
    pmin = glm::min(pmin, p);
    pmax = glm::max(pmax, p);
  }
  const glm::vec2 perPixel = glm::vec2(max - min) / static_cast<float>(kMaskSize);
  // Mask pixels are scaled to the collider's bounds: on a picture 8 units wide starting at x -4, a
  // sample a quarter of the way across lands at -2.
  lo = glm::vec2(min) + glm::vec2(pmin) * perPixel;
  hi = glm::vec2(min) + glm::vec2(pmax) * perPixel;
}

glm::vec2 ToScreen(glm::vec2 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint({world, 0})) : world;
}

}  // namespace

std::vector<glm::vec2> Serpentine(glm::vec2 lo, glm::vec2 hi, float spacing, float step) {
  std::vector<glm::vec2> points;
  // The extra row makes sure the bottom edge is reached. A box 2 units high with spacing 0.42
  // gives 5 + 1 rows, and the last, 2.1 down, is pulled back to the edge by the max below.
  const int rows = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / spacing)) + 1);
  // At least one column, so a box of no width does not divide by zero. A width of 1 with step 0.34
  // gives 3 columns, hence 4 points a third of a unit apart.
  const int columns = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / step)));
  for (int r = 0; r < rows; ++r) {
    const float y = std::max(lo.y, hi.y - spacing * static_cast<float>(r));
    for (int c = 0; c <= columns; ++c) {
      // Odd rows run right to left, so each row starts at the side where the last one ended and
      // the finger never jumps across.
      const float t = static_cast<float>(r % 2 == 0 ? c : columns - c) / static_cast<float>(columns);
      points.emplace_back(lo.x + (hi.x - lo.x) * t, y);
    }
  }
  return points;
}

bool PaintingSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<CleanPictureMiniGame>() || level.GetComponent<MakeUpMiniGame>();
}

engine::Routine PaintingSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool) {
  // Nothing to lose on: these games only end in a win.
  co_await engine::Seconds(0.3);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!level) co_return;
    const Target target = Find(*level);
    // The win flag is read once per pass, so a stroke that wins halfway is still finished before
    // the routine ends.
    if (!target.picture || target.samples->empty() || *target.won) co_return;
    glm::vec2 lo, hi;
    SampleBox(target, lo, hi);
    const std::vector<glm::vec2> path = Serpentine(lo, hi, kRowSpacing, kStep);
    finger.Press(ToScreen(path.front()));
    // Gives the press a frame of its own before the first move.
    co_await engine::NextFrame();
    for (const glm::vec2& p : path) {
      if (!level) co_return;
      finger.Move(ToScreen(p));
      co_await engine::NextFrame();
    }
    finger.Release(ToScreen(path.back()));
    co_await engine::Seconds(0.3);
  }
}

}  // namespace painting
