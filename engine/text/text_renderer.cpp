/*
 * Turns a string and a style into one texture. The text is split into lines, and each line into
 * runs of plain or emoji characters; every run becomes its own small picture, and these are
 * blended onto a canvas in layers. The public Render draws only on a cache miss, while Measure
 * runs the same layout without drawing, so the two agree on size. Open fonts, pictures and the
 * frame count all live in Impl; changing a font path closes the fonts concerned and empties the
 * cache, and EndFrame moves on the count by which unused pictures age.
 */
#include "engine/text/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/pixel_ops.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// The colour emoji font has one bitmap strike of 136 pixels; asking for 109
// points selects it. Glyphs are rendered at that size and scaled.
constexpr int kEmojiStrikeSize = 109;
// Counts only once the cache is over its soft limit: a picture last used in frame 10 can be
// dropped from frame 131 on.
constexpr long long kKeepUnusedFrames = 120;
// Soft because pictures in recent use stay even when there are more of them than this.
constexpr std::size_t kCacheSoftLimit = 256;

// A stretch of one line that is drawn with a single font; width is in canvas pixels, for emoji
// after scaling.
struct Run {
  std::string text;
  bool emoji = false;
  float width = 0;
};

struct Line {
  std::vector<Run> runs;
  float width = 0;
};

// Takes ownership of the surface and frees it on every path. A null surface, as from a failed
// render, gives an empty image.
RgbaImage FromSurface(SDL_Surface* surface) {
  RgbaImage image;
  if (!surface) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return image;
  image = RgbaImage(rgba->w, rgba->h);
  // Copied row by row because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, image.at(0, y));
  SDL_FreeSurface(rgba);
  return image;
}

// Written into key's own memory: every label looks itself up every frame.
void CacheKey(std::string_view text, const TextStyle& s, std::string& key) {
  key.assign(text);
  // Every field of TextStyle takes part; one left out would let two different styles share a
  // picture. Sizes are rounded to two decimals, so 24.001 and 24.004 find the same entry.
  fmt::format_to(std::back_inserter(key),
                 "\x1f{}|{:.2f}|{:.3f},{:.3f},{:.3f},{:.3f}|{:.2f}|{:.3f},{:.3f},{:.3f},{:.3f}|{}|{:.2f},{:.2f}|{:.3f},"
                 "{:.3f},{:.3f},{:.3f}|{}|{:.1f}|{:.3f}",
                 static_cast<int>(s.font), s.size, s.color.r, s.color.g, s.color.b, s.color.a, s.outline,
                 s.outlineColor.r, s.outlineColor.g, s.outlineColor.b, s.outlineColor.a, s.shadow, s.shadowOffset.x,
                 s.shadowOffset.y, s.shadowColor.r, s.shadowColor.g, s.shadowColor.b, s.shadowColor.a,
                 static_cast<int>(s.align), s.maxWidth, s.lineSpacing);
}

}  // namespace

struct TextRenderer::Impl {
  std::filesystem::path paths[3] = {DefaultFontPath(FontFace::Body), DefaultFontPath(FontFace::Numbers),
                                    DefaultFontPath(FontFace::Title)};
  std::filesystem::path emojiPath = DefaultEmojiFontPath();
  // Owns the open fonts until SetFontPath or the destructor closes them.
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts;  // (face, size, outline)
  TTF_Font* emoji = nullptr;
  // Set by the first attempt, whether it worked or not, so a missing emoji font isn't looked for
  // again at each character.
  bool emojiTried = false;
  bool ttfStarted = false;
  // Shared by Start and Font, so only the first failure of either is logged until SetFontPath
  // clears it.
  bool failed = false;
  struct Entry {
    std::shared_ptr<const TextImage> image;
    long long lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> cache;
  std::string lookupKey;  // Render's scratch
  long long frame = 0;
  long long renders = 0;

  // Fonts must be closed before TTF_Quit, which shuts down the library they belong to.
  ~Impl() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (emoji) TTF_CloseFont(emoji);
    if (ttfStarted) TTF_Quit();
  }

  bool Start() {
    if (ttfStarted) return true;
    if (TTF_Init() != 0) {
      if (!failed) Log::Errorf("text: could not start the font library: {}", TTF_GetError());
      failed = true;
      return false;
    }
    ttfStarted = true;
    return true;
  }

  TTF_Font* Font(FontFace face, int size, int outline) {
    if (!Start()) return nullptr;
    // Outline is part of the key because SDL_ttf keeps it as a setting of the font: the fill and
    // the stroke of one text need two separately opened fonts.
    const auto key = std::make_tuple(static_cast<int>(face), size, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::filesystem::path& path = paths[static_cast<int>(face)];
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), size);
    if (!font) {
      if (!failed) Log::Errorf("text: could not open font {}: {}", path.string(), TTF_GetError());
      failed = true;
      return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[key] = font;
    return font;
  }

  TTF_Font* Emoji() {
    if (emojiTried) return emoji;
    emojiTried = true;
    if (!Start()) return nullptr;
    emoji = TTF_OpenFont(emojiPath.string().c_str(), kEmojiStrikeSize);
    if (!emoji) Log::Warningf("text: no emoji font at {}: {}", emojiPath.string(), TTF_GetError());
    return emoji;
  }

  // Emoji shrink from the strike to the height of the text's lines.
  float EmojiScale(TTF_Font* text) {
    TTF_Font* e = Emoji();
    if (!e || !text) return 1;
    // With a text ascent of 48 and an emoji ascent of 96 the scale is 0.5. The max keeps a zero
    // ascent from dividing.
    return static_cast<float>(TTF_FontAscent(text)) / static_cast<float>(std::max(1, TTF_FontAscent(e)));
  }

  // The emoji font is large: it is opened for the first character that
  // needs it, never for plain text.
  bool IsEmoji(char32_t cp, TTF_Font* text) {
    if (cp < 0x80) return false;
    const bool textHasIt = TTF_GlyphIsProvided32(text, cp) != 0;
    if (textHasIt && cp < 0x1F000) return false;
    TTF_Font* e = Emoji();
    if (!e) return false;
    return textHasIt || TTF_GlyphIsProvided32(e, cp) != 0;
  }

  float RunWidth(const Run& run, TTF_Font* text) {
    int w = 0, h = 0;
    if (run.emoji) {
      TTF_Font* e = Emoji();
      if (e) TTF_SizeUTF8(e, run.text.c_str(), &w, &h);
      return static_cast<float>(w) * EmojiScale(text);
    }
    TTF_SizeUTF8(text, run.text.c_str(), &w, &h);
    return static_cast<float>(w);
  }

  // Splits one line wherever the font has to change: "Hi ", an emoji and "!" make three runs.
  // Characters are decoded and encoded again on the way, so bad bytes reach SDL_ttf as U+FFFD.
  Line MakeLine(std::string_view text, TTF_Font* font) {
    Line line;
    std::size_t i = 0;
    while (i < text.size()) {
      const char32_t cp = NextCodePoint(text, i);
      // A joiner after an emoji stays in that run, so the emoji font receives the whole sequence
      // in one string. After plain text it is judged like any other character.
      const bool isEmoji = IsEmoji(cp, font) || (IsEmojiJoiner(cp) && !line.runs.empty() && line.runs.back().emoji);
      if (line.runs.empty() || line.runs.back().emoji != isEmoji) line.runs.push_back({{}, isEmoji, 0});
      AppendUtf8(line.runs.back().text, cp);
    }
    // Measured only now, when each run's string is complete.
    for (Run& run : line.runs) {
      run.width = RunWidth(run, font);
      line.width += run.width;
    }
    return line;
  }

  // Greedy word wrap within maxWidth; explicit newlines always break.
  std::vector<Line> Layout(std::string_view text, const TextStyle& style, TTF_Font* font) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The <= matters: "a\n" yields "a" and then an empty last line, and an empty text still yields
    // one line. BlockSize relies on there being at least one.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view paragraph = text.substr(start, end - start);
      if (style.maxWidth <= 0) {
        lines.push_back(MakeLine(paragraph, font));
      } else {
        std::string current;
        std::size_t w = 0;
        while (w < paragraph.size()) {
          std::size_t next = paragraph.find(' ', w);
          // The space stays with the word before it, so joining words again needs no separator.
          next = next == std::string_view::npos ? paragraph.size() : next + 1;
          const std::string_view word = paragraph.substr(w, next - w);
          std::string candidate = current + std::string(word);
          std::string trimmed = candidate;
          while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
          // With maxWidth 100, if "big red" measures 90 and "big red fox" 130, "big red" becomes a
          // line and "fox" starts the next. Trailing spaces are left out of the measure, so they
          // never force a break. A first word is accepted whatever its width: a word too long for
          // the limit sticks out rather than being split.
          if (!current.empty() && MakeLine(trimmed, font).width > style.maxWidth) {
            while (!current.empty() && current.back() == ' ') current.pop_back();
            lines.push_back(MakeLine(current, font));
            current = std::string(word);
          } else {
            current = std::move(candidate);
          }
          w = next;
        }
        while (!current.empty() && current.back() == ' ') current.pop_back();
        // Reached for an empty paragraph too, so a blank line keeps its place as it does without
        // wrapping.
        lines.push_back(MakeLine(current, font));
      }
      start = end + 1;
    }
    return lines;
  }

  glm::vec2 BlockSize(const std::vector<Line>& lines, const TextStyle& style, TTF_Font* font) {
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    // The first line takes the font's full height and each further one a line skip: height 50,
    // skip 60 and three lines give 170. An empty list would wrap around in size() - 1.
    const float height = static_cast<float>(TTF_FontHeight(font)) + skip * static_cast<float>(lines.size() - 1);
    return {std::ceil(width), std::ceil(height)};
  }

  std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style);
};

std::shared_ptr<const TextImage> TextRenderer::Impl::Render(std::string_view text, const TextStyle& style) {
  auto image = std::make_shared<TextImage>();
  const int size = std::max(1, static_cast<int>(std::lround(style.size)));
  const int outline = std::max(0, static_cast<int>(std::lround(style.outline)));
  TTF_Font* fill = Font(style.font, size, 0);
  TTF_Font* stroke = outline > 0 ? Font(style.font, size, outline) : nullptr;
  // This returns an image without a texture. The public Render caches it like any other, so the
  // same text doesn't try the font again on every frame.
  if (!fill || text.empty() || (outline > 0 && !stroke)) return image;
  ++renders;

  const std::vector<Line> lines = Layout(text, style, fill);
  const glm::vec2 block = BlockSize(lines, style, fill);
  image->textSize = block;
  const float o = static_cast<float>(outline);
  const glm::vec2 shadow = style.shadow ? glm::round(style.shadowOffset) : glm::vec2(0);
  // Room is added only on the side the shadow falls to: outline 3 with shadow offset (0, -4) pads
  // 3 left, right and top, and 7 at the bottom.
  image->padLeft = o + std::max(0.f, -shadow.x);
  image->padRight = o + std::max(0.f, shadow.x);
  image->padTop = o + std::max(0.f, shadow.y);
  image->padBottom = o + std::max(0.f, -shadow.y);
  RgbaImage canvas(static_cast<int>(block.x + image->padLeft + image->padRight),
                   static_cast<int>(block.y + image->padTop + image->padBottom));
  // A text of newlines alone has width 0, so without side padding there is nothing to draw:
  // textSize is set, but the texture stays null.
  if (canvas.width <= 0 || canvas.height <= 0) return image;

  struct Piece {
    RgbaImage picture;
    glm::vec2 at;  // top-left in the canvas
    glm::vec2 size;
    enum Kind { FillPiece, StrokePiece, EmojiPiece } kind;
  };
  std::vector<Piece> pieces;
  // Glyphs are rendered white and given their colour as a tint when blended, so one stroke picture
  // can serve both shadow and outline.
  const SDL_Color white{255, 255, 255, 255};
  const float skip = static_cast<float>(TTF_FontLineSkip(fill)) * style.lineSpacing;
  const float emojiScale = EmojiScale(fill);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float x = image->padLeft;
    if (style.align == TextAlign::Center) x += std::round((block.x - line.width) / 2);
    if (style.align == TextAlign::Right) x += block.x - line.width;
    // Worked out from the line's index rather than summed up, so rounding errors don't grow from
    // line to line.
    const float y = image->padTop + std::round(skip * static_cast<float>(li));
    for (const Run& run : line.runs) {
      if (run.emoji) {
        RgbaImage e = FromSurface(TTF_RenderUTF8_Blended(Emoji(), run.text.c_str(), white));
        const glm::vec2 sz = glm::vec2(e.width, e.height) * emojiScale;
        // Puts nine tenths of the emoji above the text's baseline: with an ascent of 40 and an
        // emoji 50 high, it starts 5 pixels above the line's top and ends 5 below the baseline.
        const float top = y + (static_cast<float>(TTF_FontAscent(fill)) - sz.y * 0.9f);
        pieces.push_back({std::move(e), {x, top}, sz, Piece::EmojiPiece});
      } else {
        RgbaImage f = FromSurface(TTF_RenderUTF8_Blended(fill, run.text.c_str(), white));
        // Read before f is moved into the piece on the next line.
        const glm::vec2 fsz(f.width, f.height);
        pieces.push_back({std::move(f), {x, y}, fsz, Piece::FillPiece});
        if (stroke) {
          RgbaImage s = FromSurface(TTF_RenderUTF8_Blended(stroke, run.text.c_str(), white));
          const glm::vec2 ssz(s.width, s.height);
          // A stroke picture has the outline's width added around the glyphs, so it starts that
          // much further up and left to lie centred behind the fill.
          pieces.push_back({std::move(s), {x - o, y - o}, ssz, Piece::StrokePiece});
        }
      }
      // Moves on by the laid-out width, not the picture's, so the runs land where Layout measured
      // them.
      x += run.width;
    }
  }

  auto draw = [&](Piece::Kind kind, Color tint, glm::vec2 offset) {
    for (const Piece& p : pieces) {
      if (p.kind != kind) continue;
      if (kind == Piece::EmojiPiece)
        BlendImageScaled(canvas.view(), p.picture, p.at + offset, p.size, tint);
      else
        BlendImage(canvas.view(), p.picture, static_cast<int>(p.at.x + offset.x), static_cast<int>(p.at.y + offset.y),
                   tint);
    }
  };
  // Image rows run down, so a shadow offset up (positive y) moves up the rows.
  const glm::vec2 shadowShift(shadow.x, -shadow.y);
  // Layers go from back to front across the whole text, so one run's outline can't cover its
  // neighbour's letters. An outlined text casts the shadow of its stroke, the wider shape. Emoji
  // have their own kind of piece and get neither shadow nor outline.
  if (style.shadow) draw(stroke ? Piece::StrokePiece : Piece::FillPiece, style.shadowColor, shadowShift);
  if (stroke) draw(Piece::StrokePiece, style.outlineColor, {0, 0});
  draw(Piece::FillPiece, style.color, {0, 0});
  draw(Piece::EmojiPiece, Color::White(), {0, 0});

  std::string name = "text:" + std::string(text.substr(0, 24));
  image->texture = Texture::Create(canvas.width, canvas.height, std::move(canvas.pixels), std::move(name));
  return image;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::Shared() {
  static TextRenderer shared;
  return shared;
}

std::filesystem::path TextRenderer::DefaultFontPath(FontFace face) {
  switch (face) {
    case FontFace::Body: return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    case FontFace::Numbers: return "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
    case FontFace::Title: return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";
  }
  return {};
}

std::filesystem::path TextRenderer::DefaultEmojiFontPath() {
  return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

// Fonts of this face are closed in every size, so the next use opens the new path. The whole cache
// goes, since any picture in it may show the old face; images already handed out live on through
// their shared pointers.
void TextRenderer::SetFontPath(FontFace face, std::filesystem::path path) {
  impl_->paths[static_cast<int>(face)] = std::move(path);
  for (auto it = impl_->fonts.begin(); it != impl_->fonts.end();) {
    if (std::get<0>(it->first) == static_cast<int>(face)) {
      TTF_CloseFont(it->second);
      it = impl_->fonts.erase(it);
    } else {
      ++it;
    }
  }
  // Lets a problem with the new path be logged again.
  impl_->failed = false;
  impl_->cache.clear();
}

void TextRenderer::SetEmojiFontPath(std::filesystem::path path) {
  if (impl_->emoji) TTF_CloseFont(impl_->emoji);
  impl_->emoji = nullptr;
  // Allows one new attempt, made when the emoji font is next asked for.
  impl_->emojiTried = false;
  impl_->emojiPath = std::move(path);
  impl_->cache.clear();
}

// Tries only the Body face; the font it opens stays open for later use.
bool TextRenderer::Available() { return impl_->Font(FontFace::Body, 16, 0) != nullptr; }

std::shared_ptr<const TextImage> TextRenderer::Render(std::string_view text, const TextStyle& style) {
  CacheKey(text, style, impl_->lookupKey);
  auto it = impl_->cache.find(impl_->lookupKey);
  if (it == impl_->cache.end())
    it = impl_->cache.emplace(impl_->lookupKey, Impl::Entry{impl_->Render(text, style), 0}).first;
  // Stamped on hits and new entries alike; this is what keeps a picture in use from ageing out in
  // EndFrame.
  it->second.lastUsed = impl_->frame;
  return it->second.image;
}

glm::vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
  // Must round as Impl::Render does, or the measured size would differ from the picture's
  // textSize. Outline and shadow aren't included, and nothing is cached: each call lays the text
  // out again.
  const int size = std::max(1, static_cast<int>(std::lround(style.size)));
  TTF_Font* fill = impl_->Font(style.font, size, 0);
  if (!fill || text.empty()) return {0, 0};
  return impl_->BlockSize(impl_->Layout(text, style, fill), style, fill);
}

void TextRenderer::EndFrame() {
  ++impl_->frame;
  if (impl_->cache.size() <= kCacheSoftLimit) return;
  std::erase_if(impl_->cache,
                [&](const auto& entry) { return impl_->frame - entry.second.lastUsed > kKeepUnusedFrames; });
}

std::size_t TextRenderer::cachedCount() const { return impl_->cache.size(); }
long long TextRenderer::renderCount() const { return impl_->renders; }

}  // namespace engine
