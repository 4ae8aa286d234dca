// The two mask games: where they sample, when a stroke is checked, and the
// exact thresholds of a win.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "minigames/painting/clean_picture_mini_game.h"
#include "minigames/painting/make_up_mini_game.h"
#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

using engine::Color;
using engine::RenderTexture;

// The picture's object and cleanLayerMask (1 << 9) have to agree on this layer. A picture on
// another layer would be left out of the mask the games are given.
constexpr int kLayer = 9;
constexpr float kSize = 8;  // the picture: 8 x 8 units round the origin

// Every texture here is 256 pixels square and the picture is 8 units wide, so one unit spans 32
// pixels.
std::shared_ptr<RenderTexture> Canvas(Color fill) { return std::make_shared<RenderTexture>(256, 256, fill); }

// A frame opaque everywhere but a transparent window of [64, 192) squared.
std::shared_ptr<RenderTexture> WindowFrame(bool window = true) {
  auto frame = Canvas(Color::White());
  // Without the window the frame stays opaque all over, which leaves no dirt to sample.
  if (window)
    for (int x = 64; x < 192; ++x)
      for (int y = 64; y < 192; ++y) frame->SetPixel(x, y, Color::Clear());
  return frame;
}

// The stamp is opaque whatever alpha the colour carries, since only red, green and blue are taken
// from it.
std::shared_ptr<engine::RgbaImage> SolidStamp(Color c) {
  auto stamp = std::make_shared<engine::RgbaImage>(32, 32);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      std::uint8_t* p = stamp->at(x, y);
      // The cast cuts off the fraction. The stamps built here are pure black or white, so they
      // come out as exactly 0 or 255.
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  return stamp;
}

class MaskGames : public PaintingWorld {
 protected:
  // Hangs the picture under the level as a child with its own collider. The games get that
  // collider through their col field, so Clean and MakeUp must call this before their Frame().
  engine::GameObject& Picture(engine::GameObject& level) {
    engine::GameObject* picture = engine::GameObject::Create("Picture", &level.transform());
    picture->SetLayer(kLayer);
    picture->AddComponent<engine::MeshCollider>()->SetQuad({kSize, kSize});
    return *picture;
  }

  // Builds a ready cleaning game. Every field is filled before Frame(), because the tests read
  // pixelsCache and the repainted renderTexture as soon as this returns.
  CleanPictureMiniGame& Clean(bool window = true) {
    engine::GameObject* level = world.CreateObject("CleanLevel");
    auto* game = level->AddComponent<CleanPictureMiniGame>();
    game->framePicture = WindowFrame(window);
    game->dirtTexture = Canvas(Color::Hex(0x9c7650));
    game->stampTexture32 = SolidStamp(Color::Black());
    // Starts white, so the brown and black that a test later finds must have been put there by the
    // game itself.
    game->renderTexture = Canvas(Color::White());
    game->cleanLayerMask = 1 << kLayer;
    game->col = Picture(*level).GetComponent<engine::MeshCollider>()->handle<engine::Collider>();
    Frame();
    return *game;
  }

  // The make-up twin of Clean, with the same order: all fields first, then one frame. The goal
  // holds a 64 x 64 pixel patch of make-up on a clear ground.
  MakeUpMiniGame& MakeUp() {
    engine::GameObject* level = world.CreateObject("MakeUpLevel");
    auto* game = level->AddComponent<MakeUpMiniGame>();
    auto goal = Canvas(Color::Clear());
    // The patch's alpha is as low as 0.2, so a sampler that wanted nearly opaque pixels would find
    // nothing. At one sample every 8 pixels, 64 / 8 gives 8 points along each side.
    for (int x = 32; x < 96; ++x)
      for (int y = 32; y < 96; ++y) goal->SetPixel(x, y, Color{1, 0.3f, 0.5f, 0.2f});
    game->goalPicture = goal;
    game->tempTexture = std::make_unique<RenderTexture>(256, 256);
    game->stampTexture32 = SolidStamp(Color::White());
    game->renderTexture = Canvas(Color::White());
    game->cleanLayerMask = 1 << kLayer;
    game->col = Picture(*level).GetComponent<engine::MeshCollider>()->handle<engine::Collider>();
    Frame();
    return *game;
  }
};

TEST_F(MaskGames, CleaningSamplesAnEightPixelGridOverTheDirtOnly) {
  CleanPictureMiniGame& game = Clean();
  // The window is 128 pixels wide and the grid step is 8, so 128 / 8 = 16 points fit along each
  // side.
  ASSERT_EQ(game.pixelsCache.size(), 16u * 16u);
  for (const glm::ivec2& p : game.pixelsCache) {
    EXPECT_EQ(p.x % 8, 0);
    EXPECT_EQ(p.y % 8, 0);
    EXPECT_TRUE(p.x >= 64 && p.x < 192 && p.y >= 64 && p.y < 192) << p.x << "," << p.y;
  }
  // Pixel (100, 100) lies inside the window of 64 to 191. Pixel (10, 200) lies outside it on both
  // axes and already has the colour that counts as clean.
  EXPECT_EQ(game.renderTexture->GetPixel(100, 100), Color::Hex(0x9c7650)) << "dirt inside the frame";
  EXPECT_EQ(game.renderTexture->GetPixel(10, 200), Color::Black()) << "clean under the frame";
}

TEST_F(MaskGames, MakeUpSamplesOnlyWhereTheGoalHasMakeUp) {
  MakeUpMiniGame& game = MakeUp();
  EXPECT_EQ(game.pixelsCache.size(), 8u * 8u) << "alpha 0.2 counts as make-up";
  EXPECT_EQ(game.renderTexture->GetPixel(128, 128), Color::Black()) << "nothing is revealed at the start";
}

TEST_F(MaskGames, AFrameWithNoDirtCanNeverBeWon) {
  engine::LogCapture log;
  CleanPictureMiniGame& game = Clean(false);
  EXPECT_TRUE(game.pixelsCache.empty());
  // Black is the winning colour, so the refusal below can't be blamed on a dirty picture.
  game.renderTexture->Fill(Color::Black());
  game.VerifyAnswer();
  // Zero hits out of zero samples give NaN, and NaN fails every "at least" comparison, so the win
  // stays out of reach without an error.
  EXPECT_TRUE(std::isnan(game.lastRatio()));
  EXPECT_FALSE(game.win);
  EXPECT_EQ(flow->wins, 0);
  EXPECT_TRUE(log.Contains("Percentage = NaN%"));
}

// covered of `samples` points reach the target colour; the rest stay as they started.
struct ThresholdCase {
  const char* name;
  bool makeUp;
  int covered;
  int samples;
  bool wins;
  const char* logged;
};

class Thresholds : public MaskGames, public testing::WithParamInterface<ThresholdCase> {};

// Replaces the game's own samples with a known number of points, paints some of them in the target
// colour and calls VerifyAnswer directly, so no brush stroke can disturb the count.
TEST_P(Thresholds, WinExactlyAtTheRatio) {
  const ThresholdCase& c = GetParam();
  engine::LogCapture log;
  std::vector<glm::ivec2> points;
  // Lays the points out in rows of 200, all distinct and inside the 256 pixel texture: i = 999
  // becomes (199, 4). A repeated point would be counted twice and shift the ratio.
  for (int i = 0; i < c.samples; ++i) points.emplace_back(i % 200, i / 200);
  // A generic lambda serves both games, which are separate types with members of the same names.
  auto check = [&](auto& game, Color target, Color start) {
    // The fill has to come before the single pixels, or it would wipe them out. The start colour
    // is the opposite of the target, so untouched points count as unfinished.
    game.renderTexture->Fill(start);
    game.pixelsCache = points;
    for (int i = 0; i < c.covered; ++i)
      game.renderTexture->SetPixel(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y,
                                   target);
    game.VerifyAnswer();
    EXPECT_EQ(game.win, c.wins);
  };
  if (c.makeUp)
    check(MakeUp(), Color::White(), Color::Black());
  else
    check(Clean(), Color::Black(), Color::White());
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
}

// The pairs sit one sample apart around each limit: 900 of 1000 wins at cleaning and 899 does not,
// 850 wins at make-up and 849 does not. The log drops the fraction instead of rounding, so 89.9%
// is written as 89% and 84.9% as 84%.
INSTANTIATE_TEST_SUITE_P(
    Ratios, Thresholds,
    testing::Values(ThresholdCase{"CleanNinetyPercentWins", false, 900, 1000, true, "Percentage = 90%"},
                    ThresholdCase{"CleanEightyNineNineDoesNot", false, 899, 1000, false, "Percentage = 89%"},
                    ThresholdCase{"CleanAllWins", false, 1000, 1000, true, "Percentage = 100%"},
                    ThresholdCase{"MakeUpEightyFiveWins", true, 850, 1000, true, "Percentage = 85%"},
                    ThresholdCase{"MakeUpEightyFourNineDoesNot", true, 849, 1000, false, "Percentage = 84%"}),
    [](const auto& param) { return param.param.name; });

// One sample point of the given colour: does it count?
struct ChannelCase {
  const char* name;
  bool makeUp;
  Color pixel;
  bool counts;
};

class Channels : public MaskGames, public testing::WithParamInterface<ChannelCase> {};

// With a single sample the ratio is either 0 or 1, so the win shows directly whether that one
// pixel counted.
TEST_P(Channels, EveryChannelMustReachTheLimit) {
  const ChannelCase& c = GetParam();
  auto check = [&](auto& game) {
    // Set after the game is built, because building it fills the cache with its own grid.
    game.pixelsCache = {{40, 40}};
    game.renderTexture->SetPixel(40, 40, c.pixel);
    game.VerifyAnswer();
    EXPECT_EQ(game.win, c.counts);
  };
  if (c.makeUp)
    check(MakeUp());
  else
    check(Clean());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Channels,
    testing::Values(ChannelCase{"CleanAtPointOne", false, {0.1f, 0.1f, 0.1f, 1}, true},
                    ChannelCase{"CleanRedAtPointElevenDoesNot", false, {0.11f, 0.1f, 0.1f, 1}, false},
                    ChannelCase{"CleanBlueAtPointElevenDoesNot", false, {0.1f, 0.1f, 0.11f, 1}, false},
                    ChannelCase{"MakeUpAtPointNine", true, {0.9f, 0.9f, 0.9f, 1}, true},
                    ChannelCase{"MakeUpGreenShortDoesNot", true, {0.9f, 0.89f, 0.9f, 1}, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(MaskGames, HoldingStillStampsEveryTickButChecksOnlyAfterTheRelease) {
  CleanPictureMiniGame& game = Clean();
  game.renderTexture->Fill(Color::Black());  // already clean: the first check wins
  Press({0, 0, 0});
  for (int i = 0; i < 5; ++i) {
    // A black stamp on a black picture changes no pixel value, so the texture's version is the
    // evidence of a stamp. It is read afresh on each pass to demand one stamp per tick.
    const auto version = game.renderTexture->texture()->version();
    Hold();
    EXPECT_GT(game.renderTexture->texture()->version(), version) << "stamped on tick " << i;
  }
  // The picture would already pass, yet no win comes while the finger is down. shouldVerify keeps
  // the check pending until the release, which uses it up.
  EXPECT_EQ(flow->wins, 0);
  EXPECT_TRUE(game.shouldVerify);
  Release({0, 0, 0});
  EXPECT_EQ(flow->wins, 1);
  EXPECT_FALSE(game.shouldVerify);
}

TEST_F(MaskGames, AStrokeThatLeavesThePictureIsCheckedOnThatTick) {
  CleanPictureMiniGame& game = Clean();
  game.renderTexture->Fill(Color::Black());
  Press({0, 0, 0});
  MoveTo({2, 0, 0});
  EXPECT_EQ(flow->wins, 0);
  // The picture reaches 4 units from the origin, so x = 2 is still on it and x = 4.6 is past its
  // edge. Leaving ends the stroke just as a release would.
  MoveTo({4.6f, 0, 0});  // still held, off the picture
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(MaskGames, APictureHiddenBehindAnotherColliderIsNotPainted) {
  CleanPictureMiniGame& game = Clean();
  engine::GameObject* cover = world.CreateObject("Cover");
  // The cover shares the picture's layer, so the layer mask does not filter it out and the nearest
  // hit has to decide.
  cover->SetLayer(kLayer);
  cover->transform().SetPosition({0, 0, -1});
  cover->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.1f};
  game.renderTexture->Fill(Color::Black());
  // Read after the fill, so that only a stamp could raise it.
  const auto version = game.renderTexture->texture()->version();
  Press({0, 0, 0});
  Hold();
  Release({0, 0, 0});
  EXPECT_EQ(game.renderTexture->texture()->version(), version);
  // The black picture would win at any check, so a count of zero shows that none was made.
  EXPECT_EQ(flow->wins, 0) << "no stroke, no check";
}

// Cleaning goes on accepting strokes after the win, unlike make-up, which switches itself off. The
// second stroke must raise the version and leave the win count at one.
TEST_F(MaskGames, AWonPictureStillTakesTheBrushButIsNeverCheckedAgain) {
  CleanPictureMiniGame& game = Clean();
  game.renderTexture->Fill(Color::Black());
  Press({0, 0, 0});
  Release({0, 0, 0});
  ASSERT_EQ(flow->wins, 1);
  EXPECT_EQ(game.renderTexture->GetPixel(100, 100), Color::Black()) << "the whole picture is clean";
  const auto version = game.renderTexture->texture()->version();
  Press({1, 1, 0});
  Release({1, 1, 0});
  EXPECT_GT(game.renderTexture->texture()->version(), version);
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(MaskGames, WonMakeUpShowsTheWholeLookAndStopsListening) {
  MakeUpMiniGame& game = MakeUp();
  game.renderTexture->Fill(Color::White());
  Press({0, 0, 0});
  Release({0, 0, 0});
  ASSERT_EQ(flow->wins, 1);
  // The component disables itself on the win, and that is why the second stroke below leaves the
  // texture's version alone.
  EXPECT_FALSE(game.enabled());
  const auto version = game.renderTexture->texture()->version();
  Press({1, 1, 0});
  Release({1, 1, 0});
  EXPECT_EQ(game.renderTexture->texture()->version(), version);
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(MaskGames, AStrokeThatStartsOnTheInterfaceNeverPaints) {
  CleanPictureMiniGame& game = Clean();
  bool overButton = true;
  // The callback captures overButton by reference, so changing the variable later changes the
  // answer in the middle of the stroke.
  engine::Physics::Current().interfaceCovers = [&](glm::vec2) { return overButton; };
  const auto version = game.renderTexture->texture()->version();
  Press({0, 0, 0});
  // Where the press began decides for the whole stroke. If the interface were asked again on each
  // move, the picture would be painted from here on.
  overButton = false;  // the finger slides off the button onto the picture
  MoveTo({1, 0, 0});
  Release({1, 0, 0});
  EXPECT_EQ(game.renderTexture->texture()->version(), version);
  // The same spot is pressed again with nothing in the way. This proves that the earlier silence
  // came from the button and not from a broken setup.
  Press({0, 0, 0});
  EXPECT_GT(game.renderTexture->texture()->version(), version) << "a press on the picture itself paints";
}

TEST_F(MaskGames, NothingIsPaintedOnceTheLevelIsOver) {
  CleanPictureMiniGame& game = Clean();
  // Set after the game is built, so the game has to look at the flow during play and not just at
  // the start.
  flow->over = true;
  const auto version = game.renderTexture->texture()->version();
  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_EQ(game.renderTexture->texture()->version(), version);
}

}  // namespace
}  // namespace painting_test
