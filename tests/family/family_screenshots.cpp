// Pictures of family levels as a player sees them, for checking the look by
// eye: family_screenshots <output folder>. Not a test.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "faces/family/family_art.h"
#include "faces/family/family_catalogue.h"
#include "faces/family/family_level_builder.h"
#include "game/art/game_art.h"
#include "tests/family/family_fixture.h"

namespace {

using family_test::FamilyWorld;

class Shots : public FamilyWorld {
 public:
  explicit Shots(std::filesystem::path out) : out_(std::move(out)) {
    camera->backgroundColor = engine::Color::Hex(0xd3efff);
    engine::GameObject* bg = world.CreateObject("Background", &camera->transform());
    bg->transform().SetLocalPosition({0, 0, 60});
    auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = art::Sprites().World("art/ui/background_game.svg", {13.5f, 24.f});
    sprite->sortingOrder = -1000;
    offscreen_.Init(1080, 1920);
  }
  void TestBody() override {}

  void LoadFile(const char* name) {
    if (level) world.DestroyImmediate(level);
    const nlohmann::json record = {{"builder", "family"}, {"level", std::string("levels/family/") + name}};
    level = world.Instantiate([&](engine::Transform* parent) { return faces::BuildFamilyLevel(record, parent); });
    Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Shoot(const char* name) {
    const auto file = out_ / name;
    std::printf("%s %s\n", offscreen_.Screenshot(world, file) ? "wrote" : "FAILED", file.c_str());
  }
  // Press on a face and hold the line partway to a point.
  void HoldTowards(const std::string& from, glm::vec3 to, float share) {
    Press(At(from));
    const glm::vec3 at = At(from) + (to - At(from)) * share;
    MoveTo(at);
    MoveTo(at);
  }

 private:
  std::filesystem::path out_;
  engine::OffscreenRenderer offscreen_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "/tmp/family_shots";
  std::filesystem::create_directories(out);
  engine::SpriteLibrary library(family_test::ContentDir());
  library.SetWorldPixelsPerUnit(1920.f / 20.f);
  art::Install(&library);
  faces::family_art::Preload();
  {
    Shots s(out);
    // Two rows: the hint, then a father joined and a mother on her way.
    s.LoadFile("family_004.level.json");
    faces::FamilyManager::Instance = s.Manager().handle<faces::FamilyManager>();
    s.Manager().tutorial->SetActive(true);
    s.Frames(50);
    s.Shoot("two_row_hint.png");
    s.Manager().tutorial->SetActive(false);
    s.Drag("m1", "slot");
    s.Frames(10);
    s.HoldTowards("w1", s.At("slot"), 0.6f);
    s.Shoot("two_row_drag.png");
    s.Release(s.At("slot"));
    s.Frames(16);
    s.Shoot("two_row_won.png");
    s.Frames(60);
    s.Shoot("two_row_won_late.png");

    // Three rows: the middle slot filled, the partner's line on its way.
    s.LoadFile("family_025.level.json");
    s.Drag("m1", "mid");
    s.Drag("w1", "mid");
    s.Frames(5);
    s.Shoot("three_row_pop.png");
    s.Frames(40);
    s.HoldTowards("p1", s.At("final"), 0.7f);
    s.Shoot("three_row_drag.png");
    s.Release(s.At("final"));
    s.Drag("mid", "final");
    s.Frames(70);
    s.Shoot("three_row_won.png");

    // Every shipped level as it opens, to check by eye that no line or card hides another.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(family_test::ContentDir() / "levels" / "family"))
      if (entry.path().string().ends_with(".level.json")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      s.LoadFile(file.filename().c_str());
      s.Frames(30);
      const std::string name = "shipped_" + file.stem().stem().string() + ".png";
      s.Shoot(name.c_str());
    }

    // Half-breeds: a wrong pair.
    s.LoadFile("family_028.level.json");
    s.Drag("m2", "slot");
    s.Frames(10);
    s.Shoot("half_breed_one.png");
    s.Drag("w2", "slot");
    s.Frames(30);
    s.Shoot("half_breed_lost.png");
  }
  faces::family_catalogue::Reset();
  art::Install(nullptr);
  return 0;
}
