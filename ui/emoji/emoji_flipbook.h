#pragma once
// Shows a tier's picture on a text element: its emoji frames in turn, each
// arriving with a small squash, like a looping sticker. A one-frame picture
// just sits there.
#include "engine/core/behaviour.h"
#include "ui/emoji/gif_progression_data.h"

namespace engine::ui {
class Text;
}

class EmojiFlipbook : public engine::Behaviour {
 public:
  engine::ui::Text* target = nullptr;
  float squash = 0.08f;  // how far a new frame dents the picture

  // Starts the picture from its first frame.
  void SetPicture(const EmojiPicture& picture);
  const EmojiPicture& picture() const { return picture_; }
  int frameIndex() const { return frame_; }

  void Update() override;

 private:
  void ShowFrame(int frame);
  EmojiPicture picture_;
  int frame_ = 0;
  float shownFor_ = 0;
};
