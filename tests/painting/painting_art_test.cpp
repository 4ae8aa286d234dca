// The painting games' pictures are shared while a level shows them and read
// again after: a long run keeps only what is on screen.
#include <gtest/gtest.h>

#include "minigames/painting/painting_art.h"
#include "tests/painting/painting_fixture.h"

namespace {

class PaintingArtTest : public painting_test::PaintingWorld {};

TEST_F(PaintingArtTest, PicturesAreSharedWhileHeldAndMadeAgainTheSameAfter) {
  const glm::vec2 size{4, 4};
  engine::SpritePtr shown = painting_art::Shown(painting_art::kPictureShadow, size);
  auto readable = painting_art::Readable(painting_art::kPictureShadow);
  EXPECT_EQ(painting_art::Shown(painting_art::kPictureShadow, size), shown);
  EXPECT_EQ(painting_art::Readable(painting_art::kPictureShadow), readable);

  const std::vector<std::uint8_t> shownPixels = shown->texture->pixels();
  const std::vector<std::uint8_t> readablePixels = readable->texture()->pixels();
  std::weak_ptr<const engine::Sprite> gone = shown;
  shown.reset();
  readable.reset();
  EXPECT_TRUE(gone.expired()) << "nothing keeps a picture no level shows";

  EXPECT_EQ(painting_art::Shown(painting_art::kPictureShadow, size)->texture->pixels(), shownPixels);
  EXPECT_EQ(painting_art::Readable(painting_art::kPictureShadow)->texture()->pixels(), readablePixels);
}

}  // namespace
