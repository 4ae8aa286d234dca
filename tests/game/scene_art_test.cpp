// Each scene load lets the sprite library drop what only the last scene
// showed, keeps the launch art and what kept objects show, and counts a
// cache miss as a hitch only once the new scene's first frame is over.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/game_art.h"
#include "game/scenes/scene_art.h"
#include "game/seam/scene_names.h"

namespace {

constexpr const char* kLaunchArt = "art/ui/puff.svg";
constexpr const char* kKeptArt = "art/faces/heart_link.svg";
constexpr const char* kSceneArt = "art/ui/sparkle.svg";
constexpr const char* kLateArt = "art/ui/confetti_piece.svg";

engine::GameObject* Showing(const char* name, const char* path) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::SpriteRenderer>()->sprite = art::Sprites().World(path, {1, 1});
  return object;
}

// Makes one drawing in its Start and another on its second Update.
class LateShower : public engine::Behaviour {
 public:
  void Start() override { Showing("early", kSceneArt); }
  void Update() override {
    if (++updates_ == 2) Showing("late", kLateArt);
  }

 private:
  int updates_ = 0;
};

struct SceneArt : ::testing::Test {
  SceneArt() : sprites(PARENTS_CONTENT_DIR) {
    engine::Log::SetQuiet(true);
    art::Install(&sprites);
    world.RegisterScene("Shows", WithSceneArt([this] { BuildShows(); }));
    world.RegisterScene(Scenes::kStartup, WithSceneArt([] {}));
    world.RegisterScene("Empty", WithSceneArt([] {}));
    world.RegisterScene("Late", WithSceneArt([] { engine::GameObject::Create("shower")->AddComponent<LateShower>(); }));
  }
  ~SceneArt() override { art::Install(nullptr); }
  // One picture on an object kept across loads, one on the scene's own.
  void BuildShows() {
    engine::GameObject* kept = Showing("kept", kKeptArt);
    engine::World::Current().DontDestroyOnLoad(kept);
    keptTexture = kept->GetComponent<engine::SpriteRenderer>()->sprite->texture;
    sceneTexture = Showing("scene", kSceneArt)->GetComponent<engine::SpriteRenderer>()->sprite->texture;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1 / 60.0);
  }

  engine::SpriteLibrary sprites;
  engine::World world;
  std::weak_ptr<const engine::Texture> keptTexture, sceneTexture;
};

TEST_F(SceneArt, ALoadDropsOnlyWhatTheLastSceneAloneShowed) {
  world.LoadSceneNow(Scenes::kStartup);
  // The level types' art comes in while the start-up scene shows.
  const std::weak_ptr<const engine::Texture> launch = sprites.World(kLaunchArt, {1, 1})->texture;
  Frames(2);
  world.LoadScene("Shows");
  Frames(2);
  ASSERT_FALSE(launch.expired()) << "leaving the start-up scene keeps the launch art resident";
  ASSERT_FALSE(sceneTexture.expired());

  world.LoadScene("Empty");
  Frames(1);
  EXPECT_TRUE(sceneTexture.expired()) << "the last scene's picture is freed";
  EXPECT_FALSE(keptTexture.expired()) << "an object kept across loads still shows its picture";
  EXPECT_FALSE(launch.expired());
  const long long before = sprites.rasterisedCount();
  sprites.World(kLaunchArt, {1, 1});
  EXPECT_EQ(sprites.rasterisedCount(), before) << "launch art is never made twice";
}

TEST_F(SceneArt, OnlyAMissAfterTheScenesFirstFrameIsAHitch) {
  world.LoadSceneNow("Empty");
  Frames(2);
  world.LoadScene("Late");
  Frames(1);  // the load, at this frame's end
  Frames(1);  // the scene's first frame: Start makes its drawing
  EXPECT_EQ(sprites.rasterisedInFrameLoop(), 0);
  Frames(1);  // its second Update makes another: a hitch in play
  EXPECT_EQ(sprites.rasterisedInFrameLoop(), 1);
}

}  // namespace
