#pragma once
// Tap the faces: one face at a time pops up at a random free place; a tap
// on it bursts it and the next one pops up. When `Rounds` taps are done
// the level is won. Nothing loses; a face left alone too long (`Stay`)
// hops to another place, which is what makes the later levels quick.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "faces/model/person.h"

namespace engine {
class TextLabel;
}

namespace minigames {

// The tapped faces sit on their own layer, so a tap on anything else (a
// sign, another level's piece) never counts.
inline constexpr int kTapFaceLayer = 8;

class TapTap : public engine::Behaviour {
 public:
  engine::Template Face;               // a face: a collider on kTapFaceLayer and a PictureView
  std::vector<faces::Person> sprites;  // the faces drawn at random
  int Rounds = 5;                      // taps still needed
  float Stay = 0;
  float faceSize = 2.2f;  // keeps faces this far apart and inside the screen
  std::function<void(glm::vec3)> TapFx;
  engine::TextLabel* RoundsLabel = nullptr;  // how many taps are still needed

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnFace();
  engine::GameObject* face() const { return face_.get(); }
  bool started() const { return started_; }
  bool won() const { return won_; }

 private:
  void Begin();
  void Hit();
  void Win();
  glm::vec3 FreePlace() const;
  void ShowRounds() const;

  engine::Handle<engine::GameObject> face_;
  glm::vec3 lastPlace_{0};
  float shownFor_ = 0;
  bool started_ = false;
  bool won_ = false;
};

}  // namespace minigames
