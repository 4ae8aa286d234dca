#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Where a desktop build keeps the player's files: $XDG_DATA_HOME/<app>, else
// $HOME/.local/share/<app>, else <app> under the working directory. The folder may not exist yet;
// PersistentStore::Open creates it. The phone build doesn't call this: it passes the app's
// private files folder, which only the platform layer knows, to PersistentStore::Open.
std::filesystem::path DefaultDataDirectory(std::string_view appName);

// Where files that can be made again are kept (the art cache): $XDG_CACHE_HOME/<app>, else
// $HOME/.cache/<app>, else <app>-cache under the working directory. On a phone: the app's
// cache folder, from the platform layer.
std::filesystem::path DefaultCacheDirectory(std::string_view appName);

}  // namespace engine
