#pragma once
// Where the catalogue's sprites come from. The catalogue asks once, with
// every drawing it uses, and keeps the sprites it gets: that is what makes a
// catalogue sprite one shared object per drawing and colour set.
//   LibrarySprites  the game's sprite library, every sprite at one size;
//   StandInSprites  sprites without pixels, for headless tools and tests.
#include <glm/glm.hpp>

#include <span>
#include <string>
#include <vector>

#include "engine/render/palette.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "faces/model/art_ref.h"

namespace faces {

struct ArtToLoad {
  ArtRef ref;
  std::string path;         // under the content folder: "art/faces/nose_2.svg"
  engine::Palette palette;  // the colour set's placeholders replaced (empty for fixed colours)
};

class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // One sprite per entry, in order. Throw to refuse (a broken drawing).
  virtual std::vector<engine::SpritePtr> Load(std::span<const ArtToLoad> arts) = 0;
};

// Texture-less 512x512 sprites named after their reference text.
class StandInSprites final : public SpriteSource {
 public:
  std::vector<engine::SpritePtr> Load(std::span<const ArtToLoad> arts) override;
};

// Rasterises through the library (all at once, on every core). `shape` gives
// units, size and pivot; its path and palette are replaced per drawing.
class LibrarySprites final : public SpriteSource {
 public:
  LibrarySprites(engine::SpriteLibrary& library, engine::SpriteRequest shape) : library_(library), shape_(shape) {}
  std::vector<engine::SpritePtr> Load(std::span<const ArtToLoad> arts) override;

 private:
  engine::SpriteLibrary& library_;
  engine::SpriteRequest shape_;
};

}  // namespace faces
