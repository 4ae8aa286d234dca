/*
 * Runs the table mix along the same press, drag and release path as the halves mix, but looks up
 * one whole picture for two parents in _children instead of joining halves. Buttons made in Awake
 * call InstanceLine, Update moves the line, and Release accepts or refuses it. At the second
 * accepted line IsRightPair chooses between Win and Lose from the indices alone, so the picture
 * found has no say in the result. _currentParents and _lineRenderers are matched by position.
 */
#include "guess/emoji/guess_emoji_old_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace Velmora {

void GuessEmojiOldController::Awake() {
  if (_question) _questionSprite = _question->sprite;
  // The target is the right pair's own picture, so it needs both indices; with fewer the sprite
  // stays as built.
  if (_child && _parentsIndies.size() >= 2) _child->sprite = GetChildren(_parentsIndies[0], _parentsIndies[1]);
  // Gives every parent a slot up front. Without a template or a row the slots stay null, which is
  // why ResetButtons and InstanceLine test them.
  _parentsImages.assign(_parents.size(), nullptr);
  for (std::size_t j = 0; j < _parents.size() && _parentTemplate && _parentForButton; ++j) {
    engine::SpriteRenderer* copy = _parentTemplate(*_parentForButton);
    Button* button = copy->gameObject().GetComponentInChildren<Button>(/*includeInactive=*/true);
    button->SetIndex(static_cast<int>(j));
    button->onClick.Add([this, button] { InstanceLine(button->Index()); });
    copy->sprite = _parents[j];
    _parentsImages[j] = copy;
  }
}

// Returns the first entry for the pair in either order, so a later duplicate is never reached.
// Null means the table has no such pair.
engine::SpritePtr GuessEmojiOldController::GetChildren(int p1, int p2) const {
  for (const Child& child : _children)
    if (child.Compare(p1, p2)) return child.GO();
  return nullptr;
}

// Collects the connected indices that are also in the right pair, each once, and wants exactly
// two. Against {0, 1}, {1, 0} gives two and wins, while {0, 2} and {0, 0} give one.
bool GuessEmojiOldController::IsRightPair(const std::vector<int>& connected, const std::vector<int>& right) {
  std::vector<int> common;
  for (int index : connected)
    if (std::find(right.begin(), right.end(), index) != right.end() &&
        std::find(common.begin(), common.end(), index) == common.end())
      common.push_back(index);
  return common.size() == 2;
}

void GuessEmojiOldController::ResetButtons() {
  for (std::size_t i = 0; i < _parentsImages.size(); ++i)
    if (_parentsImages[i]) _parentsImages[i]->sprite = _parents[i];
}

// Undoes one connection: the question falls back to its bare sprite, or to the first parent still
// connected, and the line at the same position is destroyed.
void GuessEmojiOldController::TakeBack(std::size_t position) {
  _currentParents.erase(_currentParents.begin() + static_cast<std::ptrdiff_t>(position));
  if (_question) {
    _question->sprite = _questionSprite;
    if (!_currentParents.empty()) _question->sprite = _parents.at(static_cast<std::size_t>(_currentParents.front()));
  }
  if (position < _lineRenderers.size()) {
    engine::LineRenderer* line = _lineRenderers[position];
    _lineRenderers.erase(_lineRenderers.begin() + static_cast<std::ptrdiff_t>(position));
    world().Destroy(&line->gameObject());
  }
  _lineRenderer = nullptr;
}

// Starts a line from the pressed parent once any older connection of that parent is taken back, so
// the two accepted parents always differ.
void GuessEmojiOldController::InstanceLine(int index) {
  if (_gameState != State::Play || !LevelResult::IsPlaying(gameObject())) return;
  if (index < 0 || index >= static_cast<int>(_parentsImages.size())) return;
  ResetButtons();
  auto connected = std::find(_currentParents.begin(), _currentParents.end(), index);
  if (connected != _currentParents.end()) TakeBack(static_cast<std::size_t>(connected - _currentParents.begin()));
  _selectedIndex = index;
  engine::SpriteRenderer* pressed = _parentsImages[static_cast<std::size_t>(index)];
  // The outline list may be shorter than the parents; a button without an outline keeps its normal
  // sprite.
  if (pressed && static_cast<std::size_t>(index) < _outlines.size())
    pressed->sprite = _outlines[static_cast<std::size_t>(index)];
  // A line that shrank back after a refused drop is still held here and is used again.
  if (!_lineRenderer && _lineRendererTemplate && _question)
    _lineRenderer = _lineRendererTemplate(_question->transform());
  if (!_lineRenderer) return;
  glm::vec3 from = pressed ? pressed->transform().position() : glm::vec3(0);
  from.z = 0;
  _lineRenderer->SetPosition(0, from);
  _lineRenderer->SetPosition(1, from);
  VibrationManager::Instance()->SmallVibration();
}

glm::vec3 GuessEmojiOldController::QuestionPoint() const {
  glm::vec3 q = _question ? _question->transform().position() : transform().position();
  q.z = 0;
  return q;
}

void GuessEmojiOldController::Update() {
  if (_gameState != State::Play || !_lineRenderer) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonUp()) {
    Release();
    return;
  }
  if (input.GetMouseButton()) {
    glm::vec3 finger = Helper::GetWorldPositionOnPlane(input.mousePosition(), 0);
    finger.z = 0;
    _lineRenderer->SetPosition(1, finger);
  }
}

// Judges the drop by the halves mix's distance rule. A refusal leaves both lists untouched and
// keeps the line for the next press.
void GuessEmojiOldController::Release() {
  const glm::vec3 q = QuestionPoint();
  glm::vec3 end = Helper::GetWorldPositionOnPlane(world().input().mousePosition(), 0);
  end.z = 0;
  if (!GuessEmojiController::AcceptsDrop(_lineRenderer->GetPosition(0), end, q)) {
    _lineRenderer->SetPosition(1, _lineRenderer->GetPosition(0));
    ResetButtons();
    return;
  }
  // The parent and its line are added together so that TakeBack can remove both by one position.
  _currentParents.push_back(_selectedIndex);
  _lineRenderer->SetPosition(1, q);
  _lineRenderers.push_back(_lineRenderer);
  _lineRenderer = nullptr;
  ResetButtons();
  if (_lineRenderers.size() >= 2) {
    // A pair the table has no picture for shows an empty question.
    if (_question) _question->sprite = GetChildren(_currentParents[0], _currentParents[1]);
    // The question already shows the final picture here, which matters because Win calls EndHack
    // and that copies a question sprite.
    IsRightPair(_currentParents, _parentsIndies) ? Win() : Lose();
    return;
  }
  // After one line the question shows that parent whole.
  if (_question) _question->sprite = _parents.at(static_cast<std::size_t>(_currentParents[0]));
}

// Uses the halves mix's line colour so both mixes mark a win alike, and sets the state before
// listeners run.
void GuessEmojiOldController::Win() {
  for (engine::LineRenderer* line : _lineRenderers)
    line->startColor = line->endColor = GuessEmojiController::kRightLine;
  _gameState = State::Win;
  win.Invoke();
  LevelResult::ReportWin();
  if (HackGuessEmoji* hack = GetComponent<HackGuessEmoji>()) hack->EndHack();
}

void GuessEmojiOldController::Lose() {
  for (engine::LineRenderer* line : _lineRenderers)
    line->startColor = line->endColor = GuessEmojiController::kWrongLine;
  _gameState = State::Lose;
  lose.Invoke();
  LevelResult::ReportLose();
}

}  // namespace Velmora
