/*
 * Runs a one-face-at-a-time tapping game from the first spawn to the reported win. Begin, reached
 * from the turn callback or straight from Start, shows the count and spawns the first face; from
 * then on Update either moves a face that has outstayed its time or passes a matching press to
 * Hit. Hit and the hop both drop face_ before calling SpawnFace, so the handle names the face that
 * presses are compared with.
 */
#include "minigames/reaction/tap_tap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/reaction/level_turn.h"
#include "minigames/reaction/picture_view.h"

namespace minigames {
namespace {

// Margins in pixels of the 1080-wide reference screen: clear of the title
// above and of the screen's buttons below, and a face's width in from each
// side so that none is ever cut by the edge.
constexpr float kReferenceWidth = 1080;
constexpr float kBottomMargin = 500;
constexpr float kTopMargin = 650;
constexpr float kSideMargin = 100;
// Caps the search for a new place: when all eight draws land too near the last face, the eighth is
// used anyway, so the loop ends even on a tiny screen.
constexpr int kPlaceDraws = 8;
constexpr float kPopInSeconds = 0.22f;

// An empty range gives its middle: on a play area from -1 to 1 a face 2.2 wide asks for 0.1 to
// -0.1 and lands at 0.
float RandomBetween(float a, float b) { return a < b ? engine::Random::Range(a, b) : (a + b) / 2; }

}  // namespace

void TapTap::Awake() {
  CallOnTurn(gameObject(), [this] { Begin(); });
}

void TapTap::Start() {
  if (NoTurnToWaitFor()) Begin();
}

// Both Awake's callback and Start can lead here, so the flag keeps a second call from spawning a
// second face.
void TapTap::Begin() {
  if (started_) return;
  started_ = true;
  ShowRounds();
  SpawnFace();
}

void TapTap::ShowRounds() const {
  if (RoundsLabel) RoundsLabel->text = fmt::format("{} left", std::max(Rounds, 0));
}

glm::vec3 TapTap::FreePlace() const {
  const engine::Screen& screen = world().screen();
  // The vertical margins scale by width too: a 540-wide screen gives 0.5, so the bottom margin is
  // 250 pixels.
  const float scale = static_cast<float>(screen.width) / kReferenceWidth;
  const float height = static_cast<float>(screen.height);
  const float width = static_cast<float>(screen.width);
  const glm::vec3 low = Helper::GetWorldPositionOnPlane({kSideMargin * scale, kBottomMargin * scale}, 0);
  const glm::vec3 high = Helper::GetWorldPositionOnPlane({width - kSideMargin * scale, height - kTopMargin * scale}, 0);
  const float half = faceSize / 2;
  glm::vec3 place{0};
  for (int draw = 0; draw < kPlaceDraws; ++draw) {
    place = {RandomBetween(low.x + half, high.x - half), RandomBetween(low.y + half, high.y - half), 0};
    // Free: not where the last face was, so each one is seen to be new.
    if (glm::distance(place, lastPlace_) >= faceSize) break;
  }
  return place;
}

void TapTap::SpawnFace() {
  if (sprites.empty() || !Face) return;
  const glm::vec3 place = FreePlace();
  engine::GameObject* made = world().Instantiate(Face, place, glm::quat(1, 0, 0, 0), &transform());
  if (auto* view = made->GetComponent<PictureView>()) {
    if (view->pictures.empty()) view->pictures = sprites;
    view->Show(engine::Random::Range(0, static_cast<int>(sprites.size())));
  }
  made->transform().SetLocalScale({0.01f, 0.01f, 1});
  engine::Tweens::Scale(made->transform(), {1, 1, 1}, kPopInSeconds)->SetEase(engine::Ease::OutBack);
  face_ = made->handle();
  lastPlace_ = place;
  shownFor_ = 0;
}

void TapTap::Update() {
  if (!started_ || won_ || !LevelResult::IsPlaying(gameObject())) return;
  // A Stay of 0 or less turns the hop off, and the face waits for its tap.
  if (face_ && Stay > 0) {
    shownFor_ += engine::Time::Current().deltaTime();
    if (shownFor_ >= Stay) {
      world().Destroy(face_.get());
      face_ = {};
      SpawnFace();
      return;
    }
  }
  const engine::Input& input = engine::Input::Current();
  if (!input.GetMouseButtonDown() || !face_ || PressOnInterface(input.mousePosition())) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()));
  if (!hit || !hit->collider) return;
  const engine::GameObject& touched = hit->collider->gameObject();
  if (touched.layer() == kTapFaceLayer && &touched == face_.get()) Hit();
}

void TapTap::Hit() {
  // Read before the face is destroyed, since the burst effect needs the place afterwards.
  const glm::vec3 at = face_->transform().position();
  world().Destroy(face_.get());
  face_ = {};
  if (TapFx) TapFx(at);
  VibrationManager::Instance()->SmallVibration();
  --Rounds;
  ShowRounds();
  if (Rounds <= 0) {
    Win();
    return;
  }
  SpawnFace();
}

void TapTap::Win() {
  won_ = true;
  LevelResult::ReportWin();
}

}  // namespace minigames
