// Rendering costs, all at 1080x1920 in SDL's software renderer:
//   - one busy frame (100 sprites, 10 lines, 10 labels, 200 particles) drawn
//     through the engine, the same draws issued straight to SDL, and an empty
//     clear-and-present frame as the floor, measured side by side;
//   - rasterising the whole UI kit from cold;
//   - opening a window up to its first presented frame (needs DISPLAY, e.g.
//     under Xvfb; skipped otherwise).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "backend/sdl/sdl_backend.h"
#include "backend/sdl/software_target.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"

namespace {

using namespace engine;

// BusyScene fills a world, ticks it once and draws it to warm the caches; the empty, direct and
// engine benchmarks then share that one instance through Scene(). The engine frame goes through
// RenderSystem, while DirectDraws converts the same draw list once and replays it with plain SDL
// calls on the same renderer. No timed loop ticks the shared world, so its contents stay the same
// from frame to frame. The UI kit and window benchmarks build their own objects inside their
// loops.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kPixelsPerUnit = 100;  // camera half height 9.6 units

// The environment variable wins over the path compiled in. Only an unset variable falls through,
// since the test is for null and not for an empty value.
std::filesystem::path ContentDir() {
  if (const char* dir = std::getenv("PARENTS_CONTENT_DIR")) return dir;
#ifdef PARENTS_SOURCE_DIR
  return std::filesystem::path(PARENTS_SOURCE_DIR) / "content";
#else
  return "content";  // run from the repository root
#endif
}

// The busy frame, built once and drawn many times.
struct BusyScene {
  World world;
  SpriteLibrary library{ContentDir()};
  TextRenderer text;
  SoftwareTarget target;

  BusyScene() {
    Log::SetQuiet(true);
    world.screen().Resize(kWidth, kHeight);
    target.Init(kWidth, kHeight);
    library.SetWorldPixelsPerUnit(kPixelsPerUnit);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = kHeight / kPixelsPerUnit / 2;
    AddSprites();
    AddLines();
    AddLabels();
    AddParticles();
    // The address of a member is handed over, so the scene has to stay where it was built; Scene()
    // keeps it in a static.
    RenderSystem::Of(world).text = &text;
    // The tick comes after every object has been added.
    world.Frame(1.0 / 60);
    // Warm every cache (textures uploaded, text rendered) before timing.
    DrawEngineFrame();
  }

  void AddSprites() {
    const char* kit[] = {"art/ui/coin.svg", "art/ui/star.svg", "art/ui/button_round.svg",
                         "art/ui/sublevel_marker_done.svg", "art/ui/icon_lock.svg"};
    // Five drawings and seven sorting orders share no factor, so the 100 sprites cover all 35
    // pairings of drawing and order.
    for (int i = 0; i < 100; ++i) {
      const std::string path = kit[i % 5];
      // Drawn at the size they were rasterised to: the drawing's own pixels.
      const auto native = SpriteRequest{path, {}, SpriteRequest::Units::Ui, {}, {0.5f, 0.5f}};
      SpritePtr ui = library.Get(native);
      // Pixels are turned into units at the library's own scale, which must be set before this
      // runs. A drawing 128 pixels wide is asked for at 1.28 units and covers 128 pixels again.
      SpritePtr sprite = library.World(path, ui->pixelSize() / kPixelsPerUnit);
      auto* r = world.CreateObject("sprite")->AddComponent<SpriteRenderer>();
      r->sprite = sprite;
      r->sortingOrder = i % 7;
      // Ten columns by ten rows, the row coming from integer division: sprite 37 sits in column 7,
      // row 3, at (2.5, -3.4). The grid ends at x 4.5 and y 6.8, inside the camera's 5.4 by 9.6
      // half extents.
      r->transform().SetPosition({-4.5f + static_cast<float>(i % 10), -8.5f + static_cast<float>(i / 10) * 1.7f, 0});
    }
  }

  void AddLines() {
    for (int i = 0; i < 10; ++i) {
      auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
      std::vector<glm::vec3> points;
      // A zigzag of six points from x -4 to 4, with the odd ones raised by 0.8: the first line
      // alternates between y -7 and -6.2.
      for (int k = 0; k < 6; ++k)
        points.push_back(
            {-4.f + static_cast<float>(k) * 1.6f, -7.f + static_cast<float>(i) * 1.5f + (k % 2) * 0.8f, 0});
      line->SetPositions(points);
      line->width = 0.14f;
      line->startColor = Color::White();
      line->endColor = Color::Hex(0xffd93b);
      // Sprites use orders 0 to 6, so lines at 10, labels at 20 and particles at 30 each form a
      // layer of their own.
      line->sortingOrder = 10;
    }
  }

  void AddLabels() {
    for (int i = 0; i < 10; ++i) {
      auto* label = world.CreateObject("label")->AddComponent<TextLabel>();
      // Each label gets a different string, so no two can share one piece of rendered text.
      label->text = "Level " + std::to_string(i + 1);
      label->fontSize = 0.6f;
      label->outlineWidth = 0.08f;
      label->font = FontFace::Numbers;
      label->sortingOrder = 20;
      label->transform().SetPosition({i % 2 ? 2.5f : -2.5f, -8.f + static_cast<float>(i) * 1.7f, 0});
    }
  }

  void AddParticles() {
    auto* fx = world.CreateObject("sparkles")->AddComponent<ParticleSystem>();
    // Called first, so that the fields set below override the preset.
    ConfigureSparkles(*fx, library.World("art/ui/sparkle.svg", {0.4f, 0.4f}));
    fx->playOnAwake = false;
    // Far longer than the single tick the scene gets, so the particles are still alive in every
    // drawn frame.
    fx->lifetime = {1000, 1000};
    fx->shapeRadius = 5;
    fx->twinkle = false;
    // Emitted after the lifetime and radius are set, so that the particles start out with them.
    fx->Emit(200);
    fx->sortingOrder = 30;
  }

  void DrawEngineFrame() {
    RenderSystem::Of(world).Render(world, target.device());
    target.device().Present();
  }
};

// The same draws as the engine's, prepared once and sent straight to SDL.
struct DirectDraws {
  struct Quad {
    // Borrowed from the scene's device and not destroyed here, so the scene must outlive these
    // draws.
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_FPoint centre;
    SDL_RendererFlip flip;
    SDL_Color tint;
    SDL_BlendMode blend;
  };
  struct Mesh {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_BlendMode blend;
  };
  std::vector<Quad> quads;
  std::vector<Mesh> meshes;
  // True takes the next quad and false the next mesh: true, false, true replays quads[0],
  // meshes[0], quads[1].
  std::vector<bool> isQuad;  // draw order

  explicit DirectDraws(BusyScene& scene) {
    DrawList list;
    RenderSystem::Of(scene.world).BuildFrame(scene.world, list, {kWidth, kHeight});
    SdlRenderDevice& device = scene.target.device();
    // Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 128 and 1 gives 255. The input must stay
    // in that range, because an out-of-range float cast to Uint8 is undefined.
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.f + 0.5f); };
    for (const DrawList::Item& item : list.items()) {
      if (!item.isGeometry) {
        const TextureDraw& d = item.quad;
        // The engine measures y upwards from the bottom and SDL downwards from the top. A quad at
        // y 100 and 50 high lands at 1920 - 100 - 50 = 1770, and a pivot 10 above its bottom edge
        // becomes 40 below its top. The flip also reverses the sense of rotation, hence the minus
        // sign.
        quads.push_back({device.Upload(*d.texture),
                         {static_cast<int>(d.source.x), static_cast<int>(d.source.y), static_cast<int>(d.source.width),
                          static_cast<int>(d.source.height)},
                         {d.destination.x, kHeight - d.destination.y - d.destination.height, d.destination.width,
                          d.destination.height},
                         -d.rotation,
                         {d.pivot.x, d.destination.height - d.pivot.y},
                         SDL_FLIP_NONE,
                         {byte(d.tint.r), byte(d.tint.g), byte(d.tint.b), byte(d.tint.a * d.opacity)},
                         d.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND});
        isQuad.push_back(true);
        continue;
      }
      Mesh m{item.texture ? device.Upload(*item.texture) : nullptr,
             {},
             {},
             item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
      // Written by hand, an opaque flat-colour mesh would not blend either.
      const auto vs = list.VerticesOf(item);
      if (!m.texture && std::all_of(vs.begin(), vs.end(), [](const Vertex& v) { return v.color.a >= 1; }))
        m.blend = SDL_BLENDMODE_NONE;
      // Positions get the same flip as the quads, but a point has no height to subtract: y 100
      // becomes 1820.
      for (const Vertex& v : list.VerticesOf(item))
        m.vertices.push_back({{v.position.x, kHeight - v.position.y},
                              {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                              {v.uv.x, v.uv.y}});
      const auto idx = list.IndicesOf(item);
      // Copied unchanged and used against this mesh's own vertices, so they must count from the
      // item's first vertex.
      m.indices.assign(idx.begin(), idx.end());
      meshes.push_back(std::move(m));
      isQuad.push_back(false);
    }
  }

  void Draw(SDL_Renderer* r) const {
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    std::size_t q = 0, g = 0;
    for (bool quad : isQuad) {
      if (quad) {
        const Quad& d = quads[q++];
        // Tint, alpha and blend mode are stored on the texture, which other quads and the engine's
        // frames may share, so they are set again before each draw.
        SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
        SDL_SetTextureAlphaMod(d.texture, d.tint.a);
        SDL_SetTextureBlendMode(d.texture, d.blend);
        // Negating a zero rotation gives -0.0, which still equals 0, so unrotated quads take the
        // plain copy.
        if (d.angle == 0)
          SDL_RenderCopyF(r, d.texture, &d.src, &d.dst);
        else
          SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.angle, &d.centre, d.flip);
      } else {
        const Mesh& m = meshes[g++];
        if (m.texture) {
          // The vertices already carry the colour, so any tint left on the texture must be reset
          // to neutral.
          SDL_SetTextureColorMod(m.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(m.texture, 255);
          SDL_SetTextureBlendMode(m.texture, m.blend);
        } else {
          // Without a texture, SDL_RenderGeometry takes its blend mode from the renderer.
          SDL_SetRenderDrawBlendMode(r, m.blend);
        }
        SDL_RenderGeometry(r, m.texture, m.vertices.data(), static_cast<int>(m.vertices.size()), m.indices.data(),
                           static_cast<int>(m.indices.size()));
      }
    }
    SDL_RenderPresent(r);
  }
};

// Clears to the same colour as DirectDraws::Draw, so the two differ only by the draws themselves.
void EmptyFrame(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

// Built on the first call by whichever benchmark runs first. Callers reach it before their loop
// starts, which keeps the setup out of the timings.
BusyScene& Scene() {
  static BusyScene scene;
  return scene;
}

void BM_RenderEmptyFrame(benchmark::State& state) {
  SDL_Renderer* r = Scene().target.renderer();
  for (auto _ : state) EmptyFrame(r);
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_RenderBusyFrameDirectSdl(benchmark::State& state) {
  const DirectDraws direct(Scene());
  for (auto _ : state) direct.Draw(Scene().target.renderer());
}
BENCHMARK(BM_RenderBusyFrameDirectSdl)->Unit(benchmark::kMillisecond);

void BM_RenderBusyFrameEngine(benchmark::State& state) {
  BusyScene& scene = Scene();
  for (auto _ : state) scene.DrawEngineFrame();
}
BENCHMARK(BM_RenderBusyFrameEngine)->Unit(benchmark::kMillisecond);

// The three frames interleaved in one loop, so drift and noise hit them
// alike; the counters are the ratios the targets are stated in.
void BM_RenderBusyFrameRatios(benchmark::State& state) {
  BusyScene& scene = Scene();
  const DirectDraws direct(scene);
  SDL_Renderer* r = scene.target.renderer();
  using Clock = std::chrono::steady_clock;
  // Totals in seconds. The local engine hides the namespace of that name inside this function.
  double empty = 0, sdl = 0, engine = 0;
  for (auto _ : state) {
    // Each stamp closes one span and opens the next, leaving no untimed gap between the three
    // frames.
    const auto t0 = Clock::now();
    EmptyFrame(r);
    const auto t1 = Clock::now();
    direct.Draw(r);
    const auto t2 = Clock::now();
    scene.DrawEngineFrame();
    const auto t3 = Clock::now();
    empty += std::chrono::duration<double>(t1 - t0).count();
    sdl += std::chrono::duration<double>(t2 - t1).count();
    engine += std::chrono::duration<double>(t3 - t2).count();
  }
  // Both totals cover the same number of iterations, so they divide directly: 0.30 s against 0.25
  // s gives 1.2.
  state.counters["engine_vs_direct_sdl"] = engine / sdl;
  state.counters["engine_vs_empty"] = engine / empty;
  state.counters["direct_sdl_vs_empty"] = sdl / empty;
  state.counters["engine_ms"] = engine * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderBusyFrameRatios)->Unit(benchmark::kMillisecond);

// Every UI drawing rasterised at its size on a 1080x1920 screen, with a cold cache.
void BM_RasteriseUiKitCold(benchmark::State& state) {
  std::vector<SpriteRequest> kit;
  // The folder is listed once, outside the loop, so the scan is not timed.
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "art" / "ui"))
    if (entry.path().extension() == ".svg")
      kit.push_back({"art/ui/" + entry.path().filename().string(), {}, SpriteRequest::Units::Ui, {}, {0.5f, 0.5f}});
  for (auto _ : state) {
    // A new library each time round is what keeps the cache cold; its destruction at the end of
    // the iteration is timed too.
    SpriteLibrary library(ContentDir());
    library.SetCanvasScale(kWidth / 1080.f);
    if (library.Preload(kit) != 0) state.SkipWithError("a drawing failed to load");
    benchmark::DoNotOptimize(library.textureCount());
  }
  state.counters["drawings"] = static_cast<double>(kit.size());
}
// Wall time also covers work done on other threads, which the main thread's CPU time would leave
// out.
BENCHMARK(BM_RasteriseUiKitCold)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing to the first frame on screen: SDL video, window, software
// renderer, one presented frame. Run under Xvfb (see docs/rendering.md).
void BM_WindowStartToFirstFrame(benchmark::State& state) {
  // Only tests that the variable is set; a display that cannot be opened is caught by Start below.
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs DISPLAY: run under xvfb-run");
    return;
  }
  for (auto _ : state) {
    World world;
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    SdlBackendOptions options;
    options.softwareRenderer = true;
    // With vsync on, presenting could wait for the display and add that wait to the result.
    options.vsync = false;
    auto backend = std::make_unique<SdlBackend>(options);
    if (!backend->Start(world)) {
      state.SkipWithError("the window did not open");
      return;
    }
    backend->Present(world);
    // Teardown of the backend is kept out of the timing. Shutdown takes the world, so it runs
    // while both still exist.
    state.PauseTiming();
    backend->Shutdown(world);
    backend.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
