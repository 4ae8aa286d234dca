/*
 * Builds the sea as a tree of sprites under the camera, so it moves with the view. Places and
 * sizes are written in reference pixels of the 1080 x 1920 drawing, and one factor, k, turns them
 * into world units. BuildSeaBackdrop makes the root and adds the water, clouds, gulls and glints
 * through AddPiece, with Drift or Twinkle attached to whatever moves. SeaSpriteRequests goes
 * through the same RequestFor, so its sizes match the built ones as long as screen and camera size
 * are the same.
 */
#include "meta/island/sea_backdrop.h"

#include <algorithm>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "meta/island/island_sprites.h"
#include "meta/island/sea_life.h"

namespace island {

namespace {

constexpr glm::vec2 kBackdropPx{1080, 1920};  // the drawing's reference size

struct Piece {
  const char* file;
  glm::vec2 px;  // reference size
};
constexpr Piece kSea{"art/islands/background_sea.svg", kBackdropPx};
constexpr Piece kBigCloud{"art/islands/cloud_1.svg", {360, 180}};
constexpr Piece kSmallCloud{"art/islands/cloud_2.svg", {260, 140}};
constexpr Piece kGull{"art/islands/seagull.svg", {160, 100}};
constexpr Piece kGlint{"art/islands/wave_sparkle.svg", {64, 64}};

// World units per reference pixel of the backdrop, covering the view.
float UnitsPerPx(const engine::Screen& screen, float cameraSize) {
  const float viewHeight = 2 * cameraSize;
  const float viewWidth =
      viewHeight * static_cast<float>(screen.width) / static_cast<float>(std::max(screen.height, 1));
  // The larger ratio wins, so the drawing overflows one side rather than leaving a gap. On a 1080
  // x 2400 screen with camera size 5 the view is 4.5 x 10; the height's 10 / 1920 wins and the
  // drawing is 5.625 wide.
  return std::max(viewHeight / kBackdropPx.y, viewWidth / kBackdropPx.x);
}

engine::SpriteRequest RequestFor(const Piece& piece, float k) {
  return WorldRequest(piece.file, piece.px * k, {0.5f, 0.5f});
}

// Reference pixels from the backdrop's top-left to world units about its centre.
glm::vec3 At(glm::vec2 px, float k, float z) {
  // Pixel y runs down and world y runs up, hence the swapped subtraction: pixel (230, 150) becomes
  // (-310k, 810k).
  return {(px.x - kBackdropPx.x / 2) * k, (kBackdropPx.y / 2 - px.y) * k, z};
}

engine::GameObject& AddPiece(IslandSprites& sprites, engine::Transform& parent, const Piece& piece, float k,
                             glm::vec3 at, int order, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  const engine::SpriteRequest r = RequestFor(piece, k);
  renderer->sprite = sprites.World(r.path, r.size, r.pivot);
  renderer->sortingOrder = order;
  return *object;
}

void AddCloud(IslandSprites& sprites, engine::Transform& parent, const Piece& piece, float k, glm::vec2 px,
              float speed) {
  engine::GameObject& cloud = AddPiece(sprites, parent, piece, k, At(px, k, 50), kSeaOrder + 2, "Cloud");
  auto* drift = cloud.AddComponent<Drift>();
  drift->speed = speed;
  // Half the backdrop plus half the cloud, so a cloud is wholly past the backdrop's edge before it
  // wraps. For the big cloud that is (540 + 180)k = 720k.
  drift->maxX = kBackdropPx.x * k / 2 + piece.px.x * k / 2;
  drift->minX = -drift->maxX;
}

void AddGull(IslandSprites& sprites, engine::Transform& parent, float k, glm::vec2 px, float speed, float phase) {
  engine::GameObject& gull = AddPiece(sprites, parent, kGull, k, At(px, k, 40), kSeaOrder + 4, "Gull");
  gull.GetComponent<engine::SpriteRenderer>()->flipX = speed < 0;  // the drawing faces right
  auto* drift = gull.AddComponent<Drift>();
  drift->speed = speed;
  // A whole gull width past the edge, 700k, where half a width would already hide it.
  drift->maxX = kBackdropPx.x * k / 2 + kGull.px.x * k;
  drift->minX = -drift->maxX;
  drift->bobHeight = 0.18f;
  drift->bobPeriod = 1.6f;
  drift->phase = phase;
}

void AddGlint(IslandSprites& sprites, engine::Transform& parent, float k, glm::vec2 px, float phase) {
  engine::GameObject& glint = AddPiece(sprites, parent, kGlint, k, At(px, k, 45), kSeaOrder + 1, "Glint");
  auto* twinkle = glint.AddComponent<Twinkle>();
  twinkle->phase = phase;
  // Tying the period to the phase gives each glint its own rhythm, so they do not pulse in step:
  // phase 0.55 gives 2.565 seconds.
  twinkle->period = 2.4f + phase * 0.3f;
}

}  // namespace

std::vector<engine::SpriteRequest> SeaSpriteRequests(const engine::Screen& screen, float cameraSize) {
  const float k = UnitsPerPx(screen, cameraSize);
  std::vector<engine::SpriteRequest> requests;
  for (const Piece* piece : {&kSea, &kBigCloud, &kSmallCloud, &kGull, &kGlint})
    requests.push_back(RequestFor(*piece, k));
  return requests;
}

void BuildSeaBackdrop(IslandSprites& sprites, engine::Camera& camera) {
  const float k = UnitsPerPx(engine::World::Current().screen(), camera.orthographicSize);
  engine::GameObject* sea = engine::GameObject::Create("Sea", &camera.transform());
  sea->transform().SetLocalPosition({0, 0, 60});
  engine::Transform& root = sea->transform();
  AddPiece(sprites, root, kSea, k, {0, 0, 0}, kSeaOrder, "Water");
  AddCloud(sprites, root, kBigCloud, k, {230, 150}, 0.16f);
  AddCloud(sprites, root, kSmallCloud, k, {860, 300}, 0.24f);
  AddCloud(sprites, root, kBigCloud, k, {1180, 90}, 0.11f);
  AddGull(sprites, root, k, {760, 520}, -0.55f, 0);
  AddGull(sprites, root, k, {140, 640}, 0.4f, 0.7f);
  const glm::vec2 glints[] = {{150, 880}, {900, 760}, {120, 1560}, {960, 1500}, {560, 1820}, {330, 1200}, {820, 1230}};
  float phase = 0;
  // The phase grows before each call, so the seven glints get 0.55 up to 3.85.
  for (glm::vec2 px : glints) AddGlint(sprites, root, k, px, phase += 0.55f);
}

}  // namespace island
