/*
 * Plays a replay script into the world's input and draws frames through optional callbacks. Each
 * PumpEvents call feeds the extra input source, then does one of three things: it continues a
 * drag, uses up a frame of waiting, or runs steps until one claims the frame. Present draws and
 * then takes the screenshot that a step left pending. A script that has run out keeps the loop
 * going; from here, a quit step is what ends it.
 */
#include "backend/headless/headless_backend.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/world.h"

namespace engine {

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {}

bool HeadlessBackend::Start(World& world) {
  world.screen().Resize(options_.width, options_.height);
  return true;
}

glm::vec2 HeadlessBackend::ToScreen(World& world, const ReplayPoint& p) const {
  // Scripts measure y from the top and the input measures it from the bottom: on a screen 960
  // high, y 100 becomes 860.
  if (!p.world) return {p.value.x, static_cast<float>(world.screen().height) - p.value.y};
  Camera* cam = Camera::main();
  if (!cam) {
    Log::Warning("replay: a world point needs a main camera; using the screen centre");
    return {world.screen().width / 2.f, world.screen().height / 2.f};
  }
  return glm::vec2(cam->WorldToScreenPoint({p.value.x, p.value.y, 0}));
}

void HeadlessBackend::ContinueDrag(World& world) {
  ++dragFrame_;
  // Both ends are converted again on each frame, so a drag between world points follows a camera
  // that moves.
  const glm::vec2 a = ToScreen(world, drag_.point);
  const glm::vec2 b = ToScreen(world, drag_.to);
  const float t = static_cast<float>(dragFrame_) / static_cast<float>(drag_.frames);
  // The press had a frame of its own. With 20 frames, calls 1 to 19 then move the pointer by
  // twentieths of the way, and call 20 releases it at the end point.
  if (dragFrame_ >= drag_.frames) {
    world.input().PointerRelease(b);
    dragging_ = false;
    return;
  }
  world.input().PointerMove(a + (b - a) * t);
}

bool HeadlessBackend::RunSteps(World& world) {
  using Kind = ReplayStep::Kind;
  while (next_ < options_.replay.size()) {
    const ReplayStep& s = options_.replay[next_++];
    Input& in = world.input();
    switch (s.kind) {
      case Kind::WaitFrames: waitFrames_ = s.frames; break;
      // Rounded up to whole frames: 0.03 s at 1/60 s a frame is 1.8 frames, so it waits 2.
      case Kind::WaitSeconds: waitFrames_ = static_cast<int>(std::ceil(s.seconds / options_.frameSeconds)); break;
      case Kind::Down:
        in.PointerPress(ToScreen(world, s.point));
        waitFrames_ = 1;
        break;
      case Kind::Move:
        in.PointerMove(ToScreen(world, s.point));
        waitFrames_ = 1;
        break;
      case Kind::Up:
        in.PointerRelease(ToScreen(world, s.point));
        waitFrames_ = 1;
        break;
      case Kind::Tap:
        in.PointerPress(ToScreen(world, s.point));
        in.PointerRelease(ToScreen(world, s.point));
        waitFrames_ = 1;
        break;
      case Kind::Drag:
        in.PointerPress(ToScreen(world, s.point));
        // Copied, because ContinueDrag needs both points and the frame count on later calls.
        drag_ = s;
        dragFrame_ = 0;
        dragging_ = true;
        return true;
      case Kind::Key:
        in.KeyPress(s.key);
        in.KeyRelease(s.key);
        waitFrames_ = 1;
        break;
      case Kind::Screenshot:
        // The picture shows this frame as drawn: later steps wait for the next one.
        pendingScreenshot_ = s.text;
        return true;
      case Kind::Dump:
        if (options_.dump) options_.dump(s.text);
        break;
      case Kind::Quit: return false;
    }
    // A wait of 30 takes this frame and leaves 29 for the coming calls. After "wait 0" or a dump
    // the loop goes on to the next step within the same frame.
    if (waitFrames_ > 0) {
      --waitFrames_;  // this frame counts as the first
      return true;
    }
  }
  return true;
}

bool HeadlessBackend::PumpEvents(World& world) {
  if (options_.inputSource) options_.inputSource(world);
  if (dragging_) {
    ContinueDrag(world);
    return true;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return true;
  }
  return RunSteps(world);
}

void HeadlessBackend::Present(World& world) {
  if (options_.draw) options_.draw(world);
  if (pendingScreenshot_.empty()) return;
  const std::filesystem::path file = options_.screenshotDir / pendingScreenshot_;
  // Cleared before the attempt, so a screenshot that fails is counted once and not tried again on
  // the next frame.
  pendingScreenshot_.clear();
  if (!options_.screenshot) {
    Log::Errorf("replay: cannot take screenshot {}: no renderer in this build", file.string());
    ++failedScreenshots_;
    return;
  }
  if (!options_.screenshot(world, file)) ++failedScreenshots_;
}

}  // namespace engine
