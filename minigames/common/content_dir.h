#pragma once
// Where the mini-games read their authored files: the sprite library's
// content folder, or one given by a tool or test that runs without art.
#include <filesystem>

namespace minigames {

std::filesystem::path ContentDir();  // throws std::logic_error when neither is known
void SetContentDir(std::filesystem::path dir);

}  // namespace minigames
