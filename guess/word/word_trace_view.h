#pragma once
// What the word trace shows besides its tiles: the trail through the picked
// tiles to the finger, the word spelled so far in its slots, a shake and a
// cross on a wrong word, a tick on the right one.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"
#include "engine/text/text_label.h"

class GuessWordMiniGame;

namespace guess {

class WordTraceView : public engine::Behaviour {
 public:
  GuessWordMiniGame* game = nullptr;
  engine::LineRenderer* trail = nullptr;
  engine::TextLabel* spelled = nullptr;
  engine::Transform* board = nullptr;

  void Start() override;
  void LateUpdate() override;

  // "C A _": the picked letters, then a slot for each one still to come.
  static std::string Slots(const std::string& picked, std::size_t length);

 private:
  void ShowSpelled();

  std::size_t shownCount_ = static_cast<std::size_t>(-1);
  std::string picked_;
};

}  // namespace guess
