/*
 * Builds the shadow puzzle from the authored layouts: each gets a silhouette holder and a row of
 * draggable faces resting on home holders. All layouts sit under one root, one of them switched
 * on, and GuessOutline lists them in authored order. GuessOutline then finds the silhouette by its
 * tag and its right face by sprite, so the tag, the mask and the face sprites made here must
 * agree.
 */
#include "guess/outline/outline_guess_builder.h"

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "faces/holders/face_holder.h"
#include "faces/holders/sort_face.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"
#include "guess/outline/guess_outline.h"
#include "guess/outline/outline_levels.h"

namespace guess {
namespace {

constexpr float kSilhouetteY = 1.8f;
constexpr float kSilhouetteSize = 4.4f;
constexpr float kRowY = -5.6f;
constexpr float kFaceSize = 2.5f;
// Side of a card as a multiple of the picture on it: 2.5 gives 3.25 for a face, 4.4 gives 5.72 for
// the silhouette.
constexpr float kCardShare = 1.3f;
constexpr float kFaceHit = 1.6f;  // the face's trigger: it must sit well over a holder
const engine::Color kSilhouetteCard = engine::Color::Hex(0xe6ddfb);

engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

engine::GameObject* AddHolder(engine::Transform& parent, const char* name, const char* tag, glm::vec3 at, float size,
                              engine::SpritePtr card) {
  engine::GameObject* holder = engine::GameObject::Create(name, &parent);
  holder->SetTag(tag);
  holder->transform().SetLocalPosition(at);
  AddSprite(*holder, std::move(card), look::kCardOrder);
  auto* box = holder->AddComponent<engine::BoxCollider>();
  box->size = {size, size, 1};
  box->isTrigger = true;
  return holder;
}

void AddSilhouette(engine::Transform& layout, const outline_levels::Layout& authored) {
  // The trigger gets the face size, 2.5, while the shadow is drawn at 4.4, so the drop area covers
  // only the middle of the shadow.
  engine::GameObject* holder = AddHolder(layout, "Silhouette", "OUTLINE", {0, kSilhouetteY, 0}, kFaceSize,
                                         guess_art::Card(kSilhouetteSize * kCardShare, kSilhouetteCard));
  const emoji_art::EmojiPicture& answer = emoji_art::Picture(authored.answer, kFaceSize);
  engine::GameObject* shadow = engine::GameObject::Create("Shadow", &holder->transform());
  // Enlarges the 2.5 picture by 1.76 to 4.4. Only this child is scaled, so the holder's trigger
  // and card keep their sizes.
  shadow->transform().SetLocalScale(glm::vec3(kSilhouetteSize / kFaceSize, kSilhouetteSize / kFaceSize, 1));
  AddSprite(*shadow, answer.silhouette, look::kEmojiOrder);
  // GuessOutline::Init looks for the face that has this very sprite, so the answer must be
  // requested at kFaceSize here just as in AddFaces. A sprite of another size would not match and
  // would leave the silhouette without a WinFace.
  holder->AddComponent<engine::SpriteMask>()->sprite = answer.full;
  holder->AddComponent<FaceHolder>();
}

void AddFaces(engine::Transform& layout, const outline_levels::Layout& authored) {
  const int count = static_cast<int>(authored.faces.size());
  const float scale = count > 3 ? 0.82f : 1.f;
  // Card width plus a gap of 0.35. Three faces step by 3.6 and stand at -3.6, 0 and 3.6; four
  // shrink to 0.82, step by 3.015 and reach about 4.52 to either side.
  const float step = kFaceSize * kCardShare * scale + 0.35f;
  for (int j = 0; j < count; ++j) {
    const glm::vec3 at{(j - (count - 1) / 2.f) * step, kRowY, 0};
    engine::GameObject* home =
        AddHolder(layout, "Home", "Holder", at, kFaceSize * scale, guess_art::Card(kFaceSize * kCardShare * scale));
    home->transform().SetLocalScale(glm::vec3(1));
    auto* holder = home->AddComponent<FaceHolder>();
    // The face is a child of the layout, not of its home, so dragging it leaves the home in place.
    engine::GameObject* face = engine::GameObject::Create("Face", &layout);
    face->transform().SetLocalPosition({at.x, at.y, -0.5f});
    face->transform().SetLocalScale(glm::vec3(scale, scale, 1));
    AddSprite(*face, emoji_art::Picture(authored.faces[static_cast<std::size_t>(j)], kFaceSize).full,
              look::kEmojiOrder + 2);
    auto* box = face->AddComponent<engine::BoxCollider>();
    box->size = {kFaceHit, kFaceHit, 1};
    box->isTrigger = true;
    auto* sortFace = face->AddComponent<SortFace>();
    // The link is set on both sides, so the face starts out resting on its home.
    sortFace->last_holder = holder;
    holder->current_face = face;
  }
}

engine::GameObject* AddLayout(engine::Transform& root, const outline_levels::Layout& authored, int index) {
  engine::GameObject* layout = engine::GameObject::Create("Layout " + std::to_string(index), &root);
  AddSilhouette(layout->transform(), authored);
  AddFaces(layout->transform(), authored);
  return layout;
}

}  // namespace

engine::GameObject* BuildOutlineGuessLevel(int shown, engine::Transform* parent) {
  const auto& layouts = outline_levels::Get();
  // Checked before anything is created, so a bad index leaves no half-built level behind.
  if (shown < 0 || shown >= static_cast<int>(layouts.size()))
    throw engine::ContentError("outline guess record", "layout", "names no authored layout");
  engine::GameObject* root = engine::GameObject::Create("OutlineGuess", parent);
  engine::GameObject* prompt = engine::GameObject::Create("Prompt", &root->transform());
  prompt->SetTag("INSTRUCTIONS");
  prompt->transform().SetLocalPosition({0, look::kPromptY, 0});
  auto* label = prompt->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  label->text = "WHOSE SHADOW IS IT?";
  auto* outline = root->AddComponent<GuessOutline>();
  // FacePlaced scales the placed face to this value, 4.4 / 2.5 = 1.76, to fill the shadow. It is a
  // target, not a factor, so faces that start at 0.82 end at the same size.
  outline->winScale = kSilhouetteSize / kFaceSize;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    engine::GameObject* layout = AddLayout(root->transform(), layouts[i], static_cast<int>(i));
    layout->SetActive(static_cast<int>(i) == shown);
    outline->levels.push_back(layout);
  }
  return root;
}

// A record without a "layout" field shows the first layout.
engine::GameObject* BuildOutlineGuessLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildOutlineGuessLevel(record.value("layout", 0), parent);
}

}  // namespace guess
