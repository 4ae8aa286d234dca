#pragma once
// Builds an emoji-mix level from its record:
//   {"builder": "emoji_mix", "parentCount": 3, "top": -1, "bottom": -1, "name": "",
//    "parents": [{"emoji": "😎", "topName": "COOL ", "bottomName": "DUDE"}, ...]}
// "top", "bottom" and "name" are optional (-1 and empty: drawn at random and
// generated from the halves' names).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace guess {

inline constexpr const char* kEmojiMixBuilderName = "emoji_mix";

struct EmojiParentRecord {
  std::string emoji, topName, bottomName;
};

struct EmojiMixRecord {
  int parentCount = 3;
  int top = -1, bottom = -1;
  std::string name;
  std::vector<EmojiParentRecord> parents;
};

// Throws engine::ContentError naming the field that cannot be used.
EmojiMixRecord ReadEmojiMix(const nlohmann::json& record);

engine::GameObject* BuildEmojiMixLevel(const EmojiMixRecord& level, engine::Transform* parent);
engine::GameObject* BuildEmojiMixLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace guess
