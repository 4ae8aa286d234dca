#pragma once
// Builds a sorting level from its record:
//   {"builder": "sort", "title": "SORT BY HAIR COLOUR!",
//    "base": <face traits>, "kinds": [{"hairColour": "Blonde"}, ...],
//    "groups": [{"at": [x, y], "cells": [1, 4], "colour": "#ffd93b"}, ...],
//    "spares": [{"at": [x, y], "cells": [4, 1]}]}
// Each kind is the base face with its own traits laid over it, so the kinds
// differ only in the trait the level is about. Groups hold four holders
// each (1x4, 4x1 or 2x2 cells, on a tray of their colour); spare holders
// belong to no group and give the player room to move faces about.
#include <nlohmann/json.hpp>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "minigames/sorting/face_look.h"

namespace minigames {

inline constexpr const char* kSortBuilderName = "sort";

struct SortBlock {
  glm::vec2 at{0};
  glm::ivec2 cells{4, 1};
  engine::Color colour = engine::Color::White();
};

struct SortLayout {
  std::string title;
  std::vector<FaceTraits> kinds;
  std::vector<SortBlock> groups;
  std::vector<SortBlock> spares;
};

// Throws engine::ContentError for a bad record.
SortLayout ReadSortLayout(const nlohmann::json& record, const std::filesystem::path& file = "sort level record");
engine::GameObject* BuildSortLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
