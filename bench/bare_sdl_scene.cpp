// The peer the whole-game benchmark measures level 6 against: a bare SDL
// program that draws the same small scene as that level, redrawn every frame
// at 60 frames a second. Seven faces of twelve layers (84 textured quads,
// each a 144x144 picture drawn at 163x163 with linear filtering, as the game
// draws its face layers at 540x960), three thick lines (two triangles each,
// through SDL_RenderGeometry) and two labels (SDL_ttf, the game's body
// font). The pictures are made here with SDL: soft ellipses in face-like
// colours, so no art is read. It prints the same timing lines as
// `parents --report-timing`:
//   bare_sdl_scene [--frames N] [--size WxH] [--font FILE]
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bare_sdl_loop.h"

namespace {

constexpr int kFaces = 7;
constexpr int kLayers = 12;
constexpr int kArtPixels = 144;   // a face layer's picture
constexpr int kDrawPixels = 163;  // and its size on a 540x960 screen
constexpr const char* kBodyFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// One layer: an anti-aliased ellipse of the given share of the picture,
// centred at (cx, cy) in [0, 1], in one colour.
SDL_Texture* Ellipse(SDL_Renderer* renderer, SDL_Color colour, float rx, float ry, float cx, float cy) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kArtPixels, kArtPixels, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  const float n = static_cast<float>(kArtPixels);
  for (int y = 0; y < kArtPixels; ++y) {
    for (int x = 0; x < kArtPixels; ++x) {
      const float dx = ((static_cast<float>(x) + 0.5f) / n - cx) / rx;
      const float dy = ((static_cast<float>(y) + 0.5f) / n - cy) / ry;
      const float edge = (1.f - std::sqrt(dx * dx + dy * dy)) * rx * n;  // pixels inside the rim
      const float alpha = edge >= 1.f ? 1.f : edge <= 0.f ? 0.f : edge;
      pixels[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha * colour.a));
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// The twelve layers of a face, back to front: the card, hair behind, ears,
// face, freckles, eyes, brows, mouth, nose, hair in front, an accessory and
// the card's shine.
std::vector<SDL_Texture*> FaceLayers(SDL_Renderer* renderer) {
  struct Layer {
    SDL_Color colour;
    float rx, ry, cx, cy;
  };
  const std::array<Layer, kLayers> layers = {{
      {{255, 250, 240, 255}, 0.49f, 0.49f, 0.5f, 0.5f},
      {{94, 58, 36, 255}, 0.40f, 0.40f, 0.5f, 0.46f},
      {{240, 190, 150, 255}, 0.40f, 0.12f, 0.5f, 0.55f},
      {{250, 205, 170, 255}, 0.30f, 0.34f, 0.5f, 0.56f},
      {{214, 130, 100, 255}, 0.20f, 0.04f, 0.5f, 0.62f},
      {{40, 40, 60, 255}, 0.18f, 0.05f, 0.5f, 0.52f},
      {{80, 50, 30, 255}, 0.18f, 0.025f, 0.5f, 0.44f},
      {{200, 70, 80, 255}, 0.10f, 0.04f, 0.5f, 0.74f},
      {{230, 160, 130, 255}, 0.05f, 0.07f, 0.5f, 0.62f},
      {{110, 70, 40, 255}, 0.32f, 0.13f, 0.5f, 0.28f},
      {{255, 120, 170, 255}, 0.09f, 0.07f, 0.70f, 0.22f},
      {{255, 255, 255, 60}, 0.30f, 0.14f, 0.42f, 0.22f},
  }};
  std::vector<SDL_Texture*> out;
  for (const Layer& l : layers) out.push_back(Ellipse(renderer, l.colour, l.rx, l.ry, l.cx, l.cy));
  return out;
}

SDL_Texture* Label(SDL_Renderer* renderer, TTF_Font* font, const char* text, SDL_Rect& size) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  size = {0, 0, surface->w, surface->h};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

// A line as two triangles, the way a thick line reaches the device.
void ThickLine(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, float width) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0) return;
  const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
  const SDL_Color ink{40, 30, 60, 255};
  const SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, ink, {0, 0}},
                           {{a.x - nx, a.y - ny}, ink, {0, 0}},
                           {{b.x - nx, b.y - ny}, ink, {0, 0}},
                           {{b.x + nx, b.y + ny}, ink, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 300;
  int width = 540, height = 960;
  const char* fontFile = kBodyFont;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
    if (std::strcmp(argv[i], "--font") == 0) fontFile = argv[i + 1];
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  TTF_Font* font = TTF_OpenFont(fontFile, 48);
  if (!renderer || !font) {
    std::fprintf(stderr, "bare_sdl_scene: %s\n", SDL_GetError());
    return 1;
  }
  const std::vector<SDL_Texture*> layers = FaceLayers(renderer);
  SDL_Rect titleSize{}, countSize{};
  SDL_Texture* title = Label(renderer, font, "Who are the parents?", titleSize);
  SDL_Texture* count = Label(renderer, font, "LEVEL 6", countSize);
  for (SDL_Texture* t : layers)
    if (!t) return 1;
  if (!title || !count) return 1;

  // The faces where level 6 puts them: two parents' rows above, the child below.
  const float sx = static_cast<float>(width) / 540.f, sy = static_cast<float>(height) / 960.f;
  const std::array<SDL_FPoint, kFaces> at = {
      {{97, 200}, {280, 200}, {97, 373}, {280, 373}, {54, 650}, {323, 650}, {188, 480}}};
  bare_sdl::RunPacedFrames(renderer, frames, [&] {
    for (const SDL_FPoint& p : at) {
      const SDL_FRect where{p.x * sx, p.y * sy, kDrawPixels * sx, kDrawPixels * sy};
      for (SDL_Texture* layer : layers) SDL_RenderCopyF(renderer, layer, nullptr, &where);
    }
    const float half = kDrawPixels / 2.f;
    for (int line = 0; line < 3; ++line) {
      const SDL_FPoint a{(at[line].x + half) * sx, (at[line].y + half) * sy};
      const SDL_FPoint b{(at[6].x + half) * sx, (at[6].y + half) * sy};
      ThickLine(renderer, a, b, 10.f * sy);
    }
    const SDL_Rect titleAt{(width - titleSize.w) / 2, static_cast<int>(140 * sy), titleSize.w, titleSize.h};
    const SDL_Rect countAt{(width - countSize.w) / 2, static_cast<int>(30 * sy), countSize.w, countSize.h};
    SDL_RenderCopy(renderer, title, nullptr, &titleAt);
    SDL_RenderCopy(renderer, count, nullptr, &countAt);
  });
  for (SDL_Texture* t : layers) SDL_DestroyTexture(t);
  SDL_DestroyTexture(title);
  SDL_DestroyTexture(count);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
