// parents-levelmaker LAYOUT.json -o LEVEL.json [--seed N] [--tries N]
//   Makes a family level from a hand-laid layout and writes it only when it
//   is fair: no pair but the right one gives the answer's child.
// parents-levelmaker --preview LEVEL.json -o PICTURE.png [--size PX]
//   Draws a made level's faces, for checking it by eye.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"
#include "tools/levelmaker/level_maker.h"
#include "tools/levelmaker/level_preview.h"

#ifndef PARENTS_CONTENT_DIR
// Used when the build does not define the directory. It is a relative path, so it resolves against
// the working directory; --content overrides it.
#define PARENTS_CONTENT_DIR "content"
#endif

namespace {

// The input and output mean different things per mode: layout in and level out, or level in and
// picture out. The seed and tries matter only when making a level, the size only for a preview;
// the other mode accepts them and ignores them.
struct Options {
  std::string input;
  std::string output;
  std::uint32_t seed = 1;
  int tries = 50;
  bool preview = false;
  int size = 1080;
  std::string content = PARENTS_CONTENT_DIR;
};

// Returns 2 so a caller can tell a bad command line from a run that failed, which gives 1.
int Usage() {
  std::cerr << "usage: parents-levelmaker LAYOUT.json -o LEVEL.json [--seed N] [--tries N] [--content DIR]\n"
               "       parents-levelmaker --preview LEVEL.json -o PICTURE.png [--size PX] [--content DIR]\n";
  return 2;
}

// A flag that needs a value but stands last matches no branch and ends in false, as does a second
// plain argument. A repeated flag keeps its last value. A number that cannot be read throws from
// std::stoi or std::stoul, so it ends in main's handler with exit code 1, not in the usage text.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-o" && hasValue)
      options.output = argv[++i];
    else if (arg == "--seed" && hasValue)
      options.seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    else if (arg == "--tries" && hasValue)
      options.tries = std::stoi(argv[++i]);
    else if (arg == "--size" && hasValue)
      options.size = std::stoi(argv[++i]);
    else if (arg == "--content" && hasValue)
      options.content = argv[++i];
    else if (arg == "--preview")
      options.preview = true;
    else if (!arg.empty() && arg[0] != '-' && options.input.empty())
      options.input = arg;
    else
      return false;
  }
  return !options.input.empty() && !options.output.empty() && options.tries > 0;
}

// The write comes last, so an exception while loading, reading or making leaves the output path
// untouched.
int Make(const Options& options) {
  faces::StandInSprites standIns;
  const auto catalogue = faces::FaceCatalogue::Load(options.content, standIns);
  const auto layout = levelmaker::ReadLayout(options.input);
  const auto made = levelmaker::MakeFairLevel(layout, catalogue, options.seed, options.tries);
  for (const auto& why : made.refused) std::cout << "refused " << why << "\n";
  faces::WriteFamilyLevel(options.output, made.level, catalogue);
  // The attempts include the seed that worked: 3 attempts print "after 2 unfair seeds", and 1
  // prints nothing extra.
  std::cout << fmt::format("{}: wrote {} with seed {}{}\n", layout.name, options.output, made.level.seed,
                           made.attempts > 1 ? fmt::format(" (after {} unfair seeds)", made.attempts - 1) : "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    if (!Parse(argc, argv, options)) return Usage();
    if (options.preview)
      return levelmaker::PreviewLevel(options.content, options.input, options.output, options.size) ? 0 : 1;
    return Make(options);
  } catch (const std::exception& e) {
    std::cerr << "parents-levelmaker: " << e.what() << "\n";
    return 1;
  }
}
