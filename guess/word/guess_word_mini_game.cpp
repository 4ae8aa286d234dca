/*
 * Runs the word trace. Start shuffles the word, sets one tile per character on the circle and
 * subscribes to it; then a press opens a trace, tiles under the pointer extend or shorten it, and
 * the release judges it. The trace is _guessingWord, and a tile's _used flag says whether it is in
 * that list, so the two must change together.
 */
#include "guess/word/guess_word_mini_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/random.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"

namespace {

// Every character gets a fresh random key and the word is sorted by the keys:
// every order is equally likely.
std::string Shuffled(const std::string& word) {
  std::vector<std::pair<float, char>> keyed;
  for (char c : word) keyed.emplace_back(engine::Random::Range(0.f, 1.f), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (const auto& [key, c] : keyed) out.push_back(c);
  return out;
}

}  // namespace

void GuessWordMiniGame::Awake() {
  _guessingWord.clear();
  Letters.clear();
  _guessingWord.reserve(WordAnswer.size());
}

void GuessWordMiniGame::Start() {
  const int n = static_cast<int>(WordAnswer.size());
  _numberOfElements = n;
  _randowAnswer = Shuffled(WordAnswer);
  Positions.assign(static_cast<std::size_t>(std::max(0, n)), glm::vec3(0));
  if (n <= 0 || !LetterTile || !BigCircle) return;
  for (int i = 0; i < n; ++i) {
    // The i-th share of a full turn, in radians: with 4 letters tile 1 is at 90 degrees, which at
    // Radius 2.5 is (0, 2.5).
    const float angle = (360.f / static_cast<float>(n)) * static_cast<float>(i) * std::numbers::pi_v<float> / 180.f;
    Positions[static_cast<std::size_t>(i)] = {Radius * std::cos(angle), Radius * std::sin(angle), 0};
    Letter* tile = LetterTile(*BigCircle);
    tile->Init(_randowAnswer[static_cast<std::size_t>(i)]);
    tile->MouseOver.Add([this](Letter* t) { OnOver(t); });
    tile->MouseDown.Add([this] { OnDown(); });
    tile->MouseUp.Add([this] { OnUp(); });
    tile->transform().SetLocalPosition(Positions[static_cast<std::size_t>(i)]);
    Letters.push_back(tile);
  }
}

void GuessWordMiniGame::OnDown() {
  if (!LevelResult::IsPlaying(gameObject())) return;
  // No tile is picked here: the pressed one is added by its own MouseOver, raised from Update
  // while the pointer is on it.
  _playing = true;
}

void GuessWordMiniGame::OnOver(Letter* tile) {
  if (!_playing || !tile) return;
  if (!tile->_used) {
    _guessingWord.push_back(tile);
    tile->_used = true;
    tile->Paint(ColorSelected);
    _lastLetter = tile;
    VibrationManager::Instance()->SmallVibration();
    return;
  }
  // Back onto the tile before the last: the last one is dropped. Resting on
  // the last one, or crossing an older one, changes nothing.
  const std::size_t count = _guessingWord.size();
  // With C, A, T traced, moving back onto A drops T. A is then the last tile, so staying on it
  // drops nothing more. Asking for two tiles also ensures that one is left for _lastLetter.
  if (count >= 2 && _guessingWord[count - 2] == tile) {
    Unselect(*_guessingWord.back());
    _guessingWord.pop_back();
    _lastLetter = _guessingWord.back();
  }
}

void GuessWordMiniGame::Unselect(Letter& tile) {
  tile._used = false;
  tile.Paint(engine::Color::White());
}

void GuessWordMiniGame::OnUp() {
  if (!_playing) return;
  _playing = false;
  if (CheckWin()) {
    rightWord.Invoke();
    LevelResult::ReportWin();
    return;
  }
  // A release before any tile was picked does not count as a wrong word.
  if (!_guessingWord.empty()) wrongWord.Invoke();
  CleanGuessedWords();
}

bool GuessWordMiniGame::CheckWin() const {
  if (_guessingWord.size() != WordAnswer.size()) return false;
  // Letters are compared, not tiles, so two tiles with the same letter are interchangeable.
  for (std::size_t k = 0; k < _guessingWord.size(); ++k)
    if (_guessingWord[k]->CharLetter() != WordAnswer[k]) return false;
  return true;
}

void GuessWordMiniGame::CleanGuessedWords() {
  for (Letter* tile : _guessingWord) Unselect(*tile);
  _guessingWord.clear();
  _lastLetter = nullptr;
}
