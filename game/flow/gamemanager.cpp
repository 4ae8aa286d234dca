/*
 * Runs one level from placement to result. Awake reads the stored position, places a row of
 * sub-levels side by side and starts the current one; a win then moves the camera to the next
 * sub-level in the same scene, or ends the level and stores the next position. Moving to another
 * level means writing the store and loading the scene again, where a new controller reads its
 * place from the keys. What must cross that load without being stored travels in the statics.
 */
#include "game/flow/gamemanager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "engine/core/camera.h"
#include "engine/core/process_statics.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/store/kill_point.h"
#include "engine/store/prefs.h"
#include "engine/store/store_change_scope.h"
#include "engine/store/stored_value.h"
#include "engine/text/text_label.h"
#include "game/flow/cam_movement.h"
#include "game/managers/ab_test_manager.h"
#include "game/managers/ads_manager.h"
#include "game/managers/analytics.h"
#include "game/managers/review.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/scene_names.h"
#include "game/utilities/helper.h"
#include "game/utilities/match_width.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_screen.h"
#include "ui/screens/win_reward.h"

using engine::Prefs;

// These outlive a scene load but not a launch: a new static also needs a line in the reset below.
int Gamemanager::LevelLost = 0;
bool Gamemanager::PlayedBonuLevel = false;
bool Gamemanager::RestartedLevel = false;
int Gamemanager::LastLevel = 0;
std::vector<engine::Template> Gamemanager::PendingTestLevels;

namespace {

// A fresh launch finds the flags as above.
[[maybe_unused]] const bool kStaticsRegistered = engine::RegisterProcessStatics("Gamemanager", [] {
  Gamemanager::LevelLost = 0;
  Gamemanager::PlayedBonuLevel = false;
  Gamemanager::RestartedLevel = false;
  Gamemanager::LastLevel = 0;
  Gamemanager::PendingTestLevels.clear();
});

void SetLabel(engine::GameObject& object, const std::string& text, engine::Color color) {
  if (auto* label = object.GetComponent<engine::TextLabel>()) {
    label->text = text;
    label->color = color;
  } else if (auto* uiText = object.GetComponent<engine::ui::Text>()) {
    uiText->text = text;
    uiText->color = color;
  }
}

Analytics* Report() { return Analytics::Instance(); }

}  // namespace

// Past its end the list cycles without its first row. With 10 rows, level 9 plays row 9, level 10
// plays 10 % 9 + 1 = 2 and level 18 plays row 1. A count of 1 would divide by zero, hence the
// exception.
int Gamemanager::WrapLevel(int lvl, int count) {
  if (lvl < count) return lvl;
  if (count < 2) throw std::out_of_range("the level list needs two entries to cycle past its end");
  return lvl % (count - 1) + 1;
}

bool Gamemanager::IsCovered() const {
  const PopupManager* popups = PopupManager::Instance();
  const AdsManager* ads = AdsManager::Instance();
  return (popups && popups->currentPopup) || (ads && ads->VideoOnScreen());
}

int Gamemanager::Level() const { return WrapLevel(level, static_cast<int>(multiLevels.size())); }

std::string Gamemanager::LevelName() const {
  if (multiLevels.empty()) return fmt::format("level {}", level + 1);
  const MultiLevel& row = multiLevels.at(static_cast<std::size_t>(Level()));
  return fmt::format("{}", fmt::join(row.ids, "+"));
}

int Gamemanager::TemplatesInCurrentMultiLevel() const {
  return static_cast<int>(multiLevels.at(static_cast<std::size_t>(Level())).levels.size());
}

const MultiLevelsData& Gamemanager::DataForVariant() {
  const int variant = ABTestManager::Instance() ? static_cast<int>(ABTestManager::Instance()->Variant()) : 0;
  if (variant >= 0 && variant < static_cast<int>(MultiLevelsDatas.size()))
    return MultiLevelsDatas[static_cast<std::size_t>(variant)];
  // A remote value the game has no list for must not make every launch fail:
  // play the control list. The analytics dimension still carries the value.
  static bool told = false;  // once a launch, not at every level
  if (!std::exchange(told, true))
    engine::Log::Warningf("No level list for A/B variant {}; playing the CONTROL list", variant);
  return MultiLevelsDatas.at(0);
}

void Gamemanager::Awake() {
  world().application().targetFrameRate = 60;
  if (RayCatcher) RayCatcher->SetActive(false);
  if (auto* fit = GetComponent<MatchWidth>()) fit->SetUp();
  // Measured before PlaceLevels moves the camera, since the sub-level offsets and the camera's
  // steps are multiples of it. View edges at -5 and 5 give 7.5 + 5 = 12.5, a quarter more than the
  // view's 10.
  if (auto* camera = engine::Camera::main()) {
    const float right = camera->ViewportToWorldPoint({1, 0, 0}).x;
    const float left = camera->ViewportToWorldPoint({0, 0, 0}).x;
    width = 1.5f * right - left;
  }
  Provide([self = handle<Gamemanager>()]() -> LevelFlow* { return self.get(); });
  // Moving the picks out empties the static, so the next scene load returns to the stored list.
  if (!PendingTestLevels.empty()) {
    testLevel = true;
    testLevels = std::exchange(PendingTestLevels, {});
    developerPick = true;
  }
  if (!restarrOff) PlaceLevels();
  ShowBonusLevel();
}

void Gamemanager::PlaceLevels() {
  // With MultiLevelOn this value only stands until multi_level replaces it below.
  level = MultiLevelOn ? engine::stored::Int("level")
                       : engine::stored::Index("level", static_cast<int>(levels.size()), "levels");
  if (LevelText) LevelText->text = fmt::format("LEVEL {}", engine::stored::Counter("show_level") + 1);
  if (MultiLevelOn) {
    multiLevelsGO.clear();
    level = engine::stored::Counter("multi_level");
    multiLevels = DataForVariant().MultiLevels;
    if (testLevel && !testLevels.empty()) {
      // The stored level indexes the test list only where it fits: a single pick at level 12 plays
      // entry 0.
      const std::size_t index = level >= 0 && level < static_cast<int>(testLevels.size()) ? level : 0;
      PlaceTemplate(testLevels[index], 0);
      current_multi_level = 0;
      currentLevel = multiLevelsGO.at(0);
    } else {
      const auto& row = multiLevels.at(static_cast<std::size_t>(Level())).levels;
      for (std::size_t i = 0; i < row.size(); ++i) PlaceTemplate(row[i], width * static_cast<float>(i));
      // A row shortened by a content update or another A/B variant starts
      // again from its first sub-level.
      current_multi_level =
          engine::stored::Index("current_multi_level", static_cast<int>(row.size()), "sub-levels in its row");
      currentLevel = multiLevelsGO.at(static_cast<std::size_t>(current_multi_level));
      SetCurrentLevel(current_multi_level);
    }
  } else {
    engine::GameObject& single = *levels.at(static_cast<std::size_t>(level));
    single.SetActive(true);
    currentLevel = single.handle();
  }
  // The sub-level the scene opens on starts here; later ones in the row start when CamMovement
  // arrives.
  StartMinigameIfNeeded();
}

void Gamemanager::PlaceTemplate(const engine::Template& tmpl, float offset) {
  engine::GameObject* made = world().Instantiate(tmpl, levelsParent ? &levelsParent->transform() : nullptr);
  multiLevelsGO.push_back(engine::HandleTo(made));
  const glm::vec3 p = made->transform().position();
  made->transform().SetPosition({p.x + offset, p.y, 0});
  made->SetActive(true);
}

void Gamemanager::Start() {
  End = false;
  SetupInGameSublevels();
  if (RateUsManager* rate = RateUsManager::Instance()) rate->TryShowRateUs(level + 1);
  // The controller's own routine: it reads the controller after its delay,
  // so it must end with it (a restart can reload the scene within the 1 ms).
  StartRoutine(StartAnalytics());
}

engine::Routine Gamemanager::StartAnalytics() {
  co_await engine::Delay(1);
  if (Analytics* report = Report()) {
    report->Begin(engine::stored::Counter("show_level"));
    report->StartStep(level + 1, current_multi_level);
  }
}

void Gamemanager::OnDestroy() { LastLevel = level; }

void Gamemanager::Update() {
  if (world().input().GetKeyDown(engine::Key::W)) Win();
}

void Gamemanager::ShowBonusLevel() {
  // x mod 0 is x here, so a frequency of 0 never offers.
  const int n = level + 1;
  // With a frequency of 5, levels 4 and 9 are due, the fifth and tenth as the player counts them.
  const bool due = bonusLevelFrequency == 0 ? n == 0 : n % bonusLevelFrequency == 0;
  // A restart does not repeat the offer, and while PlayedBonuLevel is set there is none;
  // WaitAndWin clears it with the victory screen.
  if (!due || RestartedLevel || PlayedBonuLevel) return;
  if (PopupManager* popups = PopupManager::Instance(); popups && BonusLevelPopup::instance)
    popups->AddPopupToQueue(BonusLevelPopup::instance.get());
}

// ---- results -------------------------------------------------------------

void Gamemanager::Win() {
  // A level ends once: a second call (the W key on the victory screen, a
  // mini-game reporting twice) would count it and pay for it again.
  if (End) return;
  LevelLost = 0;
  RestartedLevel = false;
  // Must come before WinIncreaseLevel, which can move currentLevel on: the text belongs on the
  // sub-level just won.
  WinText();
  {
    // The new position and what the win pays are one change: a kill at any
    // moment keeps the whole win or none of it.
    engine::StoreChangeScope change;
    WinIncreaseLevel();
    // End is still false when the row has more sub-levels, so only the last one pays.
    if (End && WinScreenOn) StoreWinReward();
  }
  engine::KillPoint("win.stored");
  StartRoutine(WaitAndWin());
}

// Steps to the next sub-level or ends the level. In a row of three, wins at index 0 and 1 move to
// 1 and 2 and return early; the win at 2 sets End and stores the next position. A test level
// places one template only, so it ends at its first win.
void Gamemanager::WinIncreaseLevel() {
  if (MultiLevelOn && current_multi_level < TemplatesInCurrentMultiLevel() - 1 && !testLevel) {
    ++current_multi_level;
    Prefs::SetInt("current_multi_level", current_multi_level);
    currentLevel = multiLevelsGO.at(static_cast<std::size_t>(current_multi_level));
    if (InGameScreen::instance.get())
      InGameScreen::instance->SetupWidgets(current_multi_level, TemplatesInCurrentMultiLevel());
    // The index was raised above, so it already equals the finished sub-level's number counted
    // from 1; the report for the last sub-level has to add the one itself.
    if (Analytics* report = Report()) report->CompleteStep(level + 1, current_multi_level);
    return;
  }
  End = true;
  VibrationManager::Instance()->Victory();
  // A pick is a look at one template, off the list: the player stays where they were.
  if (developerPick) return;
  // The four keys of the position change together (a skip has no outer change).
  engine::StoreChangeScope change;
  // Read before it is raised, so Win reports the same number that StartAnalytics gave to Begin.
  const int shown = engine::stored::Counter("show_level");
  if (Analytics* report = Report()) {
    report->CompleteStep(level + 1, current_multi_level + 1);
    report->Win(shown, LevelName());
  }
  Prefs::SetInt("show_level", engine::stored::Increment(shown));
  engine::KillPoint("win.show_level");
  // "level" wraps as it is written, for play without rows: with 3 levels, 2 is followed by 0.
  Prefs::SetInt("level", level + 1 < static_cast<int>(levels.size()) ? level + 1 : 0);
  engine::KillPoint("win.level");
  Prefs::SetInt("current_multi_level", 0);
  engine::KillPoint("win.current_multi_level");
  // Not wrapped here: WrapLevel folds it into the list on reading.
  Prefs::SetInt("multi_level", engine::stored::Increment(level));
}

// Plays the effects, then after the pause takes at most one way on: the next sub-level, the
// victory window, or a reload when the win screen is off.
engine::Routine Gamemanager::WaitAndWin() {
  PlayConfetti();
  VibrationManager::Instance()->Victory();
  // Stays on through the camera slide until CamMovement switches it off on arrival; after a
  // finished level the next Awake does.
  if (RayCatcher) RayCatcher->SetActive(true);
  co_await engine::RealSeconds(1.5);
  engine::KillPoint("win.waited");
  if (MultiLevelOn && !End) {
    MoveCameraMultiLevel();
    SetupInGameSublevels();
  }
  if (WinScreenOn && End) {
    PlayedBonuLevel = false;
    if (WindowManager::instance.get()) WindowManager::instance->ShowWindow(VictoryScreen::instance.get());
    engine::KillPoint("win.victory_shown");
  }
  if (!restarrOff && End && !WinScreenOn) LoadAgainLevel();
}

// Leaves the stored position alone, so loading the scene again replays the same sub-level.
void Gamemanager::Lose() {
  if (End) return;
  ++LevelLost;
  End = true;
  VibrationManager::Instance()->Fail();
  if (Analytics* report = Report()) {
    report->FaileStep(level + 1, current_multi_level + 1);
    report->Lose(engine::stored::Counter("show_level"), LevelName());
  }
  if (WindowManager::instance.get()) WindowManager::instance->ShowWindow(FailedScreen::instance.get());
}

// Stores the same step as a win but pays no reward and shows no victory window. In the middle of a
// row it skips one sub-level, and the reload opens on the next.
void Gamemanager::SkipLevel() {
  RestartedLevel = false;
  WinIncreaseLevel();
  LoadAgainLevel();
}

// The flag survives the reload, where it holds back the bonus offer; a win or a skip clears it.
void Gamemanager::RestartLevel() {
  RestartedLevel = true;
  LoadAgainLevel();
}

void Gamemanager::LoadAgainLevel() { world().LoadScene(Scenes::kParents); }
void Gamemanager::GoToSagaMap() { world().LoadScene(Scenes::kSagaMap); }

// Does not check the lower end: the caller must make sure that level is above 0, and sets
// show_level itself if the plate is to follow.
void Gamemanager::PreviousLevel() {
  level -= 1;
  Prefs::SetInt("multi_level", level);
  Prefs::SetInt("current_multi_level", 0);
  LoadAgainLevel();
}

// lvl counts from 0 and may lie past the list, as WrapLevel folds it. The sub-level is reset
// because the old index belongs to another row.
void Gamemanager::LoadSpecificLevel(int lvl) {
  level = lvl;
  Prefs::SetInt("multi_level", lvl);
  Prefs::SetInt("current_multi_level", 0);
  LoadAgainLevel();
}

// Static, so it works from a scene without a controller: the pick waits in PendingTestLevels for
// the next Awake.
void Gamemanager::PlayTestLevel(engine::Template level) {
  PendingTestLevels = {std::move(level)};
  engine::World::Current().LoadScene(Scenes::kParents);
}

void Gamemanager::JumpTo28() {
  Prefs::SetInt("multi_level", 28);
  LoadAgainLevel();
}

// ---- texts, camera, effects ------------------------------------------------

void Gamemanager::WinText() {
  if (!currentLevel) return;
  engine::GameObject* label = FindTagWithinChildren(*currentLevel, "INSTRUCTIONS");
  if (!label || WinTexts.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(WinTexts.size()));
  SetLabel(*label, WinTexts[static_cast<std::size_t>(pick)], {4 / 255.f, 161 / 255.f, 1 / 255.f, 1});
}

void Gamemanager::LoseText() {
  engine::GameObject* label = world().FindWithTag("INSTRUCTIONS");
  if (!label || LoseTexts.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(LoseTexts.size()));
  SetLabel(*label, LoseTexts[static_cast<std::size_t>(pick)], {1, 0, 0, 1});
}

// Adds to where the camera is, so it fits one call per scene load. With a width of 12.5, index 2
// moves it 25 to the right, the offset PlaceTemplate was given for that sub-level.
void Gamemanager::SetCurrentLevel(int index) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 p = camera->transform().position();
  p.x += width * static_cast<float>(index);
  camera->transform().SetPosition(p);
}

void Gamemanager::MoveCameraMultiLevel() {
  engine::Camera* camera = engine::Camera::main();
  CamMovement* mover = camera ? camera->GetComponent<CamMovement>() : nullptr;
  if (!mover) return;
  // One width from where the camera stands now, so it must be at rest on the sub-level just won;
  // setting Move hands over to CamMovement's Update.
  const glm::vec3 p = camera->transform().position();
  mover->destination = {p.x + width, p.y, p.z};
  mover->Move = true;
}

void Gamemanager::StartMinigameIfNeeded() {
  if (!currentLevel) return;
  if (auto* start = currentLevel->GetComponent<StartMinigameEvent>()) start->InvokeStartMinigame();
}

void Gamemanager::SetupInGameSublevels() {
  // Without rows, as in single-level play, TemplatesInCurrentMultiLevel would throw.
  if (InGameScreen::instance.get() && !multiLevels.empty())
    InGameScreen::instance->SetupWidgets(current_multi_level, TemplatesInCurrentMultiLevel());
}

void Gamemanager::PlayConfetti() {
  if (!confetti) return;
  for (engine::Transform* child : confetti->transform().children())
    if (auto* effect = child->gameObject().GetComponent<engine::ParticleSystem>()) effect->Play();
}

engine::GameObject* Gamemanager::FindTagWithinChildren(engine::GameObject& parent, std::string_view tag) {
  return Helper::FindTagWithinChildren(parent, tag);
}
