#pragma once
// The authored outline layouts (content/guess/outline_levels.json): each a
// silhouette's answer and the faces offered, as emoji.
#include <filesystem>
#include <string>
#include <vector>

namespace guess::outline_levels {

struct Layout {
  std::string answer;
  std::vector<std::string> faces;
};

// Loaded once. Throws engine::ContentError naming the file and field.
const std::vector<Layout>& Get();
std::vector<Layout> Load(const std::filesystem::path& file);
// Tests and tools read from their own content folder.
void SetContentDir(std::filesystem::path dir);
void Reset();

}  // namespace guess::outline_levels
