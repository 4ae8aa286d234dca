#pragma once
// The emoji mix: a target emoji made of one parent's top half and another's
// bottom half, and a row of parent emoji. The player draws a line from a
// parent to the question; two accepted lines end the level, won when they
// come from the target's two sources, in either order.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "guess/emoji/velmora.h"

namespace Velmora {

class GuessEmojiController : public engine::Behaviour {
 public:
  struct Parent {
    engine::SpritePtr Top, Bottom, Full, Outline;
    std::string BottomName, TopName;
  };
  struct ChildIndices {
    int TopIndex = -1;
    int BottomIndex = -1;
  };
  struct ChildImage {
    engine::SpriteRenderer* Top = nullptr;
    engine::SpriteRenderer* Bottom = nullptr;
  };
  // A copy of one parent button under the row, as the builder makes it.
  using ButtonTemplate = std::function<engine::SpriteRenderer*(engine::Transform& row)>;
  // A new line under the question's top half.
  using LineTemplate = std::function<engine::LineRenderer*(engine::Transform& parent)>;

  static constexpr float kAcceptRatio = 0.5f;
  // The house green and red rather than pure ones: they read on the sky.
  static inline const engine::Color kRightLine = engine::Color::Hex(0x5ccf2e);
  static inline const engine::Color kWrongLine = engine::Color::Hex(0xff4f5e);

  ChildIndices _childIndices;
  int _parentCount = 3;
  std::vector<Parent> _possibleParents;
  ButtonTemplate _parentTemplate;
  ChildImage _child;
  ChildImage _question;
  engine::Transform* _parentForButton = nullptr;
  LineTemplate _lineRendererTemplate;
  // Button size (world units across) for n parents at entry n - 1.
  std::vector<float> _parentSize;
  std::string _childName;
  engine::TextLabel* _name = nullptr;

  engine::Event<> win, lose;

  void Awake() override;
  void Update() override;

  // A line dropped at `end` connects when it got at least half way from its
  // start to the question: at most half the start's distance away from it.
  static bool AcceptsDrop(glm::vec3 start, glm::vec3 end, glm::vec3 question);

  void InstanceLine(int index);
  void RemoveCount();
  void CalculateChild();
  std::string GenerateName();
  void SetChild(const std::vector<int>& p);
  void Win();
  void Lose();

  State gameState() const { return _gameState; }
  const std::vector<int>& currentParents() const { return _currentParents; }
  const std::vector<engine::LineRenderer*>& lines() const { return _lineRenderers; }
  engine::LineRenderer* drawnLine() const { return _lineRenderer; }
  const std::vector<engine::SpriteRenderer*>& parentImages() const { return _parentsImages; }
  engine::SpritePtr questionSprite() const { return _questionSprite; }
  // Where a line must end to be accepted (the question's top image, z = 0).
  glm::vec3 QuestionPoint() const;

 private:
  bool TakesInput() const;
  void ResetButtons();
  void TakeBack(std::size_t position);
  void ShowWhole(engine::SpriteRenderer* top, engine::SpriteRenderer* bottom, int parent);
  void Release();
  void Accept(glm::vec3 at);

  std::vector<engine::LineRenderer*> _lineRenderers;
  std::vector<int> _currentParents;
  engine::LineRenderer* _lineRenderer = nullptr;
  engine::SpritePtr _questionSprite;
  std::vector<engine::SpriteRenderer*> _parentsImages;
  int _selectedIndex = -1;
  State _gameState = State::Play;
  bool _win = false;
};

}  // namespace Velmora
