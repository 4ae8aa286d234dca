#include "minigames/reaction/swiper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/text/text_label.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/common/level_cycle.h"
#include "minigames/reaction/level_turn.h"
#include "minigames/reaction/swipe_controller.h"
#include "minigames/reaction/swipe_face.h"

namespace minigames {
namespace {

constexpr double kFirstFaceDelay = 0.5;

void ShowPair(SwipeController* zone, const Swiper::Level& level, int picture) {
  if (!zone || !zone->winFace) return;
  zone->winFace->pictures = {level.left, level.right};
  zone->winFace->Show(picture);
}

}  // namespace

void Swiper::Awake() {
  if (levels.empty()) return;
  current_level = ClampedLevelIndex(kSwiperLevelKey, static_cast<int>(levels.size()));
  const Level& level = levels[static_cast<std::size_t>(current_level)];
  ShowPair(left, level, 0);
  ShowPair(right, level, 1);
  for (SwipeFace* face : pooler)
    if (auto* view = face->GetComponent<PictureView>()) view->pictures = {level.left, level.right};
  CallOnTurn(gameObject(), [this] { Begin(); });
}

void Swiper::Start() {
  if (NoTurnToWaitFor()) Begin();
}

void Swiper::Begin() {
  if (started_ || levels.empty()) return;
  started_ = true;
  StartRoutine(FirstFace());
}

engine::Routine Swiper::FirstFace() {
  co_await engine::RealSeconds(kFirstFaceDelay);
  SpawnNextFace();
}

void Swiper::SpawnNextFace() {
  if (round >= rounds || pooler.empty()) {
    lastOne = true;
    FaceToSwipe = nullptr;
    return;
  }
  SwipeFace* face = pooler[static_cast<std::size_t>(round) % pooler.size()];
  ++round;
  face->Ready({0, 0, 0}, engine::Random::Range(0, 2));
  FaceToSwipe = face;
  if (RoundLabel) RoundLabel->text = fmt::format("{} / {}", round, rounds);
}

void Swiper::Update() {
  if (!started_ || !LevelResult::IsPlaying(gameObject())) return;
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown()) {
    firstPoint = lastPoint = glm::vec2(Helper::GetWorldPositionOnPlane(input.mousePosition(), 0));
    pressed_ = !PressOnInterface(input.mousePosition());
  }
  // A press from before this level's turn, or one on the interface, has no
  // first point here: it never swipes.
  if (input.GetMouseButton() && pressed_)
    lastPoint = glm::vec2(Helper::GetWorldPositionOnPlane(input.mousePosition(), 0));
  if (input.GetMouseButtonUp()) {
    firstPoint = lastPoint = {0, 0};
    swiped = false;
    pressed_ = false;
  }
  if (std::abs(firstPoint.x - lastPoint.x) > SwipeThreshold && !swiped && !End) {
    swiped = true;
    if (FaceToSwipe) FaceToSwipe->SetTrigger(firstPoint.x >= lastPoint.x ? "SwipeLeft" : "SwipeRight");
    // The face flies on its own; the next one takes the middle at once.
    SpawnNextFace();
  }
}

bool Swiper::Owns(const SwipeFace& face) const {
  return std::find(pooler.begin(), pooler.end(), &face) != pooler.end();
}

// Every face was swiped and this was the last of them to land right: won.
// A win on the first right landing after the last swipe could come while
// the last face is still on its way to the wrong side.
void Swiper::RightArrival() {
  ++rightArrivals_;
  if (lastOne && rightArrivals_ >= rounds && !End) Win();
}

void Swiper::Win() {
  AdvanceLevelCycle(kSwiperLevelKey, current_level, static_cast<int>(levels.size()));
  LevelResult::ReportWin();
  End = true;
}

void Swiper::Lose() {
  if (End) return;
  LevelResult::ReportLose();
  End = true;
}

}  // namespace minigames
