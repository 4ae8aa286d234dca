/*
 * Paints a finished level into a PNG without opening a window. PreviewLevel takes the face size
 * from the level file, sets up a Canvas of matching scale, loads the catalogue with sprites of
 * that size and then reads the level with it. Faces are painted in list order through DrawPerson
 * or as mystery faces, and Canvas turns world positions into pixels.
 */
#include "tools/levelmaker/level_preview.h"

#include <algorithm>
#include <numeric>

#include "backend/sdl/software_target.h"
#include "engine/content/content_error.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/sprite_library.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/face_slots.h"
#include "faces/model/family_level.h"

namespace levelmaker {
namespace {

class Canvas {
 public:
  // A width of 1080 gives a height of 1920 and 192 pixels per world unit, so a face of size 1.5 is
  // 288 pixels wide. The initialisers build on each other and need the members declared in this
  // order.
  Canvas(int width, float faceSize)
      : image_(width, width * 16 / 9),
        pixelsPerUnit_(static_cast<float>(image_.height) / 10.f),
        facePixels_(static_cast<int>(faceSize * pixelsPerUnit_)) {
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) {
        std::uint8_t* p = image_.at(x, y);
        p[0] = 0xb9, p[1] = 0xa6, p[2] = 0xf2, p[3] = 0xff;
      }
  }

  int facePixels() const { return facePixels_; }

  // Draws a sprite centred on a world point.
  void Draw(const engine::SpritePtr& sprite, glm::vec2 world) {
    if (!sprite || !sprite->texture || !sprite->texture->HasPixels()) return;
    engine::RgbaImage src;
    src.width = sprite->texture->width();
    src.height = sprite->texture->height();
    src.pixels = sprite->texture->pixels();
    const glm::vec2 centre = ToPixels(world);
    // BlendImage takes the top left corner, hence the half sizes. Nothing is scaled here, so
    // sprites have to be loaded at the size they are to appear.
    engine::BlendImage(image_.view(), src, static_cast<int>(centre.x) - src.width / 2,
                       static_cast<int>(centre.y) - src.height / 2);
  }

  // Pixel rows count downwards, so the added 0.52 of a face puts the bar at its lower edge. It is
  // 13 rows high and about two thirds of a face wide.
  void Bar(glm::vec2 world, engine::Color colour) {
    const glm::vec2 centre = ToPixels(world) + glm::vec2(0, facePixels_ * 0.52f);
    const float rgba[4] = {colour.r, colour.g, colour.b, 1};
    for (int y = -6; y <= 6; ++y)
      for (int x = -facePixels_ / 3; x <= facePixels_ / 3; ++x) {
        const int px = static_cast<int>(centre.x) + x, py = static_cast<int>(centre.y) + y;
        // Parts beyond the picture's edge are skipped, as at() must be given a pixel inside it.
        if (px >= 0 && py >= 0 && px < image_.width && py < image_.height) engine::BlendPixel(image_.at(px, py), rgba);
      }
  }

  bool Save(const std::filesystem::path& file) const {
    return engine::SaveRgbaPng(file, image_.pixels, image_.width, image_.height);
  }

 private:
  // World zero is the centre of the picture and world y points up. At width 1080 the point (1, 2)
  // becomes pixel (732, 576).
  glm::vec2 ToPixels(glm::vec2 world) const {
    return {image_.width / 2.f + world.x * pixelsPerUnit_, image_.height / 2.f - world.y * pixelsPerUnit_};
  }

  engine::RgbaImage image_;
  float pixelsPerUnit_;
  int facePixels_;
};

void DrawPerson(Canvas& canvas, const faces::FaceCatalogue& catalogue, const faces::LevelFace& face,
                const faces::Person& person) {
  std::array<int, faces::Person::kSlotCount> order;
  std::iota(order.begin(), order.end(), 0);
  // Slots with a lower sorting order are painted first and covered by later ones, so the slot
  // number itself says nothing about depth.
  std::sort(order.begin(), order.end(),
            [](int a, int b) { return faces::SlotSortingOrder(a) < faces::SlotSortingOrder(b); });
  for (int slot : order) canvas.Draw(person.bodyParts[static_cast<std::size_t>(slot)], face.position);
  // A race overlay comes in versions per skin, so the skin is looked up from the face piece; Blue
  // stands in when it is not found. Overlays go on after the body parts and lie on top.
  const auto skin = catalogue.resources.faces.RaceOf(person.bodyParts[faces::kSlotFace]);
  for (auto race : face.races)
    canvas.Draw(catalogue.resources.races.GetRaceTemplate(race).SpriteFor(skin.value_or(faces::FacesData::Race::Blue)),
                face.position);
}

}  // namespace

bool PreviewLevel(const std::filesystem::path& contentDir, const std::filesystem::path& levelFile,
                  const std::filesystem::path& picture, int screenWidth) {
  // The file is read twice: the face size is needed to load the catalogue's sprites, and
  // ReadFamilyLevel needs that catalogue.
  const nlohmann::json header = engine::LoadJsonFile(levelFile);
  Canvas canvas(screenWidth, engine::RequireFloat(header, "faceSize", levelFile));
  engine::SpriteLibrary library(contentDir);
  // Set before any sprite is requested, because Canvas::Draw skips sprites whose textures hold no
  // pixels.
  library.keepPixels = true;
  engine::SpriteRequest shape;
  shape.units = engine::SpriteRequest::Units::Ui;
  shape.size = glm::vec2(static_cast<float>(canvas.facePixels()));
  faces::LibrarySprites sprites(library, shape);
  const auto catalogue = faces::FaceCatalogue::Load(contentDir, sprites);
  const auto level = faces::ReadFamilyLevel(levelFile, catalogue);

  const auto mystery = library.Ui("art/faces/mystery_face.svg", glm::vec2(static_cast<float>(canvas.facePixels())));
  if (level.equals)
    canvas.Draw(library.Ui("art/faces/equals.svg", glm::vec2(canvas.facePixels() * 0.4f)), *level.equals);
  const auto& right = level.Answer().rightParents;
  for (const auto& face : level.faces) {
    if (face.role == faces::FaceRole::Result)
      canvas.Draw(mystery, face.position);
    else
      DrawPerson(canvas, catalogue, face, face.person);
    // Matches by id, so a right parent is marked wherever the shuffle has put it.
    if (std::find(right.begin(), right.end(), face.id) != right.end())
      canvas.Bar(face.position, engine::Color::Hex(0x2fb54a));
  }
  return canvas.Save(picture);
}

}  // namespace levelmaker
