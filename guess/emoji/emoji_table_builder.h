#pragma once
// Builds a table-driven emoji mix from its record:
//   {"builder": "emoji_table", "parents": ["👨", "👩", "🐶"], "right": [0, 1],
//    "children": [{"pair": [0, 1], "child": "👶"}, ...]}
// Every pair of parents should have its child picture; the author's right
// pair wins.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace guess {

inline constexpr const char* kEmojiTableBuilderName = "emoji_table";

struct EmojiTableRecord {
  struct Child {
    int first = 0, second = 0;
    std::string emoji;
  };
  std::vector<std::string> parents;
  std::vector<int> right;
  std::vector<Child> children;
};

// Throws engine::ContentError naming the field that cannot be used.
EmojiTableRecord ReadEmojiTable(const nlohmann::json& record);

engine::GameObject* BuildEmojiTableLevel(const EmojiTableRecord& level, engine::Transform* parent);
engine::GameObject* BuildEmojiTableLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace guess
