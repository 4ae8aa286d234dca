// The dependency rule: libraries form floors, and a floor never includes or
// links one above it. The floors are data (floors.txt beside this file); the
// test reads every include line of the tree and the link graph that CMake
// wrote, and names each include or link that breaks the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row of floors.txt. A smaller floor number means a lower floor, and a library may freely use
// what lies below it.
struct Library {
  std::string name;
  int floor = 0;
  std::vector<std::string> folders;
  std::set<std::string> uses;  // libraries of the same floor it may include
};

// Empty parts are dropped, so "a,,b" gives a and b, and the space after the colon in a link graph
// line adds no nameless entry.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// A row holds the floor, the name, the comma-separated folders and optionally uses= with a
// comma-separated list. From "2 b x,y uses=a", library b on floor 2 owns x and y and may include
// a. A file that cannot be opened gives no libraries rather than an error.
std::vector<Library> ReadFloors(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Library> libraries;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream words(line);
    Library library;
    std::string folders;
    words >> library.floor >> library.name >> folders;
    library.folders = Split(folders, ',');
    for (std::string word; words >> word;)
      if (word.rfind("uses=", 0) == 0)
        for (const std::string& used : Split(word.substr(5), ',')) library.uses.insert(used);
    libraries.push_back(library);
  }
  return libraries;
}

// The library that owns a path of the tree: the longest folder prefix wins.
class Floors {
 public:
  // byName_ points into libraries_, so it is filled once the vector is in place, and the vector
  // must not change afterwards. If two rows shared a name, the later one would be found.
  explicit Floors(std::vector<Library> libraries) : libraries_(std::move(libraries)) {
    for (const Library& l : libraries_) byName_[l.name] = &l;
  }

  // The added slash keeps folder "ui" from claiming "uikit/a.h". With folders "ui" and "ui/kit",
  // the path "ui/kit/bar.h" matches both, and length 6 beats 2. If two libraries list the same
  // folder, the first keeps it. An unclaimed path gives null.
  const Library* Owner(const std::string& path) const {
    const Library* best = nullptr;
    std::size_t bestLength = 0;
    for (const Library& l : libraries_)
      for (const std::string& folder : l.folders)
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > bestLength) {
          best = &l;
          bestLength = folder.size();
        }
    return best;
  }

  const Library* Named(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

  const std::vector<Library>& all() const { return libraries_; }

  // Libraries are told apart by address, so a copy counts as a different library. On a shared
  // floor permission runs one way: from must name to in its own uses.
  static bool MayUse(const Library& from, const Library& to) {
    if (&from == &to) return true;
    if (to.floor < from.floor) return true;
    return to.floor == from.floor && from.uses.count(to.name) > 0;
  }

 private:
  std::vector<Library> libraries_;
  std::map<std::string, const Library*> byName_;
};

struct Include {
  std::string file;  // the including file, relative to the tree
  std::string target;
};

// Works on the text alone: only the quoted form with a single space is seen, and angle-bracket
// includes are passed over. In #include "a.h" the target starts at position 10 and the closing
// quote is at 13, which leaves a.h.
std::vector<Include> IncludesOf(const fs::path& root, const std::string& relative) {
  std::ifstream in(root / relative);
  std::vector<Include> found;
  const std::string directive = "#include \"";
  for (std::string line; std::getline(in, line);) {
    const auto start = line.find(directive);
    // Only blanks may stand before the directive, so an include that is commented out with slashes
    // does not count.
    if (start == std::string::npos || line.find_first_not_of(" \t") != start) continue;
    const auto open = start + directive.size();
    const auto close = line.find('"', open);
    if (close != std::string::npos) found.push_back({relative, line.substr(open, close - open)});
  }
  return found;
}

std::vector<std::string> SourceFiles(const fs::path& root, const Floors& floors) {
  std::vector<std::string> files;
  for (const Library& l : floors.all())
    for (const std::string& folder : l.folders) {
      // The directory iterator throws on a folder that does not exist, so a listed but absent
      // folder is skipped.
      if (!fs::is_directory(root / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".h" || ext == ".cpp") files.push_back(fs::relative(entry.path(), root).generic_string());
      }
    }
  // Nested folders, such as one library's "ui" and another's "ui/kit", reach the same file twice.
  // Sorting puts the copies side by side, which std::unique needs to drop them.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

using Graph = std::map<std::string, std::set<std::string>>;

// One cycle of the graph as "a -> b -> a", or empty when it has none.
std::string FindCycle(const Graph& graph) {
  // kNone must stay first: marks[...] creates missing entries with the value zero, which has to
  // mean not visited yet.
  enum class Mark { kNone, kOnPath, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::string cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    marks[node] = Mark::kOnPath;
    path.push_back(node);
    auto edges = graph.find(node);
    if (edges != graph.end())
      for (const std::string& next : edges->second) {
        // A neighbour still on the current path closes a loop. The path from that neighbour to its
        // end is the cycle, and the neighbour's name is added once more to show the closing step.
        if (marks[next] == Mark::kOnPath) {
          auto from = std::find(path.begin(), path.end(), next);
          for (auto it = from; it != path.end(); ++it) cycle += *it + " -> ";
          cycle += next;
          return true;
        }
        if (marks[next] == Mark::kNone && visit(next)) return true;
      }
    path.pop_back();
    // A finished node leads to no cycle, so meeting it again by another route is harmless and it
    // is not walked twice.
    marks[node] = Mark::kDone;
    return false;
  };
  // Each unvisited node gets its own start, because the graph may fall into parts that do not
  // reach one another.
  for (const auto& [node, edges] : graph)
    if (marks[node] == Mark::kNone && visit(node)) return cycle;
  return {};
}

// Each line reads "target: dep dep". A target without dependencies still gets an entry, and a
// missing file gives an empty graph.
Graph ReadLinkGraph(const fs::path& file) {
  std::ifstream in(file);
  Graph graph;
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    auto& edges = graph[line.substr(0, colon)];
    for (const std::string& dep : Split(line.substr(colon + 1), ' ')) edges.insert(dep);
  }
  return graph;
}

const fs::path kRoot = PARENTS_SOURCE_DIR;

Floors LoadFloors() { return Floors(ReadFloors(kRoot / "tests/architecture/floors.txt")); }

}  // namespace

// The include tests walk only folders that some library lists, so a source file outside them would
// escape the rule unnoticed. Here such files under the named top folders are reported.
TEST(DependencyRule, EveryFolderOfTheGameBelongsToAFloor) {
  const Floors floors = LoadFloors();
  std::vector<std::string> homeless;
  for (const char* top :
       {"engine", "platform", "backend", "game", "faces", "guess", "minigames", "meta", "ui", "tools"}) {
    if (!fs::is_directory(kRoot / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string relative = fs::relative(entry.path(), kRoot).generic_string();
      if (!floors.Owner(relative)) homeless.push_back(relative);
    }
  }
  EXPECT_TRUE(homeless.empty()) << "no library in floors.txt owns: " << ::testing::PrintToString(homeless);
}

// Targets are looked up from the root of the tree, as the includes are written. A file that breaks
// the rule several times is listed once per include.
TEST(DependencyRule, NoIncludeRunsUpTheFloors) {
  const Floors floors = LoadFloors();
  std::vector<std::string> upward;
  for (const std::string& file : SourceFiles(kRoot, floors)) {
    const Library* from = floors.Owner(file);
    for (const Include& include : IncludesOf(kRoot, file)) {
      if (!fs::exists(kRoot / include.target)) continue;  // a system or sibling header
      const Library* to = floors.Owner(include.target);
      if (to && from && !Floors::MayUse(*from, *to))
        upward.push_back(file + " (" + from->name + ", floor " + std::to_string(from->floor) + ") includes " +
                         include.target + " (" + to->name + ", floor " + std::to_string(to->floor) + ")");
    }
  }
  EXPECT_TRUE(upward.empty()) << ::testing::PrintToString(upward);
}

// The floor rule alone does not exclude cycles: two libraries of one floor could each name the
// other in uses. Includes within one library are left out, since they would make it a cycle of its
// own.
TEST(DependencyRule, LibrariesIncludeEachOtherWithoutACycle) {
  const Floors floors = LoadFloors();
  Graph graph;
  for (const std::string& file : SourceFiles(kRoot, floors)) {
    const Library* from = floors.Owner(file);
    for (const Include& include : IncludesOf(kRoot, file)) {
      const Library* to = fs::exists(kRoot / include.target) ? floors.Owner(include.target) : nullptr;
      if (from && to && from != to) graph[from->name].insert(to->name);
    }
  }
  EXPECT_EQ(FindCycle(graph), "");
}

TEST(DependencyRule, NoTargetLinksOneThatLinksItBack) {
  const Graph graph = ReadLinkGraph(PARENTS_LINK_GRAPH);
  // An empty graph has no cycle, so without this check a missing file would pass the test.
  ASSERT_FALSE(graph.empty()) << "CMake wrote no link graph at " << PARENTS_LINK_GRAPH;
  EXPECT_EQ(FindCycle(graph), "");
}

// A link can run upward without any include showing it, so the link graph is held to the same
// rule. Dependencies that are not in floors.txt are ignored.
TEST(DependencyRule, LinksFollowTheFloorsToo) {
  const Floors floors = LoadFloors();
  const Graph graph = ReadLinkGraph(PARENTS_LINK_GRAPH);
  std::vector<std::string> upward;
  for (const auto& [target, deps] : graph) {
    const Library* from = floors.Named(target);
    if (!from) continue;  // tests, benchmarks and programs sit above every floor
    for (const std::string& dep : deps) {
      const Library* to = floors.Named(dep);
      if (to && !Floors::MayUse(*from, *to)) upward.push_back(target + " links " + dep);
    }
  }
  EXPECT_TRUE(upward.empty()) << ::testing::PrintToString(upward);
}

// The rule itself must catch what it is for: a cycle and an upward step.
TEST(DependencyRule, FindsACycleWhenThereIsOne) {
  EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
  // Here c is reached through b and again straight from a. It is finished by the second time, so
  // the shared dependency is not taken for a cycle.
  EXPECT_EQ(FindCycle({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), "");
}

// Only a names b, so a may use b while b may not use a. The lower library needs no permission to
// be used, but may not reach up.
TEST(DependencyRule, SameFloorNeedsPermission) {
  Library lower{"low", 1, {"low"}, {}};
  Library a{"a", 2, {"a"}, {"b"}};
  Library b{"b", 2, {"b"}, {}};
  EXPECT_TRUE(Floors::MayUse(a, lower));
  EXPECT_TRUE(Floors::MayUse(a, b));
  EXPECT_FALSE(Floors::MayUse(b, a));
  EXPECT_FALSE(Floors::MayUse(lower, a));
}
