#pragma once
// Emoji pictures for the emoji mix, drawn from the colour emoji font the
// game's text already uses. Every emoji is rendered into a box of the same
// size with the glyph at the same place, so cutting each box across its
// middle gives halves where any top fits on any bottom.
#include <string>

#include "engine/render/sprite.h"

namespace guess::emoji_art {

struct EmojiPicture {
  engine::SpritePtr full;        // pivot at the centre
  engine::SpritePtr outline;     // the whole emoji ringed in gold (a line is drawn from it)
  engine::SpritePtr top;         // pivot on the cut: sits on the centre, grows up
  engine::SpritePtr bottom;      // pivot on the cut: hangs from the centre
  engine::SpritePtr silhouette;  // the emoji's shape in flat ink (its shadow)
};

// `size` world units across. Empty sprites when no sprite library is
// installed or the emoji font is missing (logged once by the text renderer).
// Pictures are cached by emoji and size.
EmojiPicture Picture(const std::string& emoji, float size);

// Tests: pictures become named sprites without pixels (one per emoji and
// half), so a test can tell which half shows without the emoji font.
void UseStandIns(bool on);

// Drops every cached picture (a new sprite library, a resolution change).
void Forget();

}  // namespace guess::emoji_art
