/*
 * Turns a pop record into a level that can be played. The record is checked first; then the
 * instructions, one jar and an empty heap are made, and BlastPop on the root receives the level
 * data and two callbacks. One callback fills a heap from a level's numbers, the other shows a puff
 * at a point. The kinds of face, each a tinted bubble with a person in it, are made once and
 * shared by the heaps. With no art installed the sprites are null, but walls, bodies and colliders
 * are still made.
 */
#include "minigames/physics/pop_level_builder.h"

#include <fmt/format.h>

#include <array>
#include <random>

#include "engine/content/content_error.h"
#include "engine/core/world.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "game/art/game_art.h"
#include "minigames/common/face_figure.h"
#include "minigames/physics/pop_face.h"

namespace minigames {
namespace {

const std::filesystem::path kWhere = "pop level record";
constexpr float kJarCentreY = -1.8f;
constexpr float kJarHeight = 8.0f;
constexpr float kWallThickness = 0.6f;
// Centre to centre: a bubble 1.28 across plus a gap of 0.04 gives 1.32.
constexpr float kFaceSpacing = 2 * kPopFaceRadius + 0.04f;
constexpr float kInstructionsY = 6.4f;
// Sizes the colour table and the list of kinds, and is the highest "types" a record may ask for,
// so a new kind needs a new colour as well.
constexpr int kMaxTypes = 6;
constexpr int kJarOrder = 5;
constexpr int kWallOrder = 20;
constexpr int kBubbleOrder = 40;
constexpr int kFaceOrder = 41;  // faces never overlap: one band serves them all
constexpr int kPuffOrder = 80;
constexpr int kLabelOrder = 150;

// One bubble colour a kind, from the house's party colours.
constexpr std::array<unsigned, kMaxTypes> kTypeColours = {0xff4f6d, 0x33b6ff, 0x5ccf2e, 0xffd93b, 0x8a63ff, 0xff9a1f};

engine::SpritePtr World(const char* path, glm::vec2 size, const engine::Palette& palette = {}) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World(path, size, palette);
}

struct Kind {
  engine::SpritePtr bubble;
  faces::Person person;
};

// The collider sits on the wall and the drawing on a child, because the drawing is scaled to fit:
// scaling the wall itself would stretch its collider too.
void AddWall(engine::Transform& jar, glm::vec2 at, glm::vec2 size) {
  engine::GameObject* wall = engine::GameObject::Create("Wall", &jar);
  wall->transform().SetLocalPosition({at, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = size;
  engine::GameObject* look = engine::GameObject::Create("Look", &wall->transform());
  auto* sprite = look->AddComponent<engine::SpriteRenderer>();
  // Square drawing, stretched along the wall.
  sprite->sprite = World("art/minigames/maze/wall.svg", {size.x, size.x});
  // A side wall of 0.6 by 8 loads a 0.6 square and scales its height by 13.3.
  look->transform().SetLocalScale({1, size.y / size.x, 1});
  sprite->sortingOrder = kWallOrder;
}

// Six columns give 6 * 1.32 + 0.3 = 8.22. The extra 0.3 is the 0.15 margin on each side that
// BuildHeap adds to its first column.
float JarWidth(int columns) { return static_cast<float>(columns) * kFaceSpacing + 0.3f; }

void AddJar(engine::Transform& jar, float width) {
  engine::GameObject* back = engine::GameObject::Create("Back", &jar);
  auto* sprite = back->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = World("art/minigames/maze/board.svg", {width + 0.6f, width + 0.6f});
  back->transform().SetLocalScale({1, (kJarHeight + 0.6f) / (width + 0.6f), 1});
  sprite->sortingOrder = kJarOrder;
  // Half a wall is added so that the inner faces, not the centres, stand at width / 2: a jar 8.22
  // wide has its side walls centred at 4.41 either way. The floor is two walls longer, to reach
  // under both.
  const float half = width / 2 + kWallThickness / 2;
  AddWall(jar, {0, -kJarHeight / 2}, {width + 2 * kWallThickness, kWallThickness});
  AddWall(jar, {-half, 0}, {kWallThickness, kJarHeight});
  AddWall(jar, {half, 0}, {kWallThickness, kJarHeight});
}

// The figure is 95% of the bubble's width, so a rim of bubble shows around it. The collider takes
// the full radius, and rotation is frozen to keep the face upright as it falls.
PopFace* AddFace(engine::Transform& heap, int index, glm::vec2 at, int type, const Kind& kind) {
  engine::GameObject* object = engine::GameObject::Create(fmt::format("Face {}", index), &heap);
  object->SetTag("POP_FACE");
  object->transform().SetLocalPosition({at, 0});
  auto* bubble = object->AddComponent<engine::SpriteRenderer>();
  bubble->sprite = kind.bubble;
  bubble->sortingOrder = kBubbleOrder;
  BuildFaceFigure(object->transform(), 2 * kPopFaceRadius * 0.95f, kFaceOrder, kind.person);
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  object->AddComponent<engine::CircleCollider2D>()->radius = kPopFaceRadius;
  auto* face = object->AddComponent<PopFace>();
  face->Type = type;
  return face;
}

// Rows from the floor up, a little jitter so the heap settles unevenly. The
// generator is the standard's minimal one with its arithmetic spelled out,
// so every machine makes the same heap.
std::vector<PopFace*> BuildHeap(const BlastLevelData& data, engine::Transform& heap, const std::vector<Kind>& kinds) {
  // The seed alone fixes the sequence of numbers. The generator cannot start from zero, so seeds 0
  // and 1 make the same heap.
  std::minstd_rand rng(data.seed);
  // Taken from this level's own columns, while the jar fits the widest level. A six-column heap in
  // a nine-column jar therefore stands in the middle, with 1.98 units free on each side.
  const float width = JarWidth(data.columns);
  std::vector<PopFace*> faces;
  for (int i = 0; i < data.count; ++i) {
    // Fills a row from left to right before starting the next: with six columns, face 7 is in
    // column 1 of row 1.
    const int column = i % data.columns, row = i / data.columns;
    // From -0.06 up to just under 0.06: a remainder of 750 gives 0.25 * 0.12 = 0.03.
    const float jitter = (static_cast<float>(rng() % 1000) / 1000.f - 0.5f) * 0.12f;
    // In jar units, with the jar's middle at zero. The bottom row of faces is centred at -4 + 0.3
    // + 0.64 + 0.05 = -3.01, just clear of the floor's top, and each row is 1.32 higher.
    const glm::vec2 at{
        -width / 2 + 0.15f + kFaceSpacing * (static_cast<float>(column) + 0.5f) + jitter,
        -kJarHeight / 2 + kWallThickness / 2 + kPopFaceRadius + 0.05f + kFaceSpacing * static_cast<float>(row)};
    // Drawn after the jitter, two numbers a face. Swapping the draws or adding one would change
    // the heap of every authored seed.
    const int type = static_cast<int>(rng() % static_cast<unsigned>(data.types));
    faces.push_back(AddFace(heap, i, at, type, kinds[static_cast<std::size_t>(type)]));
  }
  return faces;
}

void Puff(engine::Transform& parent, glm::vec3 at, const engine::SpritePtr& sprite) {
  engine::GameObject* puff = engine::GameObject::Create("Puff", &parent);
  puff->transform().SetPosition(at);
  puff->transform().SetLocalScale({0.6f, 0.6f, 1});
  auto* renderer = puff->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = kPuffOrder;
  engine::Tweens::Scale(puff->transform(), {1.5f, 1.5f, 1}, 0.25f)->SetEase(engine::Ease::OutBack);
  // Outlives the 0.25 second tween by a little, so the puff reaches full size before it goes.
  engine::World::Current().Destroy(puff, 0.3);
}

void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kPopInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

}  // namespace

BlastPopData ReadBlastPopData(const nlohmann::json& record) {
  const nlohmann::json& levels = engine::RequireField(record, "levels", kWhere);
  if (!levels.is_array() || levels.empty()) throw engine::ContentError(kWhere, "levels", "must be a non-empty list");
  BlastPopData data;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Names the entry in errors: a bad "types" in the third level is reported at levels[2].types.
    const std::string where = fmt::format("levels[{}]", i);
    BlastLevelData level;
    level.count = engine::RequireInt(levels[i], "count", kWhere, where);
    level.types = engine::RequireInt(levels[i], "types", kWhere, where);
    level.columns = engine::RequireInt(levels[i], "columns", kWhere, where);
    level.seed = static_cast<unsigned>(engine::RequireInt(levels[i], "seed", kWhere, where));
    // BuildHeap relies on these ranges without testing them again: it takes remainders by columns
    // and by types, so neither may be 0, and uses the drawn type as an index into the kinds.
    if (level.count < 1) throw engine::ContentError(kWhere, where + ".count", "must be at least 1");
    if (level.types < 1 || level.types > kMaxTypes)
      throw engine::ContentError(kWhere, where + ".types", fmt::format("must be 1 to {}", kMaxTypes));
    if (level.columns < 1 || level.columns > 9)
      throw engine::ContentError(kWhere, where + ".columns", "must be 1 to 9");
    data.Levels.push_back(level);
  }
  return data;
}

engine::GameObject* BuildPopLevel(const nlohmann::json& record, engine::Transform* parent) {
  // Read before any object is created, so a bad record throws with nothing half built.
  BlastPopData data = ReadBlastPopData(record);
  engine::GameObject* root = engine::GameObject::Create("PopLevel", parent);
  AddInstructions(root->transform());
  engine::GameObject* jar = engine::GameObject::Create("Jar", &root->transform());
  jar->transform().SetLocalPosition({0, kJarCentreY, 0});
  // One jar serves every level of the record, so it is sized for the one with the most columns.
  // This must come before data is moved into BlastPop.
  int widest = 1;
  for (const BlastLevelData& l : data.Levels) widest = std::max(widest, l.columns);
  AddJar(jar->transform(), JarWidth(widest));
  engine::GameObject* heap = engine::GameObject::Create("Heap", &jar->transform());

  auto* pop = root->AddComponent<BlastPop>();
  pop->LevelsData = std::move(data);
  pop->LevelTransform = &heap->transform();
  std::vector<Kind> kinds;
  for (int t = 0; t < kMaxTypes; ++t)
    kinds.push_back({World("art/minigames/pop/bubble.svg", {2 * kPopFaceRadius, 2 * kPopFaceRadius},
                           engine::Palette::FromMain(engine::Color::Hex(kTypeColours[static_cast<std::size_t>(t)]))),
                     DrawPerson()});
  // The kinds are captured by value because the local list is gone once this function returns.
  // Each heap built through this copy shows the same people in the same colours.
  pop->buildHeap = [kinds](const BlastLevelData& level, engine::Transform& into) {
    return BuildHeap(level, into, kinds);
  };
  const engine::SpritePtr puff = World("art/ui/puff.svg", {1.1f, 1.1f});
  engine::Transform* root_ = &root->transform();
  pop->PopFx = [root_, puff](glm::vec3 at) { Puff(*root_, at, puff); };
  return root;
}

}  // namespace minigames
