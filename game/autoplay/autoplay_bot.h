#pragma once
// The autoplay bot: plays levels headless like a player would, through the
// real input path. Each sub-level is played by its type's solver; result
// screens, popups and the level map are answered by tapping their buttons.
// At the end it prints a summary and asks the app to quit.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "engine/input/input.h"
#include "game/autoplay/soak_checker.h"
#include "game/autoplay/type_tally.h"
#include "game/seam/level_solver.h"

class Gamemanager;
class UiWindow;

struct AutoplaySummary {
  int won = 0;
  int lost = 0;
  int skipped = 0;
  int stuck = 0;  // levels the bot could not finish
  int coins = 0;
  int showLevel = 0;
  int tier = 0;
  int islandVisits = 0;
  int coinsSpentOnIslands = 0;
  int bonusLevels = 0;
  bool complete = false;
  TypeTally types;  // by the level type's builder name
  std::string Describe() const;
  // One line a type, by name, for the lines after Describe().
  std::string DescribeTypes() const;
};

class AutoplayBot : public engine::Behaviour, public BotFinger {
 public:
  int levelsToPlay = 10;
  double loseRate = 0.1;
  double stuckAfterSeconds = 90;  // of game time on one sub-level
  int visitIslandsEvery = 0;      // levels between visits to the island scene (0: never)
  double maxIslandVisitSeconds = 30;
  // The soak run: besides losing, the bot skips levels for a video now and then, asks for the
  // victory screen's extra video, and checks the store after every level (SoakChecker).
  bool soak = false;
  double skipRate = 0.3;
  bool unpaidSkips = true;  // the fail screen's skip, which pays no reward
  double boostRate = 0.3;
  std::optional<soak::Reported> reportedBeforeKill;

  ~AutoplayBot() override;
  double bonusAcceptRate = 0.5;  // how often the bot takes the bonus offer

  void Awake() override;
  void Update() override;

  // BotFinger: queued, applied by FeedInput at the start of the next frame.
  void Press(glm::vec2 screen) override;
  void Move(glm::vec2 screen) override;
  void Release(glm::vec2 screen) override;
  // The backend calls this while pumping events.
  void FeedInput(engine::Input& input);

  const AutoplaySummary& summary();
  static inline engine::Singleton<AutoplayBot, engine::SingletonRules{.survivesSceneLoads = true}> instance;

 private:
  struct FingerEvent {
    enum class Kind { Press, Move, Release } kind;
    glm::vec2 at;
  };
  enum class IslandStep { Select, Hold, Leave };
  void PlayCurrentSubLevel();
  void StartSolver(Gamemanager& gm);
  void SetSolverAside();
  bool ScreenInTheWay() const;
  bool WantsIslandVisit() const;
  bool VisitIslands();
  bool HoldOverIsland(double now);
  void TakeFigures();
  void AnswerScreens();
  bool TapButtonNamed(const char* name);
  bool TapObject(engine::GameObject& button);
  bool TapCloseOf(engine::GameObject& popup);
  bool TapChildNamed(engine::GameObject& popup, const char* name);
  bool AnswerPopup(engine::GameObject& popup);
  bool PlayBonusLevel();
  void Finish();
  void StartSoak();
  void CheckAfterLevel();
  bool SoakTaps(UiWindow* current);

  std::deque<FingerEvent> queue_;
  engine::Handle<engine::GameObject> playing_;
  double playingSince_ = 0;
  engine::RoutineId solverRoutine_ = 0;
  double solverEndedCheck_ = 0;
  bool solverDone_ = false;
  double nextTapAt_ = 0;
  int lastShowLevel_ = 0;
  bool sawVictory_ = false;
  IslandStep islandStep_ = IslandStep::Select;
  bool inIslands_ = false;
  bool holding_ = false;
  int holdCoins_ = 0;
  int spentBefore_ = 0;
  int lastIslandVisit_ = 0;
  double holdChangedAt_ = 0;
  double islandVisitStartedAt_ = 0;
  bool levelEnded_ = false;
  engine::Handle<Gamemanager> lastManager_;
  bool sawFail_ = false;
  bool bonusDecided_ = false;  // per level: whether the bot takes this level's bonus offer
  bool bonusAccepted_ = false;
  bool sawBonusVictory_ = false;
  AutoplaySummary summary_;
  SubLevelTally tally_;
  std::unique_ptr<soak::SoakChecker> checker_;
  bool triedSkip_ = false;
  bool triedBoost_ = false;

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
};
