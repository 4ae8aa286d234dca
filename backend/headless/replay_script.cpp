/*
 * Turns script text into a list of steps. ParseReplay reads the stream line by line, cuts comments
 * off, and gives the first word and the rest of the line to ParseLine, which fills in one step and
 * returns an error message, empty on success. The first bad line ends the parse, so a result holds
 * either the whole script or an error with no steps.
 */
#include "backend/headless/replay_script.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace engine {
namespace {

using Kind = ReplayStep::Kind;

// The whole word must be the number, and a finite one ("30abc", "nan" and "1e400" are not).
bool ReadWholeNumber(const std::string& text, double& out) {
  // std::stod throws both for text without a number and for a number out of range. A bare "s" as
  // the amount of a wait arrives here as empty text and fails this way.
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

bool ReadPoint(std::istringstream& words, ReplayPoint& p) {
  std::string first;
  if (!(words >> first)) return false;
  // The first word decides the form: after "world" two more numbers are read, while in "270 480"
  // that word is already x.
  if (first == "world") {
    p.world = true;
    return static_cast<bool>(words >> p.value.x >> p.value.y);
  }
  std::istringstream number(first);
  return (number >> p.value.x) && static_cast<bool>(words >> p.value.y);
}

std::string ParseLine(const std::string& verb, std::istringstream& words, ReplayStep& step) {
  if (verb == "wait") {
    std::string amount;
    if (!(words >> amount)) return "wait needs a number of frames or seconds (e.g. 30 or 1.5s)";
    // A word that was read has at least one character, so back() is valid. "1.5s" is 1.5 seconds
    // and "30" is 30 frames, but "1.5" is refused, as frames must be whole.
    const bool seconds = amount.back() == 's';
    double value = 0;
    if (!ReadWholeNumber(seconds ? amount.substr(0, amount.size() - 1) : amount, value) || value < 0 ||
        (!seconds && value != std::floor(value)))
      return "wait needs a number of frames or seconds, got '" + amount + "'";
    // Frames get the same limit at 60 a second, 3600 * 60 = 216000, which also keeps the cast to
    // int below in range.
    if (value > (seconds ? kMaxReplayWaitSeconds : kMaxReplayWaitSeconds * 60))
      return fmt::format("wait '{}' is longer than a script may wait ({} s)", amount, kMaxReplayWaitSeconds);
    step.kind = seconds ? Kind::WaitSeconds : Kind::WaitFrames;
    if (seconds)
      step.seconds = value;
    else
      step.frames = static_cast<int>(value);
    return "";
  }
  const std::pair<const char*, Kind> pointVerbs[] = {
      {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}, {"tap", Kind::Tap}};
  for (const auto& [name, kind] : pointVerbs) {
    if (verb != name) continue;
    step.kind = kind;
    return ReadPoint(words, step.point) ? "" : verb + " needs X Y or 'world X Y'";
  }
  if (verb == "drag") {
    step.kind = Kind::Drag;
    if (!ReadPoint(words, step.point) || !ReadPoint(words, step.to)) return "drag needs two points and a frame count";
    // At least 1, because playback divides by this count to place the pointer.
    if (!(words >> step.frames) || step.frames < 1 || step.frames > kMaxReplayWaitSeconds * 60)
      return fmt::format("drag needs a frame count from 1 to {}", kMaxReplayWaitSeconds * 60);
    return "";
  }
  if (verb == "key") {
    std::string name;
    step.kind = Kind::Key;
    // With no name given, the lookup is skipped and the message shows an empty name.
    if (!(words >> name) || (step.key = KeyFromName(name)) == Key::Unknown) return "unknown key '" + name + "'";
    return "";
  }
  if (verb == "screenshot") {
    step.kind = Kind::Screenshot;
    if (!(words >> step.text)) return "screenshot needs a file name";
    return "";
  }
  if (verb == "dump") {
    step.kind = Kind::Dump;
    if (!(words >> step.text) || (step.text != "store" && step.text != "analytics"))
      return "dump takes 'store' or 'analytics'";
    return "";
  }
  if (verb == "quit") {
    step.kind = Kind::Quit;
    return "";
  }
  return "unknown step '" + verb + "'";
}

}  // namespace

ReplayParseResult ParseReplay(std::istream& in, const std::string& sourceName) {
  ReplayParseResult result;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The cut is made at the first # wherever it stands, so a screenshot's file name cannot
    // contain one.
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string verb;
    // Blank and comment lines make no step but have been counted, so the numbers in errors match
    // the file.
    if (!(words >> verb)) continue;
    ReplayStep step;
    step.line = number;
    if (const std::string error = ParseLine(verb, words, step); !error.empty()) {
      result.error = fmt::format("{}:{}: {}", sourceName, number, error);
      // The steps read so far are dropped, so a caller cannot run half a script.
      result.steps.clear();
      return result;
    }
    result.steps.push_back(std::move(step));
  }
  return result;
}

}  // namespace engine
