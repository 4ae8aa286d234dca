#pragma once
// A picture of a made level on a 1080x1920 portrait screen (camera half
// height 5 world units), for checking levels by eye: candidates and the answer
// with their race overlays, child slots as mystery faces, and a green bar
// under each right parent.
#include <filesystem>

namespace levelmaker {

bool PreviewLevel(const std::filesystem::path& contentDir, const std::filesystem::path& level,
                  const std::filesystem::path& picture, int screenWidth);

}  // namespace levelmaker
