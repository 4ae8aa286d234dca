#include "game/scenes/scene_art.h"

#include "engine/render/sprite_library.h"
#include "engine/routine/routine.h"
#include "game/art/game_art.h"
#include "game/seam/scene_names.h"

namespace {

// A scene's first frame still belongs to its load: its objects' Start makes
// their sprites there. Only a miss after it is a hitch in play.
engine::Routine WatchMissesAfterFirstFrame() {
  co_await engine::EndOfFrame();
  if (art::Installed()) art::Sprites().SetFrameLoopRunning(true);
}

}  // namespace

engine::SceneBuilder WithSceneArt(engine::SceneBuilder build) {
  return [build = std::move(build)] {
    if (!art::Installed()) return build();
    engine::SpriteLibrary& sprites = art::Sprites();
    sprites.SetFrameLoopRunning(false);
    // Every level type's art is preloaded by the time the start-up scene
    // gives way (at launch, or on worker threads while the splash shows), and
    // levels ask for it in the middle of play: it stays for the run.
    const bool leavingStartup = engine::World::Current().activeSceneName() != Scenes::kStartup;
    if (leavingStartup && !sprites.hasResidentSet()) sprites.KeepHeldResident();
    // The last scene's objects are gone by now, so what it alone showed is
    // held by nobody.
    if (sprites.hasResidentSet()) sprites.ReleaseUnused();
    build();
    engine::World::Current().StartAsync(WatchMissesAfterFirstFrame(), "SceneArt.WatchMisses");
  };
}
