#pragma once
// Builds a pack-the-suitcase level from its record (positions in world units
// from the level's centre; slots from the middle of the suitcase's lining):
//   {"builder": "suitcase", "colour": "#ff4f5e",
//    "items": [{"item": "shirt", "colour": "#33b6ff", "at": [x, y], "slot": [x, y]}, ...]}
// Each "item" names an entry of levels/suitcase/items.json (its drawing and
// size). "slot" is where the bot packs it; together the slots are a packing.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kSuitcaseBuilderName = "suitcase";
inline constexpr const char* kSuitcaseInstructions = "Pack the suitcase!";
inline constexpr const char* kSuitcaseItemsFile = "levels/suitcase/items.json";
inline constexpr int kMostSuitcaseItems = 7;

struct SuitcaseItemRecord {
  std::string item;
  std::string art;
  glm::vec2 size{1};
  std::optional<engine::Color> colour;
  glm::vec2 at{0};
  glm::vec2 slot{0};
};

struct SuitcaseRecord {
  engine::Color colour = engine::Color::White();
  std::vector<SuitcaseItemRecord> items;
};

// The authored slots, in item order, kept on the level's root for the bot.
class SuitcaseSlots : public engine::Behaviour {
 public:
  std::vector<glm::vec2> slots;  // from the middle of the suitcase's lining
 protected:
  bool WantsTick() const override { return false; }
};

// Throws engine::ContentError naming the field for a bad record: an unknown
// item, a colour that is not "#rrggbb", a slot not wholly in the suitcase.
SuitcaseRecord ReadSuitcaseRecord(const nlohmann::json& record, const nlohmann::json& catalogue);
engine::GameObject* BuildSuitcaseLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
