/*
 * Assembles the two mask-painting levels from their JSON records. Each builder reads its drawing
 * names, creates the root with its mini-game component, adds the picture square and its layers,
 * and then hands the game its textures, renderers and collider. The tool comes last because it
 * needs the picture's collider. Both builders return the root, and the mini-game components do the
 * actual painting.
 */
#include "minigames/painting/painting_level_builder.h"

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/painting/clean_picture_mini_game.h"
#include "minigames/painting/make_up_mini_game.h"
#include "minigames/painting/painting_art.h"
#include "minigames/painting/painting_scene_parts.h"
#include "minigames/painting/painting_surface.h"
#include "minigames/painting/painting_tool.h"

namespace painting {
namespace {

// Layers are offsets from this: 9 lies behind the picture, 10 is the picture, 11 the dirt or
// make-up, and 12 the frame. The tool at 20 and the header at 25 stay above them all.
constexpr int kPictureOrder = 10;
constexpr int kToolOrder = 20;
constexpr float kInstructionsY = 5.3f;
constexpr float kToolSize = 2.1f;

// The square the finger paints: its collider reports where on the picture it is.
engine::GameObject& AddPicture(engine::Transform& root) {
  engine::GameObject* picture = engine::GameObject::Create("Picture", &root);
  picture->transform().SetLocalPosition({0, kPictureY, 0});
  picture->SetLayer(kPaintLayer);
  // The quad has the same size as the sprites shown on it, so a hit on the collider matches the
  // same spot of the drawing.
  picture->AddComponent<engine::MeshCollider>()->SetQuad({kPictureSize, kPictureSize});
  return *picture;
}

// The mask shown over the picture through a material of the given mode.
std::shared_ptr<engine::Material> MaskMaterial(const engine::RenderTexture& mask, float mode) {
  auto material = std::make_shared<engine::Material>(std::string(engine::Material::kMaskShader));
  // Dividing the mask's pixels by the picture's 8 units makes the mask sprite exactly as wide as
  // the picture, whatever kMaskSize is.
  material->SetSprite(engine::mask_property::kMaskTex, mask.MakeSprite(static_cast<float>(kMaskSize) / kPictureSize));
  material->SetFloat(engine::mask_property::kMaskMode, mode);
  return material;
}

// Needs a picture made by AddPicture, since its MeshCollider is used without a null check. The
// look starts disabled, and the tool component gets a handle to it.
void AddTool(engine::Transform& root, engine::GameObject& picture, const char* drawing, glm::vec2 pivot) {
  engine::GameObject* tool = engine::GameObject::Create("Tool", &root);
  auto* behaviour = tool->AddComponent<PaintingTool>();
  behaviour->picture = picture.GetComponent<engine::MeshCollider>()->handle<engine::Collider>();
  // Turns the layer's number into a mask with that single bit set, so it must be the layer
  // AddPicture assigned.
  behaviour->layerMask = 1 << kPaintLayer;
  behaviour->level = root.gameObject().handle();
  engine::SpriteRenderer& look =
      AddSprite(tool->transform(), "Look", painting_art::Shown(drawing, {kToolSize, kToolSize}, pivot), kToolOrder);
  look.SetEnabled(false);
  behaviour->look = look.handle<engine::SpriteRenderer>();
}

// The record's kind goes into the error context, as in "clean_picture level record", so a bad key
// can be traced to its builder.
std::string Drawing(const nlohmann::json& record, const char* key, const char* builder) {
  return engine::RequireString(record, key, std::string(builder) + " level record");
}

}  // namespace

engine::GameObject* BuildCleanPictureLevel(const nlohmann::json& record, engine::Transform* parent) {
  // All names are read before any object is created, so a record lacking one throws while the
  // scene is still untouched.
  const std::string pictureArt = Drawing(record, "picture", kCleanPictureBuilder);
  const std::string frameArt = Drawing(record, "frame", kCleanPictureBuilder);
  const std::string dirtArt = Drawing(record, "dirt", kCleanPictureBuilder);
  const glm::vec2 size{kPictureSize, kPictureSize};

  engine::GameObject* root = engine::GameObject::Create("CleanPictureLevel", parent);
  auto* game = root->AddComponent<CleanPictureMiniGame>();
  AddInstructions(root->transform(), record.value("instructions", "Clean the picture!"), kInstructionsY,
                  kToolOrder + 5);
  engine::GameObject& picture = AddPicture(root->transform());
  // Starts white and is used in kDirt mode, while the make-up mask starts black and is used in
  // kReveal mode. Colour and mode have to be changed together.
  game->renderTexture =
      std::make_shared<engine::RenderTexture>(kMaskSize, kMaskSize, engine::Color::White(), "clean mask");
  game->startPicture = painting_art::Shown(pictureArt, size);
  AddSprite(picture.transform(), "Shadow", painting_art::Shown(painting_art::kPictureShadow, size), kPictureOrder - 1)
      .transform()
      .SetLocalPosition({0, -0.16f, 0});
  // Created without a sprite: the game holds the drawing in startPicture and this renderer by
  // handle.
  game->pictureMaterial =
      AddSprite(picture.transform(), "Photo", nullptr, kPictureOrder).handle<engine::SpriteRenderer>();
  engine::SpriteRenderer& dirt =
      AddSprite(picture.transform(), "Dirt", painting_art::Shown(dirtArt, size), kPictureOrder + 1);
  // The material is made from the game's renderTexture, which is dereferenced here and so must
  // already exist.
  dirt.material = MaskMaterial(*game->renderTexture, engine::mask_property::kDirt);
  AddSprite(picture.transform(), "Frame", painting_art::Shown(frameArt, size), kPictureOrder + 2);
  // Frame and dirt are loaded a second time as 256 x 256 copies, because the sprites above have
  // the screen's size and not the one the game reads.
  game->framePicture = painting_art::Readable(frameArt);
  game->dirtTexture = painting_art::Readable(dirtArt);
  game->stampTexture32 = painting_art::Stamp(painting_art::kFoamStamp, kStampPixels);
  game->cleanLayerMask = 1 << kPaintLayer;
  game->col = picture.GetComponent<engine::MeshCollider>()->handle<engine::Collider>();
  AddTool(root->transform(), picture, painting_art::kSponge, {0.5f, 0.45f});
  return root;
}

// Follows the same steps as the clean-picture builder, but with a face, a goal look and a second
// working texture in place of photo, dirt and frame.
engine::GameObject* BuildMakeUpLevel(const nlohmann::json& record, engine::Transform* parent) {
  const std::string faceArt = Drawing(record, "face", kMakeUpBuilder);
  const std::string goalArt = Drawing(record, "goal", kMakeUpBuilder);
  const glm::vec2 size{kPictureSize, kPictureSize};

  engine::GameObject* root = engine::GameObject::Create("MakeUpLevel", parent);
  auto* game = root->AddComponent<MakeUpMiniGame>();
  AddInstructions(root->transform(), record.value("instructions", "Do her make-up!"), kInstructionsY, kToolOrder + 5);
  engine::GameObject& picture = AddPicture(root->transform());
  game->renderTexture =
      std::make_shared<engine::RenderTexture>(kMaskSize, kMaskSize, engine::Color::Black(), "make-up mask");
  // Held by unique_ptr, so this working texture belongs to the game alone, while the mask above is
  // shared.
  game->tempTexture =
      std::make_unique<engine::RenderTexture>(kMaskSize, kMaskSize, engine::Color::Clear(), "make-up temp");
  game->startPicture = painting_art::Shown(faceArt, size);
  // The goal is kept in two forms: goalLook is the sprite at screen size and goalPicture the copy
  // for reading pixels.
  game->goalLook = painting_art::Shown(goalArt, size);
  game->goalPicture = painting_art::Readable(goalArt);
  // The mirror is 9.6 units across against the face's 8, so it shows 0.8 units beyond it on each
  // side.
  AddSprite(picture.transform(), "Mirror", painting_art::Shown(painting_art::kMirror, size * 1.2f), kPictureOrder - 1);
  game->pictureMaterial =
      AddSprite(picture.transform(), "Face", nullptr, kPictureOrder).handle<engine::SpriteRenderer>();
  // Also starts without a sprite. Only its material is set here, and the game reaches the renderer
  // through makeupMaterial.
  engine::SpriteRenderer& look = AddSprite(picture.transform(), "MakeUp", nullptr, kPictureOrder + 1);
  look.material = MaskMaterial(*game->renderTexture, engine::mask_property::kReveal);
  game->makeupMaterial = look.handle<engine::SpriteRenderer>();
  game->stampTexture32 = painting_art::Stamp(painting_art::kSpongeStamp, kStampPixels);
  game->cleanLayerMask = 1 << kPaintLayer;
  game->col = picture.GetComponent<engine::MeshCollider>()->handle<engine::Collider>();
  AddTool(root->transform(), picture, painting_art::kPuff, {0.5f, 0.4f});
  return root;
}

}  // namespace painting
