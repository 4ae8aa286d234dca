/*
 * Turns a stop record into a level: one root with two picture frames, a sign, a button and a
 * StopPlay that holds pointers to them. The pictures are drawn once and both frames get the same
 * list, so a picture number means the same face on either side. StopPlay's Awake gives up when its
 * list or a frame is unset, so the fields have to be filled before Awake runs.
 */
#include "minigames/reaction/stop_level_builder.h"

#include <numeric>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/seam/start_minigame_event.h"
#include "minigames/reaction/picture_view.h"
#include "minigames/reaction/reaction_art.h"
#include "minigames/reaction/reaction_records.h"
#include "minigames/reaction/stop_play.h"

namespace minigames {
namespace {

constexpr float kFrameX = 2.65f;
constexpr float kFrameY = 0.8f;
constexpr float kFrameSize = 4.1f;
constexpr float kFaceInFrame = 3.1f;
constexpr float kSignSize = 1.5f;
constexpr float kButtonY = -3.7f;
constexpr float kButtonSize = 2.4f;

PictureView* AddFrame(engine::Transform& root, const char* name, float x, const std::vector<faces::Person>& pictures) {
  engine::GameObject* frame = engine::GameObject::Create(name, &root);
  frame->transform().SetLocalPosition({x, kFrameY, 0});
  auto* back = frame->AddComponent<engine::SpriteRenderer>();
  back->sprite = reaction_art::Sprite(reaction_art::kStopFrame, {kFrameSize, kFrameSize});
  back->sortingOrder = reaction_art::kCardOrder;
  auto* view = frame->AddComponent<PictureView>();
  view->pictures = pictures;
  view->size = kFaceInFrame;
  view->sortingOrder = reaction_art::kFaceOrder;
  return view;
}

// The renderer comes back without a sprite; StopPlay sets one in Awake and swaps it as the game
// goes.
engine::SpriteRenderer* AddSprite(engine::Transform& root, const char* name, glm::vec2 at) {
  engine::GameObject* object = engine::GameObject::Create(name, &root);
  object->transform().SetLocalPosition({at, 0});
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = reaction_art::kSignOrder;
  return renderer;
}

}  // namespace

engine::GameObject* BuildStopLevel(const nlohmann::json& record, engine::Transform* parent) {
  const StopPlayData data = ReadStopPlayData(record);
  engine::GameObject* root = engine::GameObject::Create("StopLevel", parent);
  reaction_art::AddInstructions(root->transform(), kStopInstructions);
  const std::vector<faces::Person> pictures = DrawPictures(data.pictures);
  root->AddComponent<StartMinigameEvent>();
  auto* stop = root->AddComponent<StopPlay>();
  stop->left = AddFrame(root->transform(), "Left", -kFrameX, pictures);
  stop->right = AddFrame(root->transform(), "Right", kFrameX, pictures);
  stop->equals = AddSprite(root->transform(), "Equals", {0, kFrameY});
  stop->pausePlay = AddSprite(root->transform(), "PausePlay", {0, kButtonY});
  const glm::vec2 sign{kSignSize, kSignSize};
  stop->normalEqual = reaction_art::Sprite(reaction_art::kEqualNormal, sign);
  stop->winEqual = reaction_art::Sprite(reaction_art::kEqualWin, sign);
  stop->loseEqual = reaction_art::Sprite(reaction_art::kEqualLose, sign);
  const glm::vec2 button{kButtonSize, kButtonSize};
  stop->play = reaction_art::Sprite(reaction_art::kButtonPlay, button);
  stop->pause = reaction_art::Sprite(reaction_art::kButtonPause, button);
  // Sized by the pictures drawn, so no number points past the frames' lists. Four pictures give 0,
  // 1, 2, 3; Awake adds the target's extra copies itself.
  stop->sprites.resize(pictures.size());
  std::iota(stop->sprites.begin(), stop->sprites.end(), 0);
  engine::Transform* effects = &root->transform();
  // The bare pointer holds because the transform belongs to the same root as the StopPlay that
  // keeps this callback.
  stop->MatchFx = [effects](glm::vec3 at) { reaction_art::Burst(*effects, at); };
  stop->repetitions = data.repetitions;
  stop->Speed = data.Speed;
  return root;
}

}  // namespace minigames
