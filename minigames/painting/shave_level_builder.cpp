/*
 * Turns a shave record into a playable level: a face with a beard sprite over it, a collider on
 * the beard, a pool of razor marks and a razor that follows the finger. The marks are sprite
 * masks, and the beard is drawn only outside them, so each one uncovers the face beneath. Shave
 * and PaintingTool both work from the beard's collider, one to count contact and the other to
 * place the razor.
 */
#include "minigames/painting/shave_level_builder.h"

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/painting/painting_art.h"
#include "minigames/painting/painting_level_builder.h"
#include "minigames/painting/painting_scene_parts.h"
#include "minigames/painting/painting_tool.h"
#include "minigames/painting/shave.h"

namespace painting {
namespace {

// Drawing orders from back to front. The beard must stay exactly one above the face, because the
// razor mark's mask range is derived from the beard's order.
constexpr int kFaceOrder = 10;
constexpr int kBeardOrder = 11;
constexpr int kToolOrder = 20;
constexpr float kDrawingPixels = 256;
constexpr float kInstructionsY = 5.3f;
constexpr glm::vec2 kRazorMark{1.15f, 0.62f};

const std::filesystem::path kRecord = "shave level record";

struct BeardArea {
  glm::vec2 centre{0};  // world units from the picture's centre
  glm::vec2 size{0};
};

// Converts two corners in drawing pixels, y down, into a centre and size in world units, y up. For
// [64, 128, 192, 224] the middle is (128, 176), so the centre is (0, -48) and the size (128, 96),
// each times `unit`.
BeardArea ReadArea(const nlohmann::json& record) {
  const nlohmann::json& area = engine::RequireField(record, "beard_area", kRecord);
  if (!area.is_array() || area.size() != 4)
    throw engine::ContentError(kRecord, "beard_area", "needs four numbers: x0, y0, x1, y1");
  const float unit = kPictureSize / kDrawingPixels;
  const glm::vec2 a{area[0].get<float>(), area[1].get<float>()}, b{area[2].get<float>(), area[3].get<float>()};
  // The corners must come as top-left, then bottom-right; swapped or equal ones are rejected, so
  // the collider gets a positive width and height.
  if (b.x <= a.x || b.y <= a.y) throw engine::ContentError(kRecord, "beard_area", "is empty");
  BeardArea out;
  out.size = (b - a) * unit;
  const glm::vec2 mid = (a + b) * 0.5f;
  out.centre = {(mid.x - kDrawingPixels / 2) * unit, (kDrawingPixels / 2 - mid.y) * unit};
  return out;
}

// A razor pass: the pooled mark cuts a clean stripe out of the beard.
engine::Template RazorMark() {
  // Captures nothing, so the template can be kept and run after this function has returned.
  return [](engine::Transform* parent) {
    engine::GameObject* mark = engine::GameObject::Create("RazorMark", parent);
    auto* mask = mark->AddComponent<engine::SpriteMask>();
    mask->sprite = painting_art::Shown(painting_art::kRazorTrail, kRazorMark);
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = kBeardOrder - 1;
    mask->frontSortingOrder = kBeardOrder;
    return mark;
  };
}

}  // namespace

engine::GameObject* BuildShaveLevel(const nlohmann::json& record, engine::Transform* parent) {
  // The required fields are read before the first object is created, so a missing one throws with
  // nothing half built.
  const std::string faceArt = engine::RequireString(record, "face", kRecord);
  const std::string beardArt = engine::RequireString(record, "beard", kRecord);
  const int winSteps = engine::RequireInt(record, "win_steps", kRecord);
  if (winSteps < 1) throw engine::ContentError(kRecord, "win_steps", "must be at least 1");
  const BeardArea area = ReadArea(record);
  const glm::vec2 size{kPictureSize, kPictureSize};

  engine::GameObject* root = engine::GameObject::Create("ShaveLevel", parent);
  auto* pool = root->AddComponent<ObjectPooler>();
  pool->pools.push_back({Shave::kEraserTag, RazorMark(), kRazorPoolSize});
  // An entry of "levels" that is not a string is kept as an empty one: the counter uses only the
  // length of the list. Without the list it stays at 0.
  auto* shave = root->AddComponent<Shave>();
  if (record.contains("levels") && record["levels"].is_array())
    for (const nlohmann::json& id : record["levels"])
      shave->levels.push_back(id.is_string() ? id.get<std::string>() : "");
  root->AddComponent<ShaveLevel>()->WinSteps = winSteps;
  AddInstructions(root->transform(), "Shave his beard!", kInstructionsY, kToolOrder + 5);

  engine::GameObject* picture = engine::GameObject::Create("Picture", &root->transform());
  picture->transform().SetLocalPosition({0, kPictureY, 0});
  AddSprite(picture->transform(), "Face", painting_art::Shown(faceArt, size), kFaceOrder);
  engine::SpriteRenderer& beard =
      AddSprite(picture->transform(), "Beard", painting_art::Shown(beardArt, size), kBeardOrder);
  beard.maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
  beard.gameObject().SetTag(Shave::kBeardTag);
  beard.gameObject().SetLayer(Shave::kBeardLayer);
  // The collider spans the beard area, not the whole sprite, so rubbing the rest of the face
  // shaves nothing. The small depth gives the ray a solid box to hit.
  auto* contact = beard.gameObject().AddComponent<engine::BoxCollider>();
  contact->center = {area.centre, 0};
  contact->size = {area.size, 0.2f};

  engine::GameObject* tool = engine::GameObject::Create("Razor", &root->transform());
  auto* razor = tool->AddComponent<PaintingTool>();
  razor->picture = contact->handle<engine::Collider>();
  // Bit 7 alone, so the razor's ray passes through whatever lies on other layers.
  razor->layerMask = 1 << Shave::kBeardLayer;
  razor->level = root->handle();
  razor->scrubDegrees = 4;
  engine::SpriteRenderer& look = AddSprite(
      tool->transform(), "Look", painting_art::Shown(painting_art::kRazor, {2.4f, 2.4f}, {0.5f, 0.78f}), kToolOrder);
  look.SetEnabled(false);
  razor->look = look.handle<engine::SpriteRenderer>();
  return root;
}

}  // namespace painting
