#pragma once
// The word trace: the word's letters lie shuffled on a circle; the player
// presses one and slides over the others in order. Sliding back onto the
// tile picked before the last one drops the last one. Lifting the finger
// checks the word: the word wins, anything else only clears the selection.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "guess/word/letter.h"

class GuessWordMiniGame : public engine::Behaviour {
 public:
  // A new tile under the circle, as the builder makes it.
  using LetterTemplate = std::function<Letter*(engine::Transform& parent)>;

  std::string WordAnswer;
  float Radius = 2.5f;
  // The tile template (Letter in the game's own naming; C++ keeps that for the class).
  LetterTemplate LetterTile;
  engine::Transform* BigCircle = nullptr;
  std::vector<glm::vec3> Positions;
  engine::Color ColorSelected = engine::Color::Hex(0xff9a1f);
  std::vector<Letter*> Letters;

  // Raised after a release that did not spell the word (the view shakes).
  engine::Event<> wrongWord;
  engine::Event<> rightWord;

  void Awake() override;
  void Start() override;

  bool CheckWin() const;
  void CleanGuessedWords();

  bool playing() const { return _playing; }
  const std::vector<Letter*>& guessingWord() const { return _guessingWord; }
  const std::string& shuffled() const { return _randowAnswer; }

 private:
  void OnDown();
  void OnOver(Letter* tile);
  void OnUp();
  void Unselect(Letter& tile);

  int _numberOfElements = 0;
  std::string _randowAnswer;
  bool _playing = false;
  std::vector<Letter*> _guessingWord;
  Letter* _lastLetter = nullptr;
};
