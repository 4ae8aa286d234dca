/*
 * Turns an island's authored data into scene objects in three stages: listing the sprite requests
 * for preloading, resolving them into an IslandArt, and building the object tree from both.
 * Listing and resolving go through the same request helpers, so what is preloaded matches what is
 * later asked for. Building converts base pixels to world units around the island's centre and
 * gives objects a sorting order by their place from the back. The whole tree is made inside one
 * world batch, because components are added before the children and values they rely on.
 */
#include "meta/island/island_factory.h"

#include <algorithm>
#include <numeric>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/island_sprites.h"
#include "meta/island/object_title.h"
#include "meta/island/renderer_looks.h"

namespace island {

namespace {

constexpr const char* kSparkleFile = "art/ui/sparkle.svg";
constexpr float kSparkleSize = 0.8f;
constexpr glm::vec2 kObjectPivot{0.5f, 0.f};  // objects stand on their foot point

// Turns the anchor from pixels into the 0..1 pivot a sprite takes: (100, 30) on a 200x120 plot
// gives (0.5, 0.25). With the pivot there, plot and object can both be placed at the same foot
// position. ParsePart guarantees a size above 0.
glm::vec2 GroundPivot(const IslandPartData& part) { return part.groundAnchor / part.groundSize; }

struct PartRequests {
  engine::SpriteRequest ground, locked, full;
};

// Sizes are scaled from base pixels to world units: 200 pixels at 0.0066 are 1.32 units. The
// locked and full drawings share one size and pivot, so swapping them does not move the object.
PartRequests RequestsFor(const IslandPartData& part, const IslandCatalogue& catalogue, const IslandLayout& layout) {
  const float k = layout.unitsPerBasePx;
  return {WorldRequest(catalogue.ArtPath(part.groundFile), part.groundSize * k, GroundPivot(part)),
          WorldRequest(catalogue.ArtPath(part.lockedFile), part.size * k, kObjectPivot),
          WorldRequest(catalogue.ArtPath(part.fullFile), part.size * k, kObjectPivot)};
}

engine::SpriteRequest BaseRequest(const IslandData& island, const IslandCatalogue& catalogue,
                                  const IslandLayout& layout) {
  return WorldRequest(catalogue.ArtPath(island.baseFile), island.baseSize * layout.unitsPerBasePx, {0.5f, 0.5f});
}

engine::SpriteRenderer& AddRenderer(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return *renderer;
}

// Back to front: the larger the foot's height on the island, the further back.
std::vector<int> DrawRanks(const IslandData& island) {
  std::vector<int> order(island.parts.size());
  std::iota(order.begin(), order.end(), 0);
  // The sort is stable, so parts at equal height keep their building order and the later one is
  // drawn in front.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return island.parts[static_cast<std::size_t>(a)].position.y > island.parts[static_cast<std::size_t>(b)].position.y;
  });
  std::vector<int> rank(island.parts.size());
  // Inverts the sorted list into one rank per part. Heights 300, 500, 400 sort to parts 1, 2, 0,
  // which gives ranks 2, 0, 1: the highest foot is furthest back.
  for (std::size_t r = 0; r < order.size(); ++r) rank[static_cast<std::size_t>(order[r])] = static_cast<int>(r);
  return rank;
}

void BuildGround(engine::GameObject& part, const IslandArt::Part& art, const IslandLayout& layout, glm::vec2 foot) {
  engine::GameObject* ground = engine::GameObject::Create("Ground", &part.transform());
  ground->transform().SetLocalPosition({foot, 0});
  ground->AddComponent<Ground>();
  engine::GameObject* plot = engine::GameObject::Create("Plot", &ground->transform());
  AddRenderer(*plot, art.ground, layout.groundOrder);
  auto* looks = plot->AddComponent<RendererLooks>();
  // The plot has the same drawing in every look; only the tint set below tells a locked plot from
  // the others.
  looks->sprites = {art.ground, art.ground, art.ground};
  looks->tints[static_cast<std::size_t>(FillType::Locked)] = layout.lockedGroundTint;
  plot->AddComponent<Folliage>();
}

void BuildObject(engine::GameObject& part, const IslandPartData& data, const IslandArt::Part& art,
                 const IslandLayout& layout, glm::vec2 foot, int rank) {
  engine::GameObject* object = engine::GameObject::Create(data.id, &part.transform());
  object->transform().SetLocalPosition({foot, 0});
  // Each part gets its own order from objectOrder upwards. With the default layout, ranks up to 39
  // stay below sparkleOrder (20 + 39 = 59); a longer island needs a larger gap.
  AddRenderer(*object, art.locked, layout.objectOrder + rank);
  auto* looks = object->AddComponent<RendererLooks>();
  looks->sprites = {art.locked, art.full, art.full};
  // Converts rows counted from the top into fractions counted from the bottom. For a height of
  // 200, lowestY 190 gives a bottom of 0.05 and topY 20 gives a top of 0.9. ParsePart's checks
  // keep both within 0..1, with the bottom below the top.
  looks->contentBottom = (data.size.y - data.lowestY) / data.size.y;
  looks->contentTop = (data.size.y - data.topY) / data.size.y;
  object->AddComponent<FillerObject>()->_cost = data.cost;
  object->AddComponent<ObjectTitle>()->title = data.name;
}

void BuildMarker(engine::GameObject& root, const IslandArt& art, const IslandLayout& layout) {
  engine::GameObject* marker = engine::GameObject::Create("Marker", &root.transform());
  marker->AddComponent<FillerMarker>();
  engine::GameObject* sparkles = engine::GameObject::Create("Sparkles", &marker->transform());
  auto* stars = sparkles->AddComponent<engine::ParticleSystem>();
  engine::ConfigureSparkles(*stars, art.sparkle);
  // The assignments from here on must follow ConfigureSparkles, so that they replace whatever it
  // set for the same fields. With playOnAwake off, building the island does not start the
  // sparkles.
  stars->playOnAwake = false;
  stars->emissionRate = 40;
  stars->lifetime = {0.45f, 0.9f};
  stars->startSize = {0.4f, 0.8f};
  stars->startSpeed = {0.3f, 1.1f};
  stars->twinkle = false;
  stars->direction = {0, 1};
  stars->spreadAngle = 120;
  // Gold and white on alpha, so they read over bright drawings and the sky.
  stars->startColors = {engine::Color::Hex(0xfff1a3), engine::Color::Hex(0xffd93b), engine::Color::Hex(0xffb800)};
  stars->blend = engine::BlendMode::Alpha;
  stars->sortingOrder = layout.sparkleOrder;
}

}  // namespace

// Moves the origin from the drawing's bottom-left to its centre, then scales. On a 1600x1000 base,
// (1200, 300) becomes (400, -200) pixels, or (2.64, -1.32) units at 0.0066.
glm::vec2 IslandLayout::ToLocal(const IslandData& island, glm::vec2 basePx) const {
  return (basePx - island.baseSize * 0.5f) * unitsPerBasePx;
}

std::vector<engine::SpriteRequest> IslandSpriteRequests(const IslandData& island, const IslandCatalogue& catalogue,
                                                        const IslandLayout& layout) {
  // The sparkle request must keep the path, size and pivot used in ResolveIslandArt, or the
  // preloaded drawing is not the one asked for later.
  std::vector<engine::SpriteRequest> requests{BaseRequest(island, catalogue, layout),
                                              WorldRequest(kSparkleFile, {kSparkleSize, kSparkleSize}, {0.5f, 0.5f})};
  for (const IslandPartData& part : island.parts) {
    const PartRequests r = RequestsFor(part, catalogue, layout);
    requests.insert(requests.end(), {r.ground, r.locked, r.full});
  }
  return requests;
}

IslandArt ResolveIslandArt(const IslandData& island, const IslandCatalogue& catalogue, const IslandLayout& layout,
                           IslandSprites& sprites) {
  auto get = [&sprites](const engine::SpriteRequest& r) { return sprites.World(r.path, r.size, r.pivot); };
  IslandArt art;
  art.base = get(BaseRequest(island, catalogue, layout));
  art.sparkle = get(WorldRequest(kSparkleFile, {kSparkleSize, kSparkleSize}, {0.5f, 0.5f}));
  for (const IslandPartData& part : island.parts) {
    const PartRequests r = RequestsFor(part, catalogue, layout);
    // One entry is added per part, in the data's order; BuildIsland pairs art and parts by index,
    // so both must come from the same island.
    art.parts.push_back({get(r.ground), get(r.locked), get(r.full)});
  }
  return art;
}

Island& BuildIsland(const IslandData& data, const IslandArt& art, const IslandLayout& layout,
                    engine::Transform* parent) {
  engine::World& world = engine::World::Current();
  // The batch holds back waking until the tree is finished. IslandPart is added before its ground
  // and object exist, and its Awake looks for both among its children; the Island's number and
  // materials are also set only after it is added.
  world.BeginBatch();
  engine::GameObject* root = engine::GameObject::Create(data.id, parent);
  engine::GameObject* base = engine::GameObject::Create("Base", &root->transform());
  AddRenderer(*base, art.base, layout.baseOrder);
  const std::vector<int> ranks = DrawRanks(data);
  for (std::size_t i = 0; i < data.parts.size(); ++i) {
    const IslandPartData& partData = data.parts[i];
    engine::GameObject* part = engine::GameObject::Create("Part " + partData.id, &root->transform());
    part->AddComponent<IslandPart>();
    const glm::vec2 foot = layout.ToLocal(data, partData.position);
    BuildGround(*part, art.parts.at(i), layout, foot);
    BuildObject(*part, partData, art.parts.at(i), layout, foot, ranks[i]);
  }
  BuildMarker(*root, art, layout);
  auto* island = root->AddComponent<Island>();
  island->_id = data.number;
  island->_material = MakeIslandMaterials();
  world.EndBatch();
  return *island;
}

}  // namespace island
