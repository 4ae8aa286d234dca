/*
 * Counts ticks of contact with the beard and ends the level when there are enough.
 * ShaveLevel::Start passes the level's step count to the shared Shave through Init, which also
 * looks up the pool and the beard. From then on Update does the counting and calls WinShave once.
 */
#include "minigames/painting/shave.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/store/prefs.h"
#include "game/seam/level_result.h"
#include "minigames/painting/painting_surface.h"

void Shave::Init(int winSteps) {
  pooler = GetComponent<ObjectPooler>() ? GetComponent<ObjectPooler>()->handle<ObjectPooler>()
                                        : engine::Handle<ObjectPooler>();
  // Found by tag, so the beard must already exist in the world when Init runs.
  engine::GameObject* beard = world().FindWithTag(kBeardTag);
  Beard = beard ? beard->handle() : engine::Handle<engine::GameObject>();
  WinSteps = winSteps;
}

void Shave::Update() {
  const engine::Input& input = engine::Input::Current();
  engine::Camera* camera = engine::Camera::main();
  if (!input.GetMouseButton() || !camera || !LevelResult::IsPlaying(gameObject()) || painting::PressTakenByInterface())
    return;
  // No layer mask here: anything with a collider in front of the beard takes the hit and stops the
  // shaving.
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()));
  if (!hit || hit->collider->gameObject().layer() != kBeardLayer || Win) return;
  engine::Log::Info("SHAVE!!");
  if (!pooler) throw std::out_of_range("no pool with tag 'Eraser'");
  pooler->SpawnFromPool(kEraserTag, hit->point, glm::quat(1, 0, 0, 0));
  ++steps;
  if (steps >= WinSteps) {
    Win = true;
    WinShave();
  }
}

void Shave::WinShave() {
  if (Beard) Beard->SetActive(false);
  const int index = engine::Prefs::GetInt(kLevelKey, 0);
  const int count = static_cast<int>(levels.size());
  // Steps the counter and wraps it: with three layouts 0, 1, 2, 0. The count is signed, so an
  // empty list compares with -1 and stores 0.
  engine::Prefs::SetInt(kLevelKey, index < count - 1 ? index + 1 : 0);
  LevelResult::ReportWin();
}

void ShaveLevel::Start() {
  if (Shave::Instance.get()) Shave::Instance->Init(WinSteps);
}
