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
  // Makes one face-down card under the board, showing the given face when
  // turned, drawn for a cell `cell` units across.
  std::function<PexesoCard*(engine::Transform& board, const faces::Person& face, float cell)> cardTemplate;
  // The grid's cards are drawn as large as the board's area allows, up to
  // largestCell: a small grid gets big cards, never stretched pictures.
  glm::vec2 boardArea{10.6f, 10.6f};
  float largestCell = 3.4f;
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
  float CellFor(int rows, int columns) const;

 protected:
  bool WantsTick() const override { return true; }

 private:
  void ResolvePair();
  engine::Routine Vanish(engine::Handle<PexesoCard> card);
  void Win();

  bool _won = false;
  float _cell = 2.5f;  // the cell the cards were drawn for, when they have no picture to measure
};

}  // namespace minigames
