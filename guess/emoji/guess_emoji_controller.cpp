/*
 * Runs the halves mix from set-up to the reported result. Awake trims the parents, settles the
 * target's two sources and makes the buttons, whose clicks call InstanceLine. From there Update
 * drags the line's free end, and Release either shrinks the line back or hands it to Accept, which
 * records the parent and redraws the question through SetChild. _currentParents and _lineRenderers
 * grow together, so one position names both a parent and its line. The second accepted line moves
 * _gameState out of Play, after which presses and drags are ignored.
 */
#include "guess/emoji/guess_emoji_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace Velmora {

void GuessEmojiController::Awake() {
  // Trimming comes first because erasing shifts the parents, and the source and button indices set
  // below refer to the trimmed list.
  RemoveCount();
  // Kept before anything changes the question, so TakeBack and SetChild can restore it.
  if (_question.Top) _questionSprite = _question.Top->sprite;
  CalculateChild();
  if (_name) _name->text = "MAKE A " + GenerateName();
  const int count = static_cast<int>(_possibleParents.size());
  _parentsImages.assign(static_cast<std::size_t>(count), nullptr);
  for (int j = 0; j < count && _parentTemplate && _parentForButton; ++j) {
    engine::SpriteRenderer* copy = _parentTemplate(*_parentForButton);
    Button* button = copy->gameObject().GetComponentInChildren<Button>(/*includeInactive=*/true);
    button->SetIndex(j);
    // The size follows _parentCount, not the number of buttons made: a count of 3 reads entry 2. A
    // table without that entry makes at throw.
    const float size = _parentSize.at(static_cast<std::size_t>(_parentCount - 1));
    copy->transform().SetLocalScale(glm::vec3(size, size, 1));
    button->onClick.Add([this, button] { InstanceLine(button->Index()); });
    copy->sprite = _possibleParents[static_cast<std::size_t>(j)].Full;
    _parentsImages[static_cast<std::size_t>(j)] = copy;
  }
}

// Erases random parents until _parentCount are left. A list that is already short enough stays as
// it is.
void GuessEmojiController::RemoveCount() {
  while (static_cast<int>(_possibleParents.size()) > _parentCount) {
    const int at = engine::Random::Range(0, static_cast<int>(_possibleParents.size()));
    _possibleParents.erase(_possibleParents.begin() + at);
  }
}

// An index of -1 asks for a random source, while any other value is kept as the level's own
// choice. GenerateName reads both indices, so this has to run before it.
void GuessEmojiController::CalculateChild() {
  const int n = static_cast<int>(_possibleParents.size());
  if (n == 0) return;
  if (_childIndices.TopIndex == -1) _childIndices.TopIndex = engine::Random::Range(0, n);
  if (_childIndices.BottomIndex == -1) {
    int b = engine::Random::Range(0, n);
    // A draw equal to the top source moves on to the next parent, wrapping at the end: with three
    // parents and top 2, a draw of 2 becomes 0.
    if (b == _childIndices.TopIndex) b = (b + 1) % n;
    _childIndices.BottomIndex = b;
  }
  if (_child.Top) _child.Top->sprite = _possibleParents.at(static_cast<std::size_t>(_childIndices.TopIndex)).Top;
  if (_child.Bottom)
    _child.Bottom->sprite = _possibleParents.at(static_cast<std::size_t>(_childIndices.BottomIndex)).Bottom;
}

// A name set by the level wins. Otherwise the top source's TopName and the bottom source's
// BottomName are joined once and kept in _childName.
std::string GuessEmojiController::GenerateName() {
  if (_childName.empty() && !_possibleParents.empty())
    _childName = _possibleParents.at(static_cast<std::size_t>(_childIndices.TopIndex)).TopName +
                 _possibleParents.at(static_cast<std::size_t>(_childIndices.BottomIndex)).BottomName;
  return _childName;
}

bool GuessEmojiController::TakesInput() const {
  return _gameState == State::Play && LevelResult::IsPlaying(gameObject());
}

void GuessEmojiController::ResetButtons() {
  for (std::size_t i = 0; i < _parentsImages.size(); ++i)
    if (_parentsImages[i]) _parentsImages[i]->sprite = _possibleParents[i].Full;
}

void GuessEmojiController::ShowWhole(engine::SpriteRenderer* top, engine::SpriteRenderer* bottom, int parent) {
  const Parent& p = _possibleParents.at(static_cast<std::size_t>(parent));
  if (top) top->sprite = p.Top;
  if (bottom) bottom->sprite = p.Bottom;
}

// Undoes one connection: the parent leaves the list, the question returns to its bare sprite or to
// the parent still connected, and the matching line is destroyed.
void GuessEmojiController::TakeBack(std::size_t position) {
  _currentParents.erase(_currentParents.begin() + static_cast<std::ptrdiff_t>(position));
  if (_question.Top) _question.Top->sprite = _questionSprite;
  if (_question.Bottom) _question.Bottom->sprite = _questionSprite;
  if (!_currentParents.empty()) ShowWhole(_question.Top, _question.Bottom, _currentParents.front());
  if (position < _lineRenderers.size()) {
    engine::LineRenderer* line = _lineRenderers[position];
    // The line leaves the list before it is destroyed, since Win and Lose write colours through
    // every pointer still there.
    _lineRenderers.erase(_lineRenderers.begin() + static_cast<std::ptrdiff_t>(position));
    if (line == _lineRenderer) _lineRenderer = nullptr;
    world().Destroy(&line->gameObject());
  }
  _lineRenderer = nullptr;
}

// Starts a line from the pressed parent. Pressing a connected parent takes its old line back
// first, so one parent cannot fill both places.
void GuessEmojiController::InstanceLine(int index) {
  if (!TakesInput()) return;
  if (index < 0 || index >= static_cast<int>(_parentsImages.size())) return;
  ResetButtons();
  auto connected = std::find(_currentParents.begin(), _currentParents.end(), index);
  if (connected != _currentParents.end()) TakeBack(static_cast<std::size_t>(connected - _currentParents.begin()));
  _selectedIndex = index;
  engine::SpriteRenderer* pressed = _parentsImages[static_cast<std::size_t>(index)];
  if (pressed) pressed->sprite = _possibleParents[static_cast<std::size_t>(index)].Outline;
  // A line left over from a refused drop is used again, so a new one is made only when none is
  // waiting.
  if (!_lineRenderer && _lineRendererTemplate && _question.Top)
    _lineRenderer = _lineRendererTemplate(_question.Top->transform());
  if (!_lineRenderer) return;
  glm::vec3 from = pressed ? pressed->transform().position() : glm::vec3(0);
  from.z = 0;
  // Both points start on the button, giving a line of no length. Point 0 then stays put and is the
  // start that AcceptsDrop measures from.
  _lineRenderer->SetPosition(0, from);
  _lineRenderer->SetPosition(1, from);
  VibrationManager::Instance()->SmallVibration();
}

// Dropping z puts the question in the same plane as the line's ends, so distances between them
// ignore depth.
glm::vec3 GuessEmojiController::QuestionPoint() const {
  glm::vec3 q = _question.Top ? _question.Top->transform().position() : transform().position();
  q.z = 0;
  return q;
}

void GuessEmojiController::Update() {
  if (_gameState != State::Play) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonUp() && _lineRenderer) {
    Release();
    return;
  }
  if (input.GetMouseButton() && _lineRenderer) {
    glm::vec3 finger = Helper::GetWorldPositionOnPlane(input.mousePosition(), 0);
    finger.z = 0;
    _lineRenderer->SetPosition(1, finger);
  }
}

// Only distances count, not direction, so overshooting the question can connect too. From a start
// 4 units away, an end 2 units from the question is accepted and one 2.1 away is refused.
bool GuessEmojiController::AcceptsDrop(glm::vec3 start, glm::vec3 end, glm::vec3 question) {
  return glm::distance(end, question) <= kAcceptRatio * glm::distance(start, question);
}

void GuessEmojiController::Release() {
  const glm::vec3 q = QuestionPoint();
  const engine::Input& input = world().input();
  // Update returns without dragging on the frame of the release, so the last pointer position is
  // read here.
  glm::vec3 end = Helper::GetWorldPositionOnPlane(input.mousePosition(), 0);
  end.z = 0;
  _lineRenderer->SetPosition(1, end);
  if (!AcceptsDrop(_lineRenderer->GetPosition(0), end, q)) {
    // Refused: the line shrinks back onto its button and waits for the next press.
    _lineRenderer->SetPosition(1, _lineRenderer->GetPosition(0));
    ResetButtons();
    return;
  }
  Accept(q);
}

// Snaps the line to the question and records it with its parent in the same step, which keeps both
// lists matched by position.
void GuessEmojiController::Accept(glm::vec3 at) {
  _currentParents.push_back(_selectedIndex);
  _lineRenderer->SetPosition(1, at);
  _lineRenderers.push_back(_lineRenderer);
  // With no drawn line, Update stops dragging and the next press makes a fresh one.
  _lineRenderer = nullptr;
  for (int parent : _currentParents)
    if (_parentsImages[static_cast<std::size_t>(parent)])
      _parentsImages[static_cast<std::size_t>(parent)]->sprite =
          _possibleParents[static_cast<std::size_t>(parent)].Full;
  // Must come before the count below, because SetChild is what decides _win.
  SetChild(_currentParents);
  if (_lineRenderers.size() >= 2) _win ? Win() : Lose();
}

// Shows the bare question for no parents, the whole parent for one and a mix of halves for two.
// Only the case of two sets _win.
void GuessEmojiController::SetChild(const std::vector<int>& p) {
  const int first = p.size() > 0 ? p[0] : -1;
  const int second = p.size() > 1 ? p[1] : -1;
  if (first == -1) {
    if (_question.Top) _question.Top->sprite = _questionSprite;
    if (_question.Bottom) _question.Bottom->sprite = _questionSprite;
    return;
  }
  if (second == -1) {
    ShowWhole(_question.Top, _question.Bottom, first);
    return;
  }
  // The second parent gives the bottom half only if it is the target's bottom source; otherwise it
  // gives the top. With top source 0 and bottom source 2, both 0 then 2 and 2 then 0 show top 0
  // over bottom 2, while 1 then 0 shows top 0 over bottom 1 and loses.
  const bool secondGivesBottom = second == _childIndices.BottomIndex;
  const int top = secondGivesBottom ? first : second;
  const int bottom = secondGivesBottom ? second : first;
  if (_question.Top) _question.Top->sprite = _possibleParents.at(static_cast<std::size_t>(top)).Top;
  if (_question.Bottom) _question.Bottom->sprite = _possibleParents.at(static_cast<std::size_t>(bottom)).Bottom;
  _win = (first == _childIndices.BottomIndex && second == _childIndices.TopIndex) ||
         (second == _childIndices.BottomIndex && first == _childIndices.TopIndex);
}

// The state changes before the event, so a listener that reads gameState already sees Win.
void GuessEmojiController::Win() {
  for (engine::LineRenderer* line : _lineRenderers) line->startColor = line->endColor = kRightLine;
  _gameState = State::Win;
  win.Invoke();
  LevelResult::ReportWin();
  // A level built without its presentation layer still ends cleanly.
  if (HackGuessEmoji* hack = GetComponent<HackGuessEmoji>()) hack->EndHack();
}

// Mirrors Win with the other colour and report, but leaves the presentation layer alone.
void GuessEmojiController::Lose() {
  for (engine::LineRenderer* line : _lineRenderers) line->startColor = line->endColor = kWrongLine;
  _gameState = State::Lose;
  lose.Invoke();
  LevelResult::ReportLose();
}

}  // namespace Velmora
