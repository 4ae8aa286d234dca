#pragma once
// Remember the order: a row of faces shows during a countdown, then slides
// down into a shuffled row, and the player drags each face back into the
// answer slot where it stood. The drop that fills the last empty slot
// decides: every face right wins (and moves "memorizeit_level" on), any
// face wrong loses.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/text/text_label.h"
#include "faces/holders/drag_face.h"
#include "faces/holders/memo_solution.h"
#include "faces/model/person.h"

namespace minigames {

struct MemorizeItData {
  int TimeWaiting = 3;                // seconds of the countdown
  std::vector<faces::Person> Faces;   // in their starting order
  std::vector<int> RandomPositions;   // face k slides to FinalPositionsPositions[RandomPositions[k]]
  float DistanceBetweenFaces = 2.6f;  // how far apart the rows' places are
};

struct MemorizeLevelsData {
  std::vector<MemorizeItData> Levels;
};

class MemorizeIt : public engine::Behaviour {
 public:
  static constexpr const char* MemorizeItKey = "memorizeit_level";
  static constexpr int kShuffledOrderBase = 30;

  MemorizeLevelsData LevelsData;
  engine::Transform* FacesParent = nullptr;
  std::vector<engine::Transform*> InitialPositions;         // face k starts at anchor k
  std::vector<engine::Transform*> FinalPositionsPositions;  // where the shuffle sends them
  engine::TextLabel* CounterText = nullptr;
  std::vector<MemoSolution*> Solutions;
  // Places the anchors and slots for the chosen layout (the level's builder).
  std::function<void(MemorizeIt&, const MemorizeItData&)> layout;
  // Makes one face to remember under the parent (a face template).
  std::function<engine::GameObject*(engine::Transform* parent, const faces::Person& face, int index)> faceTemplate;
  // Tells the level's look that the row has gone (the prompt changes) and
  // that the last drop decided (true: won).
  std::function<void()> Shuffled;
  std::function<void(bool)> Decided;

  int levelIndex = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartMinigame();
  void MoveToRandomPositions();
  void CheckSolution();

  const MemorizeItData& currentData() const { return _currentData; }
  const std::vector<engine::GameObject*>& faces() const { return _faces; }
  bool started() const { return _started; }
  bool initialized() const { return _initialized; }
  bool decided() const { return _decided; }

 protected:
  bool WantsTick() const override { return true; }

 private:
  void ShowCount(int seconds);
  void Win();
  void Fail();

  MemorizeItData _currentData;
  std::vector<engine::GameObject*> _faces;
  float _timeToStart = 0;
  int _shownCount = -1;
  bool _started = false;
  bool _initialized = false;
  bool _decided = false;
};

}  // namespace minigames
