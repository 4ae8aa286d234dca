// The guess puzzles' busiest steady frame: a finger held down mid-gesture on
// each level type, built from a shipped template. Logic alone, and logic plus
// drawing at 540x960 in software; compare with BM_EngineFrameEmpty.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "faces/holders/sort_face.h"
#include "game/art/game_art.h"
#include "guess/emoji/emoji_mix_builder.h"
#include "guess/emoji/emoji_table_builder.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "guess/emoji/guess_emoji_old_controller.h"
#include "guess/guess_registration.h"
#include "guess/image/image_guess_builder.h"
#include "guess/outline/guess_outline.h"
#include "guess/outline/outline_guess_builder.h"
#include "guess/word/guess_word_mini_game.h"
#include "guess/word/word_trace_builder.h"

namespace {

// Times one frame of a guess level while a finger is held down on it. A scene function hands
// HeldGuess a level builder and the points to press and to hold; the constructor builds the world,
// lets the level settle, presses and starts the circling. Logic and Drawn then call Move once per
// iteration, so none of that setup falls inside the timed loop. Each scene installs its own store
// and sprite library for the whole process and its destructor withdraws them, so scenes are meant
// to live one at a time.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The id is the file name without its extension: emoji_mix_001 is read from
// levels/templates/emoji_mix_001.json under the content folder, whose path is fixed when the
// binary is built.
nlohmann::json Template(const char* id) {
  return engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates" /
                              (std::string(id) + ".json"));
}

// One guess level in a portrait world like the game's, its art rasterised,
// the finger down at `press` and then moving around `hold`.
struct HeldGuess {
  // Declared ahead of the sprites and the world, so it is destroyed after both.
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  // Camera and level belong to the world and are not freed here; neither pointer may be used once
  // the world is reset.
  engine::Camera* camera = nullptr;
  engine::GameObject* level = nullptr;
  // Centre of the finger's circle in screen pixels. It is worked out once, after the press, so it
  // does not follow a level that moves.
  glm::vec2 hold{0};
  // In screen pixels: 60 is 1.25 world units at 48 pixels a unit.
  float radius = 0;
  // Angle of the finger on its circle, in radians.
  float t = 0;

  // The three callbacks are used only while this constructor runs and are not kept, so a builder
  // may capture a local record by reference. pressAt and holdAt take the level because the objects
  // they look up exist only once it is built.
  HeldGuess(const std::function<engine::GameObject*(engine::Transform*)>& build,
            const std::function<glm::vec3(engine::GameObject&)>& pressAt,
            const std::function<glm::vec3(engine::GameObject&)>& holdAt, float holdRadius) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    // Matches the camera below: 960 pixels over a view 20 units high is 48 pixels a unit.
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    guess::PreloadGuessLevels();
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    engine::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    // This is half the height of the view, so 20 units fit from top to bottom and the 540 pixels
    // across show 11.25 units.
    camera->orthographicSize = 10;
    level = world->Instantiate(build);
    for (int i = 0; i < 80; ++i) world->Frame(kFrame);  // intros and pop-ins are over
    // The press has a frame to itself, so the level sees the finger go down before it sees it
    // move. Its point is looked up only now, after the 80 frames, because an intro may have moved
    // the target.
    Step(&engine::Input::PointerPress, Screen(pressAt(*level)));
    hold = Screen(holdAt(*level));
    radius = holdRadius;
    // The first move jumps from the press point onto the circle. Thirty of them take the angle to
    // 2.1 radians and give the gesture half a second to reach its steady state.
    for (int i = 0; i < 30; ++i) Move();
    offscreen.Init(kWidth, kHeight);
    offscreen.Draw(*world);  // every texture uploaded before timing
  }
  // The world goes first, while the art and prefs its objects may use are still installed. The two
  // global pointers are then cleared before the members they point at are destroyed.
  ~HeldGuess() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  glm::vec2 Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }
  // Takes the pointer event as a member function, so a press and a move go through the same order
  // of calls.
  void Step(void (engine::Input::*pointer)(glm::vec2), glm::vec2 at) {
    engine::Input& input = world->input();
    // The input's frame is opened before the event is given and the world runs last, so the event
    // belongs to the frame about to run.
    input.BeginFrame();
    (input.*pointer)(at);
    world->Frame(kFrame);
  }
  void Move() {
    // A full circle takes about 90 moves, or 1.5 seconds of game time. At a radius of 60 the
    // finger travels about 4.2 pixels a frame, so the level gets a new position each time.
    t += 0.07f;
    Step(&engine::Input::PointerMove, hold + glm::vec2(std::cos(t), std::sin(t)) * radius);
  }
};

// 1 when the gesture is live at the end (a line or trail drawn, a face held):
// the frames timed were the busy ones.
using Engaged = std::function<bool(engine::GameObject&)>;

// The count is taken after the scene is built and again right after the loop, so building and
// warm-up allocations are left out. The engaged check comes last, where any work of its own cannot
// add to that figure.
void Logic(benchmark::State& state, HeldGuess& held, const Engaged& engaged) {
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) held.Move();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
  state.counters["engaged"] = engaged(*held.level) ? 1 : 0;
}

// The benchmark's own time covers the move and the drawing together; the two sums split it. For
// example, 0.06 s of logic over 300 frames is reported as 200 logic_us, and 1.2 s of drawing as 4
// draw_ms.
void Drawn(benchmark::State& state, HeldGuess& held) {
  using Clock = std::chrono::steady_clock;
  double logic = 0, draw = 0;
  for (auto _ : state) {
    const auto t1 = Clock::now();
    held.Move();
    const auto t2 = Clock::now();
    held.offscreen.Draw(*held.world);
    const auto t3 = Clock::now();
    logic += std::chrono::duration<double>(t2 - t1).count();
    draw += std::chrono::duration<double>(t3 - t2).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic_us"] = logic * 1e6 / n;
  state.counters["draw_ms"] = draw * 1e3 / n;
}

glm::vec3 Position(engine::GameObject& o) { return o.transform().position(); }

// The emoji mix: a line drawn from the middle parent, swinging under the question.
std::unique_ptr<HeldGuess> EmojiMix() {
  const nlohmann::json record = Template("emoji_mix_001");
  auto button = [](engine::GameObject& level) {
    return Position(level.RequireComponent<Velmora::GuessEmojiController>().parentImages()[1]->gameObject());
  };
  // The hold point is 3.8 units below the centre of the view, and the 60 pixel radius keeps the
  // finger between 2.55 and 5.05 units below it.
  return std::make_unique<HeldGuess>([&](engine::Transform* p) { return guess::BuildEmojiMixLevel(record, p); }, button,
                                     [](engine::GameObject&) { return glm::vec3(0, -3.8f, 0); }, 60.f);
}

// The table-driven mix: the same line, from the middle parent.
std::unique_ptr<HeldGuess> EmojiTable() {
  const nlohmann::json record = Template("emoji_table_006");
  auto button = [](engine::GameObject& level) {
    return Position(level.RequireComponent<Velmora::GuessEmojiOldController>().parentImages()[1]->gameObject());
  };
  return std::make_unique<HeldGuess>([&](engine::Transform* p) { return guess::BuildEmojiTableLevel(record, p); },
                                     button, [](engine::GameObject&) { return glm::vec3(0, -3.8f, 0); }, 60.f);
}

// The word trace: three letters picked, the finger circling on the third.
std::unique_ptr<HeldGuess> WordTrace() {
  const nlohmann::json record = Template("word_trace_014");
  auto tile = [](int i) {
    // The index is captured by value because the returned function is called after tile has
    // returned.
    return [i](engine::GameObject& level) {
      return Position(level.RequireComponent<GuessWordMiniGame>().Letters[static_cast<std::size_t>(i)]->gameObject());
    };
  };
  // Letter 0 gives both the press point and the centre of the circle. The 8 pixel radius is a
  // sixth of a unit, so the finger moves every frame yet stays close to that point.
  auto held = std::make_unique<HeldGuess>([&](engine::Transform* p) { return guess::BuildWordTraceLevel(record, p); },
                                          tile(0), tile(0), 8.f);
  return held;
}

// The image guess: a finger resting on the picture while it sways.
std::unique_ptr<HeldGuess> ImageGuess() {
  const nlohmann::json record = Template("image_guess_001");
  auto picture = [](engine::GameObject&) { return glm::vec3(0, 1.4f, 0); };
  // Press and hold share one point, and the circle reaches 0.625 units from it.
  return std::make_unique<HeldGuess>([&](engine::Transform* p) { return guess::BuildImageGuessLevel(record, p); },
                                     picture, picture, 30.f);
}

// The outline guess: a wrong face dragged around over the shadow.
std::unique_ptr<HeldGuess> OutlineGuess() {
  const nlohmann::json record = Template("outline_guess_005");
  auto face = [](engine::GameObject& level) {
    const GuessOutline& outline = level.RequireComponent<GuessOutline>();
    // Takes the first face that is not the winning one. If there is none, the press lands on the
    // world's origin, and the engaged counter tells whether a face was picked up.
    for (SortFace* f : level.GetComponentsInChildren<SortFace>())
      if (f != outline.RighFace->WinFace) return Position(f->gameObject());
    return glm::vec3(0);
  };
  return std::make_unique<HeldGuess>([&](engine::Transform* p) { return guess::BuildOutlineGuessLevel(record, p); },
                                     face, [](engine::GameObject&) { return glm::vec3(0, -1.5f, 0); }, 60.f);
}

// The floor under all four: the same world and finger with an empty level.
std::unique_ptr<HeldGuess> EmptyLevel() {
  auto centre = [](engine::GameObject&) { return glm::vec3(0); };
  // Uses the same 60 pixel circle as the emoji and outline scenes, so the cost of moving the
  // finger is alike in both.
  return std::make_unique<HeldGuess>([](engine::Transform* p) { return engine::GameObject::Create("Empty", p); },
                                     centre, centre, 60.f);
}

// For scenes with no line, trace or held face to look for; their engaged counter is 1 whatever the
// frames did.
bool Always(engine::GameObject&) { return true; }
bool LineDrawn(engine::GameObject& level) {
  return level.RequireComponent<Velmora::GuessEmojiController>().drawnLine() != nullptr;
}
bool TableLineDrawn(engine::GameObject& level) {
  return level.RequireComponent<Velmora::GuessEmojiOldController>().drawnLine() != nullptr;
}
// Both parts are needed: letters left in the word after play has stopped do not count as a live
// trace.
bool Tracing(engine::GameObject& level) {
  const auto& game = level.RequireComponent<GuessWordMiniGame>();
  return game.playing() && !game.guessingWord().empty();
}
// Accepts any held face, not just the one that was pressed.
bool FaceHeld(engine::GameObject& level) {
  for (SortFace* f : level.GetComponentsInChildren<SortFace>())
    if (f->Grabbed) return true;
  return false;
}

// The temporary scene lives until the whole statement ends, so it outlasts the timed loop and is
// torn down after it.
void BM_GuessEmptyLevelHeldFrame(benchmark::State& state) { Logic(state, *EmptyLevel(), Always); }
void BM_GuessEmojiMixHeldFrame(benchmark::State& state) { Logic(state, *EmojiMix(), LineDrawn); }
void BM_GuessEmojiMixHeldFrameDrawn(benchmark::State& state) { Drawn(state, *EmojiMix()); }
void BM_GuessEmojiTableHeldFrame(benchmark::State& state) { Logic(state, *EmojiTable(), TableLineDrawn); }
void BM_GuessEmojiTableHeldFrameDrawn(benchmark::State& state) { Drawn(state, *EmojiTable()); }
void BM_GuessWordTraceHeldFrame(benchmark::State& state) { Logic(state, *WordTrace(), Tracing); }
void BM_GuessWordTraceHeldFrameDrawn(benchmark::State& state) { Drawn(state, *WordTrace()); }
void BM_GuessImageHeldFrame(benchmark::State& state) { Logic(state, *ImageGuess(), Always); }
void BM_GuessImageHeldFrameDrawn(benchmark::State& state) { Drawn(state, *ImageGuess()); }
void BM_GuessOutlineHeldFrame(benchmark::State& state) { Logic(state, *OutlineGuess(), FaceHeld); }
void BM_GuessOutlineHeldFrameDrawn(benchmark::State& state) { Drawn(state, *OutlineGuess()); }

// A fixed count spares the library its trial runs, each of which would build the scene again. It
// also fixes the stretch of play that is timed: 2000 frames are about 33 seconds and 22 circles,
// 300 are 5 seconds and just over 3 circles.
BENCHMARK(BM_GuessEmptyLevelHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessEmojiMixHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessEmojiMixHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GuessEmojiTableHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessEmojiTableHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GuessWordTraceHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessWordTraceHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GuessImageHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessImageHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GuessOutlineHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GuessOutlineHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
