/*
 * Reads the authored layouts from JSON, checks them and keeps them for later calls. Get loads on
 * first use through File and Load; SetContentDir and Reset change the folder and drop the kept
 * list, so the next Get reads again.
 */
#include "guess/outline/outline_levels.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/content/content_error.h"
#include "game/art/game_art.h"

namespace guess::outline_levels {
namespace {

std::filesystem::path& GivenDir() {
  static std::filesystem::path dir;
  return dir;
}

std::unique_ptr<std::vector<Layout>>& Loaded() {
  static std::unique_ptr<std::vector<Layout>> layouts;
  return layouts;
}

std::filesystem::path File() {
  // A folder given through SetContentDir takes precedence over the installed art's content folder.
  if (!GivenDir().empty()) return GivenDir() / "guess/outline_levels.json";
  if (art::Installed()) return art::ContentDir() / "guess/outline_levels.json";
  throw std::logic_error("no content folder for outline levels");
}

}  // namespace

std::vector<Layout> Load(const std::filesystem::path& file) {
  const nlohmann::json data = engine::LoadJsonFile(file);
  const nlohmann::json& levels = engine::RequireField(data, "levels", file);
  if (!levels.is_array() || levels.empty()) throw engine::ContentError(file, "levels", "must be a list of layouts");
  std::vector<Layout> out;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string at = "levels[" + std::to_string(i) + "]";
    Layout layout;
    layout.answer = engine::RequireString(levels[i], "answer", file, at);
    const nlohmann::json& faces = engine::RequireField(levels[i], "faces", file, at);
    if (!faces.is_array() || faces.size() < 2 || faces.size() > 4)
      throw engine::ContentError(file, at + ".faces", "must list 2 to 4 faces");
    for (const auto& face : faces) layout.faces.push_back(face.get<std::string>());
    // A count of 0 means the answer is not on offer; 2 would give two faces with the silhouette's
    // picture, while the silhouette holds a single WinFace.
    if (std::count(layout.faces.begin(), layout.faces.end(), layout.answer) != 1)
      throw engine::ContentError(file, at + ".answer", "must be one of the faces, once");
    out.push_back(std::move(layout));
  }
  return out;
}

// The returned reference lasts until SetContentDir or Reset drops the list. If Load throws,
// nothing is stored and the next call tries again.
const std::vector<Layout>& Get() {
  if (!Loaded()) Loaded() = std::make_unique<std::vector<Layout>>(Load(File()));
  return *Loaded();
}

void SetContentDir(std::filesystem::path dir) {
  GivenDir() = std::move(dir);
  Loaded().reset();
}

void Reset() {
  GivenDir().clear();
  Loaded().reset();
}

}  // namespace guess::outline_levels
