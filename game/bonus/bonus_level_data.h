#pragma once
// The bonus level's content: the nail game to place and the polish looks,
// one per bonus level, played in order and cycled. The looks are authored in
// content/bonus/nail_datas.json as five drawings per entry, thumb first.
#include <filesystem>
#include <vector>

#include "engine/core/world.h"
#include "minigames/painting/nail_data.h"

struct BonusLevelData {
  engine::Template BonusLevel1;
  engine::Template BonusLevel2;  // a second layout, kept for the authors
  std::vector<NailData> NailDatas;

  // Entry numLevel mod the number of entries; throws std::out_of_range when
  // there are none.
  const NailData& GetData(int numLevel) const;
};

// Reads the looks and their sprites (each sized to its nail). Throws
// engine::ContentError naming the file and field.
std::vector<NailData> ReadNailDatas(const std::filesystem::path& file);
