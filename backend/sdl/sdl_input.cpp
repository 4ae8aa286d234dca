/*
 * Translates SDL mouse, touch and key events into calls on Input. Mouse and touch positions end in
 * the same space, drawable pixels with y counted up from the bottom, so SetSizes has to be called
 * whenever the window changes size. Each finger is reported as a touch, and one finger at a time
 * also drives the pointer. Handle returns true for the event types it knows, even when it ignores
 * the event itself.
 */
#include "backend/sdl/sdl_input.h"

namespace engine {

// A key outside this list gives Unknown, which Handle drops, and both Enter keys count as Return.
Key KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_w: return Key::W;
    case SDLK_F1: return Key::F1;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_r: return Key::R;
    case SDLK_s: return Key::S;
    case SDLK_n: return Key::N;
    case SDLK_p: return Key::P;
    default: return Key::Unknown;
  }
}

namespace {
// The phone's back key is known by its position too: some keymaps (XF86Back
// under X among them) leave its key code unset.
Key KeyOf(const SDL_Keysym& keysym) {
  if (keysym.scancode == SDL_SCANCODE_AC_BACK) return Key::Back;
  return KeyFromSdl(keysym.sym);
}
}  // namespace

void SdlInputTranslator::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // At least 1 by 1, because FromWindow divides by the window size.
  window_ = glm::max(windowSize, glm::ivec2(1));
  drawable_ = glm::max(drawableSize, glm::ivec2(1));
}

glm::vec2 SdlInputTranslator::FromWindow(float x, float y) const {
  // With a window of 540 by 960 and a drawable of 1080 by 1920 the scale is 2, so (100, 200)
  // becomes (200, 1520).
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
  return {x * scale.x, static_cast<float>(drawable_.y) - y * scale.y};
}

glm::vec2 SdlInputTranslator::FromTouch(float x, float y) const {
  // SDL gives touches as fractions of the window, so its size is not needed: (0.25, 0.75) on 1080
  // by 1920 becomes (270, 480).
  return {x * static_cast<float>(drawable_.x), (1.f - y) * static_cast<float>(drawable_.y)};
}

bool SdlInputTranslator::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch itself is handled
      if (e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.PointerPress(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        input.PointerRelease(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.PointerMove(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      input.SetTouchSupported(true);
      input.TouchEvent(static_cast<int>(e.tfinger.fingerId), p, phase);
      // A mouse already drives the pointer when SDL turns it into touches.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      // The first finger down holds the pointer until it lifts, and one that lands meanwhile
      // reaches only TouchEvent. When the first lifts, a finger still down does not take over: the
      // pointer waits for a new touch to begin.
      if (phase == TouchPhase::Began && !fingerHoldsPointer_) {
        fingerHoldsPointer_ = true;
        pointerFinger_ = e.tfinger.fingerId;
        input.PointerPress(p);
      } else if (fingerHoldsPointer_ && e.tfinger.fingerId == pointerFinger_) {
        if (phase == TouchPhase::Ended) {
          input.PointerRelease(p);
          fingerHoldsPointer_ = false;
        } else {
          input.PointerMove(p);
        }
      }
      return true;
    }
    case SDL_KEYDOWN:
      // A held key sends more downs marked as repeats; they are skipped, so one press gives one
      // KeyPress.
      if (!e.key.repeat)
        if (Key k = KeyOf(e.key.keysym); k != Key::Unknown) input.KeyPress(k);
      return true;
    case SDL_KEYUP:
      // Uses the same mapping as the press, so a release names the key that went down.
      if (Key k = KeyOf(e.key.keysym); k != Key::Unknown) input.KeyRelease(k);
      return true;
    default: return false;
  }
}

}  // namespace engine
