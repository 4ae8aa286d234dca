/*
 * Turns pointer, touch and key events into state that game code polls. Held state lasts across
 * frames, while the down and up edges live for one frame. BeginFrame wipes the edges and leaves
 * held state alone, so it has to run before a frame's events are fed in; run after them, it would
 * discard their edges.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

Key KeyFromName(std::string_view name) {
  std::string n(name);
  // Taking unsigned char keeps tolower defined for bytes above 127, which a plain char may hold as
  // negative values.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, Key> kNames[] = {
      {"w", Key::W},           {"f1", Key::F1},     {"escape", Key::Escape}, {"back", Key::Back}, {"space", Key::Space},
      {"return", Key::Return}, {"left", Key::Left}, {"right", Key::Right},   {"up", Key::Up},     {"down", Key::Down},
      {"r", Key::R},           {"s", Key::S},       {"n", Key::N},           {"p", Key::P}};
  for (const auto& [text, key] : kNames)
    if (n == text) return key;
  return Key::Unknown;
}

void Input::BeginFrame() {
  pointerDown_ = false;
  pointerUp_ = false;
  keysDown_.clear();
  keysUp_.clear();
  // Ended touches leave; the rest become stationary until they move again.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      touches_.end());
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

void Input::PointerPress(glm::vec2 position) {
  pointerPosition_ = position;
  // A second press while already held moves the pointer but raises no new down edge.
  if (!pointerHeld_) pointerDown_ = true;
  pointerHeld_ = true;
}

void Input::PointerMove(glm::vec2 position) { pointerPosition_ = position; }

void Input::PointerRelease(glm::vec2 position) {
  pointerPosition_ = position;
  if (pointerHeld_) pointerUp_ = true;
  pointerHeld_ = false;
}

void Input::TouchEvent(int fingerId, glm::vec2 position, TouchPhase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == touches_.end()) {
    if (phase != TouchPhase::Began) return;  // a move of a finger we never saw go down
    touches_.push_back({fingerId, position, phase});
    return;
  }
  it->position = position;
  // Keep Began visible for the frame even if the finger also moved in it.
  if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
}

void Input::KeyPress(Key k) {
  // Tested before the insert below, so key repeat raises no new down edge.
  if (!keysHeld_.count(k)) keysDown_.insert(k);
  keysHeld_.insert(k);
}

void Input::KeyRelease(Key k) {
  // erase returns the number removed, so releasing a key that was not held raises no up edge.
  if (keysHeld_.erase(k)) keysUp_.insert(k);
}

void Input::ReleaseAll() {
  if (pointerHeld_) PointerRelease(pointerPosition_);
  // Canceled touches stay readable until the next BeginFrame removes them.
  for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
  for (Key k : keysHeld_) keysUp_.insert(k);
  keysHeld_.clear();
}

}  // namespace engine
