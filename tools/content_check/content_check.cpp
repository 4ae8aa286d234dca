/*
 * Checks a content folder and writes each problem found to a report. CheckContent goes through the
 * drawings under art, then the referenced sprites, then the maze maps, adding everything to one
 * problem count that decides the exit code. A failing file does not stop the others from being
 * checked, but a missing art folder ends the run at once.
 */
#include "tools/content_check/content_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"
#include "engine/render/svg_raster.h"
#include "minigames/paths/maze_map.h"
#include "tools/content_check/svg_rules.h"

namespace {

namespace fs = std::filesystem;

// Falls back to the path as given when no relative one can be formed, so a report line still names
// its file.
std::string Relative(const fs::path& file, const fs::path& root) {
  std::error_code ec;
  const fs::path rel = fs::relative(file, root, ec);
  return (ec || rel.empty() ? file : rel).generic_string();
}

constexpr float kCheckSide = 256;

// Compares path text only, after normalising: art/../ui/a.svg becomes ../ui/a.svg relative to art
// and counts as outside. An empty result counts as outside too, so a doubtful file is checked
// rather than skipped.
bool IsOutside(const fs::path& file, const fs::path& folder) {
  const fs::path rel = file.lexically_normal().lexically_relative(folder.lexically_normal());
  return rel.empty() || *rel.begin() == "..";
}

// Problems with one drawing, reading and rasterising it at its own size.
std::vector<std::string> CheckDrawing(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {"cannot be read"};
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string svg = buffer.str();
  std::vector<std::string> problems = content_check::FindSvgProblems(svg);
  // Has to return here, since the native size is dereferenced below and exists only for a drawing
  // without a size problem. Problems found by the rules are kept.
  if (std::string problem = engine::SvgSizeProblem(svg); !problem.empty()) {
    problems.push_back(std::move(problem));
    return problems;
  }
  // Drawn small: a drawing that parses draws at any size, and the check
  // stays quick.
  const glm::vec2 size = *engine::SvgNativeSize(svg);
  // A 2000 x 1 drawing shrinks by 0.128 to 256 x 0, and the lower bound of 1 keeps its height
  // drawable. Smaller drawings are not enlarged.
  const float shrink = std::min(1.0f, kCheckSide / std::max(size.x, size.y));
  std::string error;
  const auto image = engine::RasterizeSvg(svg, glm::max(glm::ivec2(1), glm::ivec2(glm::round(size * shrink))), error);
  // A blank picture is fine: some face layers are empty on purpose.
  if (!image) problems.push_back("does not rasterise: " + error);
  return problems;
}

// Every maze map must read and its goal must be reachable by swipes.
int CheckMazeMaps(const fs::path& contentDir, std::ostream& report) {
  int problems = 0;
  std::error_code ec;
  std::vector<fs::path> maps;
  for (auto it = fs::directory_iterator(contentDir / "levels" / "maze", ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".txt") maps.push_back(it->path());
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(maps.begin(), maps.end());
  for (const fs::path& file : maps) {
    // A map that fails to load counts as one problem, and the loop goes on to the next.
    try {
      if (!minigames::GoalReachable(minigames::LoadMazeMap(file))) {
        report << Relative(file, contentDir) << ": no swipes lead from the start to a goal\n";
        ++problems;
      }
    } catch (const engine::ContentError& e) {
      report << e.what() << "\n";
      ++problems;
    }
  }
  return problems;
}

}  // namespace

int CheckContent(const fs::path& contentDir, std::ostream& report, const std::vector<std::string>& referencedSprites) {
  int problems = 0;
  int drawings = 0;
  const fs::path art = contentDir / "art";
  std::error_code ec;
  if (!fs::is_directory(art, ec)) {
    report << Relative(art, contentDir.parent_path()) << ": the art folder is missing\n";
    return 1;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(art, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++drawings;
    for (const std::string& p : CheckDrawing(file)) {
      report << Relative(file, contentDir) << ": " << p << "\n";
      ++problems;
    }
  }
  for (const std::string& ref : referencedSprites) {
    const fs::path file = contentDir / ref;
    // A lookup error also gives false here, so it is reported as missing instead of throwing.
    // Files other than .svg need only exist.
    if (!fs::is_regular_file(file, ec)) {
      report << ref << ": referenced by content but missing\n";
      ++problems;
    } else if (file.extension() == ".svg" && IsOutside(file, art)) {
      // Drawings under art/ were checked above.
      for (const std::string& p : CheckDrawing(file)) {
        report << ref << ": " << p << "\n";
        ++problems;
      }
    }
  }
  problems += CheckMazeMaps(contentDir, report);
  report << "content check: " << drawings << " drawings, " << problems
         << (problems == 1 ? " problem\n" : " problems\n");
  return problems == 0 ? 0 : 1;
}
