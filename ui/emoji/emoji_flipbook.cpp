/*
 * Cycles a text element through a picture's frames. SetPicture restarts at frame 0 and Update
 * advances at most one frame per call, both through ShowFrame.
 */
#include "ui/emoji/emoji_flipbook.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

void EmojiFlipbook::SetPicture(const EmojiPicture& picture) {
  picture_ = picture;
  shownFor_ = 0;
  ShowFrame(0);
}

void EmojiFlipbook::Update() {
  if (picture_.frames.size() < 2 || picture_.frameSeconds <= 0) return;
  shownFor_ += world().time().unscaledDeltaTime();  // it plays on screens over a paused game too
  if (shownFor_ < picture_.frameSeconds) return;
  // Keeps the remainder, so 0.52 s against 0.5 carries 0.02 into the next frame.
  shownFor_ -= picture_.frameSeconds;
  ShowFrame((frame_ + 1) % static_cast<int>(picture_.frames.size()));
  if (squash > 0) {
    // A punch stopped midway leaves an odd scale, so reset it before starting another.
    engine::TweenSystem::Current().KillTweensOf(gameObject());
    transform().SetLocalScale(glm::vec3(1));
    engine::Tweens::PunchScale(transform(), {squash, -squash, 0}, 0.3f, 4, 0.5f)->SetUpdate(true);
  }
}

void EmojiFlipbook::ShowFrame(int frame) {
  frame_ = frame;
  if (!target) return;
  target->text = picture_.frames.empty() ? std::string() : picture_.frames[static_cast<std::size_t>(frame)];
}
