/*
 * Runs a find-every-copy game over a grid of faces. Awake takes the target from the stored index,
 * Start deals the crowd around it, and Update turns a held finger into a swept line of ray tests.
 * Touch marks a matching face and counts WinCounter down; at zero Win moves the stored index on
 * and reports the win. The target must be chosen before the crowd is dealt, because dealing counts
 * the faces that show it.
 */
#include "minigames/sorting/selector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/common/level_cycle.h"
#include "minigames/sorting/crowd_face.h"

namespace minigames {
namespace {

// A quick swipe crosses several faces between two frames, so the finger is
// tested at points along its path, this many to a face's width.
constexpr float kSamplesPerFace = 4;
// Bounds the ray tests of one frame; a longer swipe gets wider gaps between its points.
constexpr int kMostSamples = 64;

}  // namespace

void Selector::Awake() {
  if (sprites.empty()) return;
  WinSprite = ClampedLevelIndex(kLevelKey, static_cast<int>(sprites.size()));
  if (showGoal) showGoal(sprites[static_cast<std::size_t>(WinSprite)]);
}

void Selector::Start() { SpawnCrowd(kColumns, kRows); }

void Selector::SpawnCrowd(int columns, int rows) {
  if (sprites.empty() || !faceTemplate) return;
  const int count = columns * rows;
  const int kinds = static_cast<int>(sprites.size());
  std::vector<int> pictures(static_cast<std::size_t>(count));
  // With 24 cells the first 6 get the target and the other 18 any picture, so the total is counted
  // after the draw, not assumed to be 6.
  for (int i = 0; i < count; ++i)
    pictures[static_cast<std::size_t>(i)] = i < kSureTargets ? WinSprite : engine::Random::Range(0, kinds);
  WinCounter = static_cast<int>(std::count(pictures.begin(), pictures.end(), WinSprite));
  Helper::ShuffleItems(pictures);

  const glm::vec2 size = GetSize();
  crowd_.reserve(static_cast<std::size_t>(count));
  std::size_t next = 0;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const int picture = pictures[next++];
      CrowdFace* face = faceTemplate(sprites[static_cast<std::size_t>(picture)], transform());
      face->picture = picture;
      face->gameObject().SetLayer(kFaceLayer);
      // Centres the grid on this object: six columns of 1.8 run from -4.5 to 4.5.
      face->transform().SetLocalPosition(
          {size.x / 2 - size.x * static_cast<float>(columns) / 2 + size.x * static_cast<float>(c),
           size.y / 2 - size.y * static_cast<float>(rows) / 2 + size.y * static_cast<float>(r), 0});
      crowd_.push_back(face);
    }
  if (showCounter) showCounter(WinCounter);
}

void Selector::Update() {
  const engine::Input& input = world().input();
  if (won_ || !input.GetMouseButton() || !LevelResult::IsPlaying(gameObject())) {
    // Forgets the path, so the next press starts at its own point and isn't joined to the last one
    // by a line.
    sweeping_ = false;
    return;
  }
  SweepTo(input.mousePosition());
}

void Selector::SweepTo(glm::vec2 screen) {
  const glm::vec2 from = sweeping_ ? lastPointer_ : screen;
  sweeping_ = true;
  lastPointer_ = screen;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 origin = transform().position();
  const float facePixels = glm::length(glm::vec2(camera->WorldToScreenPoint(origin + glm::vec3(GetSize().x, 0, 0)) -
                                                 camera->WorldToScreenPoint(origin)));
  // A face 120 pixels wide gives a step of 30, so a 300 pixel swipe is tested at 10 points; a
  // still finger gets 1.
  const float step = std::max(1.f, facePixels / kSamplesPerFace);
  const int samples = std::clamp(static_cast<int>(std::ceil(glm::length(screen - from) / step)), 1, kMostSamples);
  for (int i = 1; i <= samples && !won_; ++i)
    Touch(from + (screen - from) * (static_cast<float>(i) / static_cast<float>(samples)));
}

void Selector::Touch(glm::vec2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(
      camera->ScreenPointToRay(screen), std::numeric_limits<float>::infinity(), 1 << kFaceLayer);
  if (!hit) return;
  CrowdFace* face = hit->collider->GetComponent<CrowdFace>();
  // Any other face does nothing, and a found one has its collider off.
  if (!face || face->picture != WinSprite || face->Found()) return;
  face->Find();
  --WinCounter;
  if (showCounter) showCounter(WinCounter);
  if (WinCounter <= 0) Win();
}

void Selector::Win() {
  won_ = true;
  AdvanceLevelCycle(kLevelKey, WinSprite, static_cast<int>(sprites.size()));
  LevelResult::ReportWin();
}

}  // namespace minigames
