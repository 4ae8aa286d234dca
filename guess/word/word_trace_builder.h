#pragma once
// Builds a word-trace level from its record:
//   {"builder": "word_trace", "word": "CAT", "clue": "🐱"}
// The word is 3 to 7 capital letters; the clue is an emoji that hints at it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace guess {

inline constexpr const char* kWordTraceBuilderName = "word_trace";

struct WordTraceRecord {
  std::string word;
  std::string clue;
};

// Throws engine::ContentError naming the field that cannot be used.
WordTraceRecord ReadWordTrace(const nlohmann::json& record);

engine::GameObject* BuildWordTraceLevel(const WordTraceRecord& level, engine::Transform* parent);
engine::GameObject* BuildWordTraceLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace guess
