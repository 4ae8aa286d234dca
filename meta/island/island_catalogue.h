#pragma once
// The islands as authored in content/islands/islands.json: for every island
// its drawings and its parts in the order the player builds them, each part
// with its price, its drawings and where it stands on the island.
//
// Positions and sizes are "base px": pixels of the island body's drawing
// (1600x1000), with the origin at the drawing's bottom-left and y up.
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace island {

struct IslandPartData {
  std::string id;    // names the part's object: analytics and the scene tree use it
  std::string name;  // shown to the player
  std::string groundFile, lockedFile, fullFile;
  int cost = 1;
  glm::vec2 position{0};      // the object's foot point
  glm::vec2 size{0};          // the object's drawing
  glm::vec2 groundSize{0};    // the plot's drawing
  glm::vec2 groundAnchor{0};  // the point of the plot (from its bottom-left, y up) under the foot
  float lowestY = 0;          // drawing rows from the top: just under the lowest opaque row,
  float topY = 0;             // and the highest opaque row; the fill runs between them
};

struct IslandData {
  std::string id;  // also the island's scene-object name, which keys its saved progress
  int number = 1;  // the island's number in analytics events
  std::string name;
  std::string baseFile, badgeFile;
  glm::vec2 baseSize{1600, 1000};
  std::vector<IslandPartData> parts;
};

struct IslandCatalogue {
  std::string artFolder = "art/islands";  // under the content folder
  std::vector<IslandData> islands;
  // One line per island (or file) that could not be used, naming file and field.
  std::vector<std::string> errors;

  // "art/islands/<file>".
  std::string ArtPath(std::string_view file) const;
};

// Reads the islands file. Never throws: an island with a bad field is left
// out and reported in errors, so one authoring slip costs one island, and a
// missing or broken file gives an empty catalogue with its error.
IslandCatalogue LoadIslandCatalogue(const std::filesystem::path& file);
// The same without logging the errors (the content check reports them).
IslandCatalogue ReadIslandCatalogue(const std::filesystem::path& file);

// One island entry; throws engine::ContentError naming the file and the field.
IslandData ParseIsland(const nlohmann::json& entry, const std::filesystem::path& file, std::string_view where);

}  // namespace island
