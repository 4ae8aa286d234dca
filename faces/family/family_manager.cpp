/*
 * Takes a level from its start to its result. Start sets up the tutorial and finds the equals
 * sign, Update hides the tutorial at the first press, and Win or Fail records the result, places a
 * stamp, swaps the equals sprite and reports to LevelResult.
 */
#include "faces/family/family_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"

namespace faces {

void FamilyManager::Awake() {
  // Each sub-level of a row brings its own manager; the first one answers
  // for code that has no face at hand.
  if (!Instance) Instance = handle<FamilyManager>();
}

FamilyManager* FamilyManager::For(const engine::GameObject& object) {
  if (auto* own = object.GetComponentInParent<FamilyManager>()) return own;
  return Instance.get();
}

void FamilyManager::Start() {
  StartTutorialFromFlow();
  TutorialOn = true;
  equals = Helper::FindTagWithinChildren(gameObject(), "EQUALS");
}

void FamilyManager::StartTutorialFromFlow() {
  const LevelResult* flow = LevelResult::Current();
  if (!flow) return;
  if (!flow->IsRestartOff() && !flow->IsMultiLevelOn() && !levels.empty()) {
    const int i = engine::Prefs::GetInt(kFamilyLevelKey, 0);
    levels.at(static_cast<std::size_t>(i))->SetActive(true);
    if (tutorial) tutorial->SetActive(i == 0);
  }
  // With several levels in a row, the tutorial is switched on only while the stored "multi_level"
  // is 0.
  if (flow->IsMultiLevelOn() && engine::Prefs::GetInt("multi_level", 0) == 0 && tutorial) tutorial->SetActive(true);
}

void FamilyManager::Update() {
  // TutorialOn works as a latch: the first press clears it, and later calls return here at once.
  if (!TutorialOn || !world().input().GetMouseButtonDown()) return;
  if (tutorial) tutorial->SetActive(false);
  TutorialOn = false;
}

// The stamp goes under the flow's current level if there is one, otherwise under this manager's
// own object.
engine::GameObject& FamilyManager::StampParent() {
  if (const LevelResult* flow = LevelResult::Current(); flow && flow->CurrentLevel()) return *flow->CurrentLevel();
  return gameObject();
}

void FamilyManager::Stamp(const engine::Template& stamp) {
  if (!stamp) return;
  engine::GameObject& parent = StampParent();
  world().Instantiate(stamp, parent.transform().position(), glm::quat(1, 0, 0, 0), &parent.transform());
}

void FamilyManager::SetEqualsSprite(const engine::SpritePtr& sprite) {
  if (!equals) return;
  if (auto* renderer = equals->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void FamilyManager::Win() {
  result_ = Result::Won;
  Stamp(win_stamp);
  SetEqualsSprite(win_equals);
  const int i = engine::Prefs::GetInt(kFamilyLevelKey, 0);
  const int last = static_cast<int>(levels.size()) - 1;
  // With three levels, last is 2: a stored 0 becomes 1, 1 becomes 2, and 2 becomes 5. With an
  // empty list last is -1, so a stored 0 goes straight to 5.
  engine::Prefs::SetInt(kFamilyLevelKey, i < last ? i + 1 : kFamilyLevelAfterLast);
  LevelResult::ReportWin();
}

void FamilyManager::Fail() {
  result_ = Result::Lost;
  Stamp(fail_stamp);
  SetEqualsSprite(wrong_equals);
  LevelResult::ReportLose();
}

}  // namespace faces
