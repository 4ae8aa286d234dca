#pragma once
// The table-driven emoji mix: every pair of parents has a whole child
// picture, drawn by the level's author, and the author fixes the right pair.
// Lines, buttons and the end work as in the halves mix.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "guess/emoji/guess_emoji_controller.h"

namespace Velmora {

class GuessEmojiOldController : public engine::Behaviour {
 public:
  struct Child {
    engine::SpritePtr go;
    int Parent_1 = 0;
    int Parent_2 = 0;
    const engine::SpritePtr& GO() const { return go; }
    bool Compare(int p1, int p2) const {
      return (p1 == Parent_1 && p2 == Parent_2) || (p1 == Parent_2 && p2 == Parent_1);
    }
  };

  std::vector<int> _parentsIndies;
  std::vector<engine::SpritePtr> _parents;
  std::vector<engine::SpritePtr> _outlines;
  GuessEmojiController::ButtonTemplate _parentTemplate;
  engine::SpriteRenderer* _question = nullptr;
  engine::SpriteRenderer* _child = nullptr;
  std::vector<Child> _children;
  engine::Transform* _parentForButton = nullptr;
  GuessEmojiController::LineTemplate _lineRendererTemplate;

  engine::Event<> win, lose;

  void Awake() override;
  void Update() override;

  void InstanceLine(int index);
  engine::SpritePtr GetChildren(int p1, int p2) const;
  // The connected parents share two distinct indices with the right pair.
  static bool IsRightPair(const std::vector<int>& connected, const std::vector<int>& right);
  void Win();
  void Lose();

  State gameState() const { return _gameState; }
  const std::vector<int>& currentParents() const { return _currentParents; }
  const std::vector<engine::LineRenderer*>& lines() const { return _lineRenderers; }
  const std::vector<engine::SpriteRenderer*>& parentImages() const { return _parentsImages; }
  engine::LineRenderer* drawnLine() const { return _lineRenderer; }
  glm::vec3 QuestionPoint() const;

 private:
  void ResetButtons();
  void TakeBack(std::size_t position);
  void Release();

  std::vector<engine::LineRenderer*> _lineRenderers;
  std::vector<int> _currentParents;
  engine::LineRenderer* _lineRenderer = nullptr;
  engine::SpritePtr _questionSprite;
  std::vector<engine::SpriteRenderer*> _parentsImages;
  int _selectedIndex = -1;
  State _gameState = State::Play;
};

}  // namespace Velmora
