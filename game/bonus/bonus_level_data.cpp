/*
 * Turns the authored list of nail looks into sprites, then hands out one look per bonus level by
 * its number. Content with a missing field or no looks ends the read with an exception, so a
 * returned list has at least one entry for GetData to cycle through.
 */
#include "game/bonus/bonus_level_data.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"
#include "minigames/painting/nail_layout.h"

const NailData& BonusLevelData::GetData(int numLevel) const {
  if (NailDatas.empty()) throw std::out_of_range("the bonus level has no nail looks");
  const int count = static_cast<int>(NailDatas.size());
  // The second modulo keeps a negative number in range: with 5 looks, -1 becomes -1 + 5 = 4, and
  // level 7 gives look 2.
  return NailDatas[static_cast<std::size_t>(((numLevel % count) + count) % count)];
}

std::vector<NailData> ReadNailDatas(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw engine::ContentError(file, "", "the file is missing");
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw engine::ContentError(file, "", e.what());
  }
  const nlohmann::json& entries = engine::RequireField(root, "NailDatas", file);
  if (!entries.is_array() || entries.empty()) throw engine::ContentError(file, "NailDatas", "needs at least one look");
  std::vector<NailData> looks;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string where = "NailDatas[" + std::to_string(i) + "]";
    std::array<engine::SpritePtr, nails::kNailCount> sprites;
    for (int n = 0; n < nails::kNailCount; ++n) {
      const std::string key = "Nail" + std::to_string(n + 1);
      const std::string path = engine::RequireString(entries[i], key, file, where);
      // Without installed art the paths are still required and checked, but no sprite is loaded.
      if (art::Installed())
        sprites[static_cast<std::size_t>(n)] =
            art::Sprites().World(path, nails::kNails[static_cast<std::size_t>(n)].size);
    }
    looks.push_back({sprites[0], sprites[1], sprites[2], sprites[3], sprites[4]});
  }
  return looks;
}
