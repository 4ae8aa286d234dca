#pragma once
// A small line-based input script for headless runs, tests and bug reports:
//
//   # a comment
//   wait 30            frames
//   wait 1.5s          seconds of game frames
//   down 270 480       pointer down at screen pixels, measured from the top-left
//   move world 1 2.5   pointer move to a world point (through the main camera)
//   up 270 480
//   tap 270 480        down and up in one frame
//   drag 100 800 400 800 20   press, move over 20 frames, release
//   key W              a key press and release
//   screenshot level1.png
//   dump store
//   quit
#include <glm/glm.hpp>

#include <istream>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// A wait (or drag) longer than this is a typo, and its frame count would overflow.
inline constexpr int kMaxReplayWaitSeconds = 3600;

struct ReplayPoint {
  bool world = false;  // a world point, converted when the step runs
  glm::vec2 value{0};
};

struct ReplayStep {
  enum class Kind { WaitFrames, WaitSeconds, Down, Move, Up, Tap, Drag, Key, Screenshot, Dump, Quit };
  Kind kind = Kind::WaitFrames;
  int frames = 0;
  double seconds = 0;
  ReplayPoint point;
  ReplayPoint to;  // drag end
  Key key = Key::Unknown;
  std::string text;  // screenshot file, dump target
  int line = 0;
};

struct ReplayParseResult {
  std::vector<ReplayStep> steps;
  std::string error;  // "file:line: message" for the first bad line
  bool ok() const { return error.empty(); }
};

ReplayParseResult ParseReplay(std::istream& in, const std::string& sourceName);

}  // namespace engine
