#include "game/autoplay/autoplay_bot.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/art/game_art.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"
#include "game/managers/ab_test_manager.h"
#include "game/seam/scene_names.h"
#include "meta/island/main_meta_controller.h"
#include "platform/platform_services.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_bonus_screen.h"
#include "ui/screens/victory_screen.h"

std::string AutoplaySummary::Describe() const {
  return fmt::format(
      "autoplay: won {}, lost {}, skipped {}, stuck {}; coins {}, show_level {}, tier {}; "
      "island visits {}, coins spent there {}; bonus levels {}",
      won, lost, skipped, stuck, coins, showLevel, tier, islandVisits, coinsSpentOnIslands, bonusLevels);
}

std::string AutoplaySummary::DescribeTypes() const {
  std::string lines;
  for (const auto& [type, counts] : types) lines += DescribeType(type, counts) + "\n";
  return lines;
}

void AutoplayBot::Awake() { lastShowLevel_ = engine::Prefs::GetInt("show_level"); }

AutoplayBot::~AutoplayBot() = default;

namespace {
int Reward() { return VictoryScreen::instance.get() ? VictoryScreen::instance->coinsForWin : 200; }
int Variant() { return ABTestManager::Instance() ? static_cast<int>(ABTestManager::Instance()->Variant()) : 0; }
int Tiers() { return EmojiProgressionManager::Instance()->TierCount(); }

// The current sub-level's builder name, through its template id in the row.
std::string TypeOf(const Gamemanager& gm) {
  const std::string fallback = gm.currentLevel ? gm.currentLevel->name() : "unknown";
  if (gm.multiLevels.empty()) return fallback;
  const MultiLevel& row = gm.multiLevels.at(static_cast<std::size_t>(gm.Level()));
  const auto index = static_cast<std::size_t>(gm.current_multi_level);
  const LevelCatalogue* catalogue = LevelCatalogue::Installed();
  if (!catalogue || index >= row.ids.size()) return fallback;
  const auto record = catalogue->templates.find(row.ids[index]);
  if (record == catalogue->templates.end()) return fallback;
  return record->second.value("builder", fallback);
}
}  // namespace

// Once the gameplay scene is up (the variant known, the screens made).
void AutoplayBot::StartSoak() {
  checker_ =
      std::make_unique<soak::SoakChecker>(island::LoadIslandCatalogue(art::ContentDir() / "islands/islands.json"));
  checker_->everyLevelPays = !unpaidSkips;
  checker_->Start(reportedBeforeKill, Reward(), Tiers(), Variant());
}

void AutoplayBot::CheckAfterLevel() {
  if (checker_) checker_->AfterLevel(summary_.won + summary_.skipped, summary_.won, Reward(), Tiers(), Variant());
}

// The soak run's extra choices: a skip for a video on the fail screen or from
// the in-game button after a loss, and the victory screen's extra video.
bool AutoplayBot::SoakTaps(UiWindow* current) {
  if (!soak) return false;
  if (current == FailedScreen::instance.get() && unpaidSkips && engine::Random::value() < skipRate)
    return TapButtonNamed("SkipButton");
  if (current == VictoryScreen::instance.get() && !triedBoost_) {
    triedBoost_ = true;
    return engine::Random::value() < boostRate && TapButtonNamed("MoreIQButton");
  }
  if (current == InGameScreen::instance.get() && !triedSkip_ && Gamemanager::LevelLost > 0) {
    // Before the solver starts, so its drags don't come between the press and the release.
    engine::GameObject* skip = world().Find("SkipLevelButton");
    if (!skip || !skip->activeInHierarchy()) return false;
    triedSkip_ = true;
    return engine::Random::value() < skipRate && TapObject(*skip);
  }
  return false;
}

void AutoplayBot::Press(glm::vec2 at) { queue_.push_back({FingerEvent::Kind::Press, at}); }
void AutoplayBot::Move(glm::vec2 at) { queue_.push_back({FingerEvent::Kind::Move, at}); }
void AutoplayBot::Release(glm::vec2 at) { queue_.push_back({FingerEvent::Kind::Release, at}); }

void AutoplayBot::FeedInput(engine::Input& input) {
  // One event a frame, like a real finger: a press and its release never share a frame.
  if (queue_.empty()) return;
  const FingerEvent e = queue_.front();
  queue_.pop_front();
  switch (e.kind) {
    case FingerEvent::Kind::Press: input.PointerPress(e.at); break;
    case FingerEvent::Kind::Move: input.PointerMove(e.at); break;
    case FingerEvent::Kind::Release: input.PointerRelease(e.at); break;
  }
}

bool AutoplayBot::AnswerPopup(engine::GameObject& popup) {
  // The bonus offer is taken now and then; it costs a video, then the bonus scene plays.
  if (BonusLevelPopup::instance.get() && &popup == &BonusLevelPopup::instance->gameObject()) {
    if (!bonusDecided_) {
      bonusDecided_ = true;
      bonusAccepted_ = engine::Random::value() < bonusAcceptRate;
    }
    if (bonusAccepted_ && TapChildNamed(popup, "Button Play")) return true;
  }
  return TapCloseOf(popup);
}

// In the bonus scene: the nails, then the bonus victory window's way back.
bool AutoplayBot::PlayBonusLevel() {
  VictoryBonusScreen* victory = VictoryBonusScreen::instance.get();
  if (victory && WindowManager::instance.get() && WindowManager::instance->currentScreen == victory) {
    if (!sawBonusVictory_) {
      sawBonusVictory_ = true;
      ++summary_.bonusLevels;
      nextTapAt_ = world().time().unscaledTime() + 1.5;
      return false;
    }
    return TapButtonNamed("ContinueButton");
  }
  BonusLevelManager* bonus = BonusLevelManager::Instance.get();
  engine::GameObject* level = bonus ? bonus->bonusLevel() : nullptr;
  if (level && playing_.get() == level && world().time().time() - playingSince_ > stuckAfterSeconds) {
    engine::Log::Error("autoplay: stuck on the bonus level");
    ++summary_.stuck;
    Finish();
  }
  if (!level || playing_.get() == level) return false;
  LevelSolver* solver = LevelSolvers::For(*level);
  if (!solver) return false;
  playing_ = level->handle();
  playingSince_ = world().time().time();
  sawBonusVictory_ = false;
  solverRoutine_ = StartRoutine(solver->Play(playing_, *this, false));
  return false;
}

bool AutoplayBot::TapChildNamed(engine::GameObject& popup, const char* name) {
  std::vector<engine::GameObject*> stack{&popup};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    if (o->name() == name && o->activeInHierarchy()) return TapObject(*o);
    for (engine::Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
  }
  return false;
}

// Popups close from their red X, named "Close" by the interface kit.
bool AutoplayBot::TapCloseOf(engine::GameObject& popup) { return TapChildNamed(popup, "Close"); }

bool AutoplayBot::TapButtonNamed(const char* name) {
  engine::GameObject* button = world().Find(name);
  return button && TapObject(*button);
}

bool AutoplayBot::TapObject(engine::GameObject& button) {
  auto* rect = button.GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  const engine::Rect r = rect->ScreenBounds();
  const glm::vec2 at = r.center();
  Press(at);
  Release(at);
  return true;
}

void AutoplayBot::PlayCurrentSubLevel() {
  Gamemanager* gm = Gamemanager::Instance.get();
  if (!gm || gm->End || !gm->currentLevel || gm->IsDestroyed()) return;
  if (ScreenInTheWay()) {
    SetSolverAside();
    // A dialog that never goes away is as stuck as a level that never ends.
    if (world().time().time() - playingSince_ > stuckAfterSeconds * 2) {
      engine::Log::Error("autoplay: stuck behind a dialog");
      ++summary_.stuck;
      tally_.Stuck();
      Finish();
    }
    return;
  }
  if (playing_.get() == gm->currentLevel) {
    if (world().time().time() - playingSince_ > stuckAfterSeconds) {
      engine::Log::Errorf("autoplay: stuck on {} (level {})", gm->currentLevel->name(), gm->level + 1);
      ++summary_.stuck;
      tally_.Stuck();
      Finish();
      return;
    }
    // The solver has done its part but the level goes on (a tap was lost under
    // a dialog, say): play it again after a moment.
    if (!world().routines().IsRunning(solverRoutine_) && world().time().time() - solverEndedCheck_ > 3) {
      solverEndedCheck_ = world().time().time();
      if (!solverDone_) {
        solverDone_ = true;
        return;
      }
      solverDone_ = false;
      StartSolver(*gm);
    }
    return;
  }
  if (gm->RayCatcher && gm->RayCatcher->activeInHierarchy()) return;  // the camera is still travelling
  LevelSolver* solver = LevelSolvers::For(*gm->currentLevel);
  if (!solver) {
    engine::Log::Errorf("autoplay: no solver knows {}", gm->currentLevel->name());
    tally_.Start(gm->gameObject(), *gm->currentLevel, TypeOf(*gm));
    tally_.Stuck();
    ++summary_.stuck;
    Finish();
    return;
  }
  if (WindowManager* windows = WindowManager::instance.get(); windows && SoakTaps(windows->currentScreen)) return;
  playing_ = gm->currentLevel->handle();
  playingSince_ = world().time().time();
  tally_.Start(gm->gameObject(), *gm->currentLevel, TypeOf(*gm));
  StartSolver(*gm);
}

// A dialog that opens mid-level (the bonus offer, say) needs the finger the
// solver may be holding down: a press on the dialog while it is held is no
// press at all, and the dialog's release would lift the solver's hold behind
// its back. So the solver stops, its finger comes up first, and the sub-level
// is played again from where it stands once the dialog has gone.
void AutoplayBot::SetSolverAside() {
  if (!world().routines().IsRunning(solverRoutine_)) return;
  StopRoutine(solverRoutine_);
  solverRoutine_ = 0;
  queue_.clear();
  const engine::Input& input = world().input();
  if (input.GetMouseButton()) Release(input.mousePosition());
  playing_ = {};
}

void AutoplayBot::StartSolver(Gamemanager& gm) {
  LevelSolver* solver = LevelSolvers::For(*gm.currentLevel);
  if (!solver) return;
  const bool lose = engine::Random::value() < loseRate;
  tally_.ChoseLose(lose);
  solverRoutine_ = StartRoutine(solver->Play(playing_, *this, lose));
  solverEndedCheck_ = world().time().time();
  solverDone_ = false;
}

// A dialog (a popup, an advert, the store's review) takes every press: wait for it to go.
bool AutoplayBot::ScreenInTheWay() const {
  if (platform::PlatformServices::IsInstalled() && !platform::PlatformServices::Get().OpenTestScreens().empty())
    return true;
  PopupManager* popups = PopupManager::Instance();
  return popups && popups->currentPopup;
}

void AutoplayBot::AnswerScreens() {
  if (!queue_.empty() || world().time().unscaledTime() < nextTapAt_) return;
  WindowManager* windows = WindowManager::instance.get();
  UiWindow* current = windows ? windows->currentScreen : nullptr;
  bool tapped = false;
  if (PopupManager* popups = PopupManager::Instance(); popups && popups->currentPopup) {
    tapped = AnswerPopup(popups->currentPopup->gameObject());
  } else if (world().activeSceneName() == Scenes::kBonus) {
    tapped = PlayBonusLevel();
  } else if (current && current == VictoryScreen::instance.get() && current->gameObject().activeSelf()) {
    if (!sawVictory_) {
      // Watch the coins land and the meter fill, as a player would.
      sawVictory_ = true;
      tally_.Won();
      nextTapAt_ = world().time().unscaledTime() + 1.5;
      return;
    }
    tapped = SoakTaps(current) || TapButtonNamed("NextButton") || TapButtonNamed("NoThanksButton");
  } else if (current && current == FailedScreen::instance.get() && current->gameObject().activeSelf()) {
    if (!sawFail_) {
      sawFail_ = true;
      ++summary_.lost;
      tally_.Lost();
    }
    tapped = SoakTaps(current) || TapButtonNamed("RestartButton");
  } else if (world().activeSceneName() == "SagaMap") {
    tapped = TapButtonNamed("ContinueButton");
  } else if (world().activeSceneName() == "MetaCore") {
    tapped = VisitIslands();
  } else if (inIslands_) {
    inIslands_ = false;
  } else if (current && current == InGameScreen::instance.get() && WantsIslandVisit()) {
    tapped = TapButtonNamed("MetaButton");
  }
  if (tapped) nextTapAt_ = world().time().unscaledTime() + 0.6;
}

bool AutoplayBot::WantsIslandVisit() const {
  const int played = summary_.won + summary_.skipped;
  return visitIslandsEvery > 0 && played > 0 && played % visitIslandsEvery == 0 && played != lastIslandVisit_ &&
         Gamemanager::Instance.get() && !Gamemanager::Instance->End;
}

// In the island scene: build, hold the finger down until the coins stop
// going, then back out through the filler's Back and the chooser's Home.
bool AutoplayBot::VisitIslands() {
  const double now = world().time().unscaledTime();
  if (!inIslands_) {
    inIslands_ = true;
    ++summary_.islandVisits;
    islandVisitStartedAt_ = now;
    islandStep_ = IslandStep::Select;
    spentBefore_ = engine::Prefs::GetInt("COINS");
  }
  lastIslandVisit_ = summary_.won + summary_.skipped;
  switch (islandStep_) {
    case IslandStep::Select:
      // The scene opens on the current island's filler; the chooser's Build
      // button leads there too. With every island finished there is neither.
      if (world().Find("Back") || TapButtonNamed("Select")) {
        islandStep_ = IslandStep::Hold;
        return true;
      }
      if (now - islandVisitStartedAt_ > 3) islandStep_ = IslandStep::Leave;
      return false;
    case IslandStep::Hold: return HoldOverIsland(now);
    case IslandStep::Leave: return TapButtonNamed("Back") || TapButtonNamed("Home");
  }
  return false;
}

bool AutoplayBot::HoldOverIsland(double now) {
  const glm::vec2 middle{world().screen().width / 2.f, world().screen().height * 0.45f};
  // The fill steps spend the scene's working balance; the store hears of it when the hold ends.
  MainMetaController* meta = MainMetaController::instance.get();
  const int coins = meta ? meta->_currentCoins : engine::Prefs::GetInt("COINS");
  if (!holding_) {
    Press(middle);
    holding_ = true;
    holdCoins_ = coins;
    holdChangedAt_ = now;
    return false;
  }
  if (coins != holdCoins_) {
    holdCoins_ = coins;
    holdChangedAt_ = now;
  }
  // A finished island hands back to the chooser: let go, and build the next one.
  const bool islandDone = world().Find("Select") != nullptr;
  const bool timeUp = now - islandVisitStartedAt_ >= maxIslandVisitSeconds;
  // Between two objects the fill waits out a pause and a bounce, so only a
  // longer stall means the hold has stopped spending.
  const bool spent = coins <= 0 || now - holdChangedAt_ >= 3;
  if (!islandDone && !timeUp && !spent) return false;
  Release(middle);
  holding_ = false;
  islandStep_ = islandDone && !timeUp && coins > 0 ? IslandStep::Select : IslandStep::Leave;
  summary_.coinsSpentOnIslands += spentBefore_ - coins;
  spentBefore_ = coins;
  return true;
}

void AutoplayBot::Update() {
  if (summary_.complete) return;
  const int shown = engine::Prefs::GetInt("show_level");
  if (shown != lastShowLevel_) {
    levelEnded_ = true;
    lastShowLevel_ = shown;
  }
  Gamemanager* gm = Gamemanager::Instance.get();
  if (gm && !gm->IsDestroyed() && lastManager_.get() != gm) {
    // A new level is on: the one before was won through the victory screen or skipped past it.
    lastManager_ = gm->handle<Gamemanager>();
    if (levelEnded_) (sawVictory_ ? summary_.won : summary_.skipped) += 1;
    levelEnded_ = false;
    sawVictory_ = false;
    sawFail_ = false;
    bonusDecided_ = false;
    triedSkip_ = false;
    triedBoost_ = false;
    if (soak && !checker_)
      StartSoak();
    else
      CheckAfterLevel();
  }
  if (gm && !gm->End) sawFail_ = false;
  if (summary_.won + summary_.skipped >= levelsToPlay) {
    Finish();
    return;
  }
  PlayCurrentSubLevel();
  AnswerScreens();
}

const AutoplaySummary& AutoplayBot::summary() {
  // A run cut short by --frames still reports where it got to.
  if (!summary_.complete) TakeFigures();
  summary_.types = tally_.types();
  return summary_;
}

void AutoplayBot::TakeFigures() {
  summary_.coins = engine::Prefs::GetInt("COINS");
  summary_.showLevel = engine::Prefs::GetInt("show_level");
  summary_.tier = engine::Prefs::GetInt("PROGRESSION_INDEX");
}

void AutoplayBot::Finish() {
  summary_.complete = true;
  TakeFigures();
  summary_.types = tally_.types();
  engine::Log::Info(summary_.Describe());
  if (checker_) {
    std::printf("soak: %d levels, %d checks, %d violations, %d stuck\n", summary_.won + summary_.skipped,
                checker_->checks(), checker_->violations(), summary_.stuck);
    std::fflush(stdout);
  }
  world().application().quitRequested = true;
}
