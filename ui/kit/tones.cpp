/*
 * Maps each tone to its fixed set of colours and offers a small text helper. Palette() is built on
 * Colors(), so a colour changed in the table reaches both. The sets are function statics, built on
 * the first call, and callers receive references to them rather than copies.
 */
#include <cctype>

#include "ui/kit/kit.h"

namespace kit {

const ToneColors& Colors(Tone tone) {
  static const ToneColors green{Color::Hex(0x5ccf2e), Color::Hex(0x379a1b), Color::Hex(0xa6ef6e), Color::Hex(0x22650f)};
  static const ToneColors blue{Color::Hex(0x33b6ff), Color::Hex(0x1a7bd4), Color::Hex(0x9be0ff), Color::Hex(0x0f4f8f)};
  static const ToneColors orange{Color::Hex(0xff9a1f), Color::Hex(0xd9630b), Color::Hex(0xffd27a),
                                 Color::Hex(0x8a3d00)};
  static const ToneColors red{Color::Hex(0xff4f5e), Color::Hex(0xc92c45), Color::Hex(0xff9ca4), Color::Hex(0x7d1628)};
  static const ToneColors purple{Color::Hex(0x8a63ff), Color::Hex(0x5b3fd0), Color::Hex(0xc2adff),
                                 Color::Hex(0x33207f)};
  static const ToneColors grey{Color::Hex(0xc3bed3), Color::Hex(0x8e87a6), Color::Hex(0xe6e3ef), Color::Hex(0x5b5570)};
  static const ToneColors gold{Color::Hex(0xffcc2e), Color::Hex(0xe58f00), Color::Hex(0xfff1a3), Color::Hex(0xb86500)};
  switch (tone) {
    case Tone::Green: return green;
    case Tone::Blue: return blue;
    case Tone::Orange: return orange;
    case Tone::Red: return red;
    case Tone::Purple: return purple;
    case Tone::Grey: return grey;
    case Tone::Gold: return gold;
  }
  // Reached only by a value outside the cases above. With no default label, compilers that check
  // enum switches can point out a new tone that lacks a case.
  return green;
}

engine::Palette Palette(Tone tone) {
  const ToneColors& c = Colors(tone);
  return engine::Palette::Set(c.main, c.shade, c.highlight);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // toupper needs a value in the unsigned char range, and a plain char may be negative. The work
  // goes byte by byte, so the length never changes and multi-byte letters are not handled as
  // letters.
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace kit
