/*
 * Sets up the world that a level benchmark runs in and takes it down again. The constructor points
 * the process-wide prefs and art at this object's own members, and the destructor clears them, so
 * two benches alive at once would disturb each other.
 */
#include "bench/level_bench.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#include "bench/game_bench.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"

namespace bench {

nlohmann::json ShippedTemplate(const char* id) {
  return engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates" /
                              (std::string(id) + ".json"));
}

LevelBench::LevelBench(bool physics) : sprites(PARENTS_CONTENT_DIR) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  world = std::make_unique<engine::World>();
  world->screen().Resize(kLevelWidth, kLevelHeight);
  if (physics) engine::Physics2D::Of(*world);
  engine::GameObject* cam = world->CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize = 10;
  sprites.SetWorldPixelsPerUnit(48);
  sprites.SetCanvasScale(0.5f);
  art::Install(&sprites);
  offscreen.Init(kLevelWidth, kLevelHeight);
}

LevelBench::~LevelBench() {
  // Destroyed while prefs and art are still installed, since its objects may use them.
  world.reset();
  art::Install(nullptr);
  engine::Prefs::Install(nullptr);
}

glm::vec2 LevelBench::Screen(glm::vec3 at) const { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)); }

void LevelBench::Frame() {
  world->Frame(kFrame);
  // Opening the next input frame here lets a caller give its pointer event first and then call
  // Frame, which runs the world with that event.
  world->input().BeginFrame();
}

void LevelBench::EmptyDraw() {
  SDL_Renderer* r = offscreen.target().renderer();
  SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

}  // namespace bench
