/*
 * Checks a find-them-all record and builds the level's objects from it. BuildSelectorLevel reads
 * the pictures, puts the prompt, crowd and goal under one root, and hands the Selector its looks
 * and three callbacks: faceTemplate makes a crowd face, showGoal draws the target and showCounter
 * updates the count. The Selector then runs the game through these callbacks without knowing about
 * cards, labels or art.
 */
#include "minigames/sorting/selector_level_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "minigames/sorting/crowd_face.h"
#include "minigames/sorting/selector.h"
#include "minigames/sorting/sorting_art.h"
#include "minigames/sorting/sorting_look.h"

namespace minigames {
namespace {

namespace look = sorting_look;

constexpr const char* kPrompt = "FIND THEM ALL!";
// The step between cells, 0.1 wider than a card, so neighbouring cards in a row keep a gap.
constexpr glm::vec2 kTile{1.84f, 1.92f};
constexpr float kCardSize = 1.74f;
constexpr float kFaceSize = 1.62f;
constexpr float kCrowdY = -1.7f;
constexpr glm::vec3 kGoalAt{-1.3f, 3.9f, 0};
constexpr float kGoalSize = 3.0f;
constexpr float kGoalFaceSize = 2.1f;
constexpr glm::vec3 kCounterAt{1.55f, 4.35f, 0};
constexpr glm::vec3 kCounterCaptionAt{1.55f, 3.35f, 0};

engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

engine::TextLabel* AddLabel(engine::Transform& parent, const char* name, glm::vec3 at) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* label = object->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  return label;
}

// The face template: a cream card, the face, the found ring (off), a collider.
struct CrowdArt {
  // One pair of sprites is shared by the whole crowd, and the ring is made 0.12 larger than the
  // card, at 1.86.
  engine::SpritePtr card = sorting_art::Card(kCardSize, look::CardCream());
  engine::SpritePtr found = sorting_art::Found(kCardSize + 0.12f);
};

// Leaves picture and layer for SpawnCrowd to set, since only the Selector knows the index.
CrowdFace* MakeCrowdFace(const CrowdArt& art, const FaceLook& picture, engine::Transform& parent) {
  engine::GameObject* object = engine::GameObject::Create("Crowd face", &parent);
  AddSprite(*object, art.card, look::kCardOrder);
  BuildLookFigure(object->transform(), kFaceSize, look::kPartsOrder, picture);
  engine::GameObject* mark = engine::GameObject::Create("Found", &object->transform());
  AddSprite(*mark, art.found, look::kFoundOrder);
  mark->SetActive(false);
  auto* box = object->AddComponent<engine::BoxCollider>();
  // The box fills the whole cell, not just the card, so a finger in the gap between two cards
  // still hits one of them.
  box->size = {kTile.x, kTile.y, 1};
  // Sits on the collider's own object, because Touch looks for it from the collider that was hit.
  auto* face = object->AddComponent<CrowdFace>();
  face->foundMark = mark;
  return face;
}

void AddGoal(engine::Transform& root, Selector& selector) {
  engine::GameObject* goal = engine::GameObject::Create("Goal", &root);
  goal->SetTag("TAP_GOAL");
  goal->transform().SetLocalPosition(kGoalAt);
  AddSprite(*goal, sorting_art::Goal(kGoalSize), look::kGoalOrder);
  engine::TextLabel* counter = AddLabel(root, "Counter", kCounterAt);
  counter->fontSize = 1.35f;
  counter->outlineWidth = 0.14f;
  counter->color = engine::Color::Hex(0xffcc2e);
  engine::TextLabel* caption = AddLabel(root, "Caption", kCounterCaptionAt);
  caption->fontSize = 0.62f;
  caption->text = "TO FIND";
  // The callbacks keep plain pointers, which hold as long as the level does: goal and labels are
  // under the same root as the selector.
  engine::Transform* at = &goal->transform();
  selector.showGoal = [at](const FaceLook& picture) {
    BuildLookFigure(*at, kGoalFaceSize, look::kPartsOrder, picture);
  };
  selector.showCounter = [counter, caption](int left) {
    counter->text = fmt::format("{}", std::max(left, 0));
    caption->text = left > 0 ? "TO FIND" : "ALL FOUND!";
  };
}

}  // namespace

std::vector<FaceTraits> ReadSelectorPictures(const nlohmann::json& record, const std::filesystem::path& file) {
  const nlohmann::json& list = engine::RequireField(record, "sprites", file);
  if (!list.is_array() || list.size() < 2)
    throw engine::ContentError(file, "sprites", "must list at least two pictures");
  std::vector<FaceTraits> pictures;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("sprites[{}]", i);
    pictures.push_back(ReadFaceTraits(list[i], file, where));
    // Compares the traits after defaults are filled in, so a record with only gender Male equals
    // one that adds hair 1, and the second is refused.
    for (std::size_t j = 0; j < i; ++j)
      if (pictures[j] == pictures[i])
        throw engine::ContentError(file, where, fmt::format("looks the same as sprites[{}]", j));
  }
  return pictures;
}

engine::GameObject* BuildSelectorLevel(const nlohmann::json& record, engine::Transform* parent) {
  // Read before anything is created, so a record refused here leaves no objects under parent.
  const std::vector<FaceTraits> pictures = ReadSelectorPictures(record);
  engine::GameObject* root = engine::GameObject::Create("SelectorLevel", parent);
  engine::TextLabel* prompt = AddLabel(root->transform(), "Instructions", {0, look::kPromptY, 0});
  prompt->gameObject().SetTag("INSTRUCTIONS");
  prompt->text = kPrompt;

  engine::GameObject* crowd = engine::GameObject::Create("Crowd", &root->transform());
  crowd->transform().SetLocalPosition({0, kCrowdY, 0});
  auto* selector = crowd->AddComponent<Selector>();
  selector->tile = kTile;
  // Keeps the record's order, because the stored index picks the target by position in this list.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    selector->sprites.push_back(LookFor(pictures[i], "selector level record", fmt::format("sprites[{}]", i)));
  selector->faceTemplate = [art = CrowdArt{}](const FaceLook& picture, engine::Transform& into) {
    return MakeCrowdFace(art, picture, into);
  };
  AddGoal(root->transform(), *selector);
  return root;
}

}  // namespace minigames
