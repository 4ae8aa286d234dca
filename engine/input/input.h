#pragma once
// Per-frame input: the pointer (mouse or first touch), touches and keys.
// Backends and tests feed it through the same calls, so a scripted press is
// indistinguishable from a real one.
#include <glm/glm.hpp>

#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

enum class Key { Unknown, W, F1, Escape, Back, Space, Return, Left, Right, Up, Down, R, S, N, P };

// Parses "W", "F1", "Escape", "Back", ... (case-insensitive); Key::Unknown otherwise.
Key KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // The current world's input (for game code).
  static const Input& Current();

  // Pointer (button 0). Screen pixels, origin bottom-left.
  bool GetMouseButtonDown() const { return pointerDown_; }
  bool GetMouseButton() const { return pointerHeld_; }
  bool GetMouseButtonUp() const { return pointerUp_; }
  glm::vec2 mousePosition() const { return pointerPosition_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  bool touchSupported() const { return touchSupported_; }

  bool GetKeyDown(Key k) const { return keysDown_.count(k) > 0; }
  bool GetKey(Key k) const { return keysHeld_.count(k) > 0; }
  bool GetKeyUp(Key k) const { return keysUp_.count(k) > 0; }

  // Feeding, by a backend or a test. BeginFrame clears the edges of the last
  // frame; a press and a release may both land in one frame (a quick tap).
  void BeginFrame();
  void PointerPress(glm::vec2 position);
  void PointerMove(glm::vec2 position);
  void PointerRelease(glm::vec2 position);
  void TouchEvent(int fingerId, glm::vec2 position, TouchPhase phase);
  void KeyPress(Key k);
  void KeyRelease(Key k);
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  // Lets go of everything (the app went to the background).
  void ReleaseAll();

 private:
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  glm::vec2 pointerPosition_{0};
  std::vector<Touch> touches_;
  std::unordered_set<Key> keysDown_, keysHeld_, keysUp_;
  bool touchSupported_ = false;
};

}  // namespace engine
