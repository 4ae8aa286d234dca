/*
 * Turns an image guess record into a level: the JSON is checked and read into an ImageGuessRecord,
 * then a prompt, a framed picture and two answer buttons are created under one root. The root's
 * GuessImageController gets the picture, the answers and pointers to the parts it drives. Button
 * names, the face's sprite and the hiding of the ticks are left to its Awake.
 */
#include "guess/image/image_guess_builder.h"

#include "engine/content/content_error.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"
#include "guess/common/guess_look.h"
#include "guess/emoji/emoji_art.h"

namespace guess {
namespace {

// Stands where ContentError expects a file, because a record arrives here as parsed JSON without
// one.
const std::filesystem::path kWhere = "image guess record";

constexpr float kPictureY = 1.4f;
constexpr float kFrameSize = 7.2f;
constexpr float kPictureSize = 5.0f;
constexpr float kButtonsY = -5.4f;
// Distance of each button's centre from the middle: at 5.0 wide a button spans 0.2 to 5.2, which
// leaves a gap of 0.4 between the two.
constexpr float kButtonX = 2.7f;
constexpr glm::vec2 kButtonSize{5.0f, 1.75f};
// Measured from the button's centre and equal to kCrossAt in the controller, so the tick and the
// cross use the same spot; change both together.
constexpr glm::vec3 kTickAt{2.0f, 0.7f, 0};
constexpr float kTickSize = 1.1f;
const engine::Color kLeftColour = engine::Color::Hex(0x33b6ff);
const engine::Color kRightColour = engine::Color::Hex(0xff9a1f);
const engine::Color kLeftInk = engine::Color::Hex(0x0f4f8f);
const engine::Color kRightInk = engine::Color::Hex(0x8a3d00);

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, engine::SpritePtr sprite, int order,
                                  glm::vec3 at = glm::vec3(0)) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

struct AnswerButton {
  engine::TextLabel* label;
  ButtonSprite* button;
  engine::GameObject* tick;
};

AnswerButton AddButton(engine::Transform& root, const char* name, float x, engine::Color colour, engine::Color ink) {
  engine::GameObject* object = engine::GameObject::Create(name, &root);
  object->transform().SetLocalPosition({x, kButtonsY, 0});
  auto* pill = object->AddComponent<engine::SpriteRenderer>();
  pill->sprite = guess_art::AnswerPill(kButtonSize, colour);
  pill->sortingOrder = look::kCardOrder;
  // The collider has the pill's size and shares the object with ButtonSprite. The label and tick
  // are children, so they move along when the button shakes.
  object->AddComponent<engine::BoxCollider>()->size = {kButtonSize.x, kButtonSize.y, 1};
  auto* button = object->AddComponent<ButtonSprite>();
  engine::GameObject* text = engine::GameObject::Create("Label", &object->transform());
  text->transform().SetLocalPosition({0, 0.08f, 0});
  auto* label = text->AddComponent<engine::TextLabel>();
  label->font = engine::FontFace::Title;
  label->fontSize = 0.62f;
  label->outlineWidth = 0.09f;
  label->outlineColor = ink;
  label->maxWidth = kButtonSize.x - 0.5f;
  label->sortingOrder = look::kLabelOrder;
  engine::SpriteRenderer* tick =
      AddSprite(object->transform(), "Tick", guess_art::Tick(kTickSize), look::kLabelOrder + 1, kTickAt);
  return {label, button, &tick->gameObject()};
}

ButtonGuessImageData ReadAnswer(const nlohmann::json& record, const char* side) {
  const nlohmann::json& answer = engine::RequireField(record, side, kWhere);
  ButtonGuessImageData data;
  data.Name = engine::RequireString(answer, "name", kWhere, side);
  // The flag must be a JSON boolean: a missing one, a 1 or a quoted "true" throws instead of being
  // taken for an answer.
  const auto correct = answer.find("correct");
  if (correct == answer.end() || !correct->is_boolean())
    throw engine::ContentError(kWhere, std::string(side) + ".correct", "must be true or false");
  data.Correct = correct->get<bool>();
  return data;
}

}  // namespace

// The sides are read independently, so a record may mark both answers correct, or neither;
// ImageGuessPressesLeft has a choice for those cases too.
ImageGuessRecord ReadImageGuess(const nlohmann::json& record) {
  ImageGuessRecord level;
  level.picture = engine::RequireString(record, "picture", kWhere);
  level.title = record.value("title", std::string());
  level.left = ReadAnswer(record, "left");
  level.right = ReadAnswer(record, "right");
  return level;
}

engine::GameObject* BuildImageGuessLevel(const ImageGuessRecord& level, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ImageGuess", parent);
  engine::GameObject* prompt = engine::GameObject::Create("Prompt", &root->transform());
  prompt->SetTag("INSTRUCTIONS");
  prompt->transform().SetLocalPosition({0, look::kPromptY, 0});
  auto* label = prompt->AddComponent<engine::TextLabel>();
  look::StylePrompt(*label);
  label->text = "WHAT IS IT?";

  engine::GameObject* picture = engine::GameObject::Create("Picture", &root->transform());
  picture->transform().SetLocalPosition({0, kPictureY, 0});
  AddSprite(picture->transform(), "Frame", guess_art::PictureFrame(kFrameSize), look::kCardOrder);
  // The sprite stays empty until the controller's Awake sets it from Data. The face is a sibling
  // of the frame, so the tween below rocks the picture and leaves the frame still.
  engine::SpriteRenderer* face = AddSprite(picture->transform(), "Face", nullptr, look::kEmojiOrder);
  engine::Tweens::Rotate(face->transform(), {0, 0, 4}, 0.9f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);

  const AnswerButton left = AddButton(root->transform(), "Left", -kButtonX, kLeftColour, kLeftInk);
  const AnswerButton right = AddButton(root->transform(), "Right", kButtonX, kRightColour, kRightInk);
  auto* controller = root->AddComponent<GuessImageController>();
  // The values follow the field order of GuessImageData. Swapping its two answers there would
  // still compile, but would put each name and flag on the other button.
  controller->Data = {emoji_art::Picture(level.picture, kPictureSize).full, level.title, level.left, level.right};
  controller->Face = face;
  controller->LeftTextButton = left.label;
  controller->LeftButton = left.button;
  controller->LeftTick = left.tick;
  controller->RightTextButton = right.label;
  controller->RightButton = right.button;
  controller->RightTick = right.tick;
  return root;
}

// The whole record is read first, so a bad field throws before any object is created.
engine::GameObject* BuildImageGuessLevel(const nlohmann::json& record, engine::Transform* parent) {
  return BuildImageGuessLevel(ReadImageGuess(record), parent);
}

}  // namespace guess
