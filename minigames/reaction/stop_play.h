#pragma once
// Stop on the match: the face on the left cycles through a shuffled list,
// the face on the right stays. A tap stops the cycle; stopped on the same
// face it wins, on another it shows the "not equal" sign, and the next tap
// lets it run again. Nothing loses: a miss costs only time.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/reaction/picture_view.h"

namespace minigames {

class StopPlay : public engine::Behaviour {
 public:
  // Picture numbers: every authored picture once, then `repetitions` more
  // copies of the target mixed in at set-up.
  std::vector<int> sprites;
  int repetitions = 4;
  PictureView* right = nullptr;  // the target, fixed
  PictureView* left = nullptr;   // the cycling face
  engine::SpriteRenderer* equals = nullptr;
  engine::SpriteRenderer* pausePlay = nullptr;
  engine::SpritePtr winEqual, loseEqual, normalEqual;
  engine::SpritePtr play, pause;
  bool stop = false;
  float T = 0;  // seconds until the next picture
  int current_face = 0;
  float Speed = 0.5f;  // seconds per picture
  bool Win = false;
  std::function<void(glm::vec3)> MatchFx;  // plays where the sign is, on the match

  void Awake() override;
  void Start() override;
  void Update() override;

  int target() const { return right ? right->shown() : -1; }
  enum class Sign { Normal, Match, Miss };
  Sign sign() const { return sign_; }
  bool started() const { return started_; }

 private:
  void Advance();
  void Toggle();
  void SetSign(Sign sign);
  void Pulse() const;

  Sign sign_ = Sign::Normal;
  bool started_ = false;
};

}  // namespace minigames
