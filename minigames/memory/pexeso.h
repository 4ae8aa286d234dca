#pragma once
// Pairs: a grid of face-down cards, two face up at most. Two faces of the
// same pair up together vanish; the last pair removed from play wins once
// and moves "pexeso_level" on. An odd card count is an authoring fault: it
// logs "NEPARNE" and makes no card.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "faces/model/person.h"

namespace minigames {

class PexesoCard;

inline constexpr const char* kPexesoKey = "pexeso_level";

struct PexesoLayout {
  int rows = 2;
  int columns = 2;
};

class Pexeso : public engine::Behaviour {
 public:
  std::vector<faces::Person> sprites;  // one face per pair: pair i shows sprites[i]
  std::vector<PexesoCard*> pexesos;    // cards still in play
  // Makes one face-down card under the board, showing the given face when turned.
  std::function<PexesoCard*(engine::Transform& board, const faces::Person& face)> cardTemplate;
  // The card's cell when the template has no picture to measure (headless).
  glm::vec2 cellSize{2.5f, 2.5f};
  std::vector<PexesoCard*> flippedCards;  // face up and not yet resolved; never more than 2
  std::vector<PexesoLayout> levels;
  // Plays the found-pair effect at a world point.
  std::function<void(glm::vec3)> PairFx;

  int levelIndex = 0;
  bool Won() const { return _won; }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnPexeso(int rows, int columns);
  void shufflePexesos();
  glm::vec2 GetSize(const PexesoCard& tile) const;

 protected:
  bool WantsTick() const override { return true; }

 private:
  void ResolvePair();
  engine::Routine Vanish(engine::Handle<PexesoCard> card);
  void Win();

  bool _won = false;
};

}  // namespace minigames
