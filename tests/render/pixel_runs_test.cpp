// Cache entries as runs of pixels: every picture comes back exactly, and a
// damaged stream is refused rather than read past its end.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/render/pixel_runs.h"

using namespace engine;

namespace {

using Pixels = std::vector<std::uint8_t>;

// Builds opaque grey RGBA pixels that are all equal, the input a run can hold.
Pixels Repeat(std::size_t count, std::uint8_t value) {
  Pixels p;
  for (std::size_t i = 0; i < count; ++i) p.insert(p.end(), {value, value, value, 255});
  return p;
}
Pixels Join(std::initializer_list<Pixels> parts) {
  Pixels all;
  for (const Pixels& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// Neighbouring pixels always differ because red steps with the index, so no two form a run. Pixel
// 300 is (44, 1, 7, 255).
Pixels Ramp(std::size_t count) {
  Pixels p;
  for (std::size_t i = 0; i < count; ++i)
    p.insert(p.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 255});
  return p;
}

struct Picture {
  const char* what;
  Pixels pixels;
};
// GoogleTest finds this overload by argument type and prints the label in place of the raw
// contents.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.what; }

class PixelRunsRoundTrip : public ::testing::TestWithParam<Picture> {};

TEST_P(PixelRunsRoundTrip, GivesBackEveryPixel) {
  const Pixels& original = GetParam().pixels;
  const Pixels stream = EncodePixelRuns(original);
  // The decoder learns the picture's size from this buffer. The filler makes a pixel it reports as
  // done but never wrote show up in the comparison.
  Pixels decoded(original.size(), 0xcd);
  EXPECT_TRUE(DecodePixelRuns(stream, decoded));
  EXPECT_EQ(decoded, original);
}

// The empty picture must decode successfully too. The mixed case puts runs directly after literals
// and after other runs, so the switches between them are covered as well as the long counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelRunsRoundTrip,
    ::testing::Values(Picture{"empty", {}}, Picture{"one pixel", Repeat(1, 9)}, Picture{"two equal", Repeat(2, 9)},
                      Picture{"a run longer than one count holds", Repeat(100000, 0)},
                      Picture{"literals longer than one count holds", Ramp(70000)},
                      Picture{"runs and literals mixed",
                              Join({Repeat(5, 1), Ramp(3), Repeat(2, 4), Repeat(40000, 0), Ramp(1), Repeat(3, 8)})}),
    [](const ::testing::TestParamInfo<Picture>& p) { return "Case" + std::to_string(p.index); });

TEST(PixelRuns, AFlatPictureShrinksToAFewBytes) {
  // Unpacked, this picture takes 256 * 256 * 4 = 262144 bytes.
  EXPECT_LT(EncodePixelRuns(Repeat(256 * 256, 0)).size(), 64u);
}

struct Damage {
  const char* what;
  std::function<void(Pixels&)> apply;
  std::size_t pixels;  // the picture the stream is decoded into
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class PixelRunsDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(PixelRunsDamaged, IsRefused) {
  // The intact stream holds 10 + 5 = 15 pixels and opens with the run of ten.
  Pixels stream = EncodePixelRuns(Join({Repeat(10, 3), Ramp(5)}));
  GetParam().apply(stream);
  Pixels decoded(GetParam().pixels * 4);
  EXPECT_FALSE(DecodePixelRuns(stream, decoded));
}

// The 14 and 16 cases leave the stream alone and change only the buffer, so a mismatch in either
// direction must be refused. The last case claims 200 more pixels in a picture of 300: 15 + 200
// would fit, so the refusal has to come from the stream running out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelRunsDamaged,
    ::testing::Values(Damage{"cut short", [](Pixels& s) { s.resize(s.size() - 3); }, 15},
                      Damage{"cut inside a count", [](Pixels& s) { s.push_back(1); }, 15},
                      Damage{"more pixels than the picture", [](Pixels&) {}, 14},
                      Damage{"fewer pixels than the picture", [](Pixels&) {}, 16},
                      Damage{"a count of zero", [](Pixels& s) { s[0] = 0, s[1] = 0x80; }, 15},
                      Damage{"a literal count past the end", [](Pixels& s) { s.insert(s.end(), {200, 0, 1, 2}); }, 300}),
    [](const ::testing::TestParamInfo<Damage>& d) { return "Case" + std::to_string(d.index); });

}  // namespace
