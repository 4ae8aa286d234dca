/*
 * Describes each drawing as a sprite request with a path, a world size and a palette, then either
 * fetches it or lists it. The single getters pass their request to Get, while the Requests
 * functions collect the same requests for loading ahead, so both sides agree on size and colour.
 * Fixed holds the art that is the same for every picture; frames vary with the backdrop colour and
 * face parts with the catalogue's entry.
 */
#include "minigames/differences/differences_art.h"

#include "engine/core/camera.h"
#include "engine/render/palette.h"
#include "game/art/game_art.h"
#include "minigames/differences/differences_catalogue.h"
#include "minigames/differences/differences_look.h"

namespace minigames::differences_art {
namespace {

namespace look = differences_look;

// The wide ring is drawn 320 x 150; below this aspect the round one fits better.
constexpr float kWideAspect = 320.f / 150.f;
constexpr float kRoundOrWide = 1.45f;
constexpr float kRingHeight = 1.0f;
constexpr float kSparkleSize = 0.7f;

engine::SpriteRequest World(const char* path, glm::vec2 size, engine::Palette palette = {}) {
  engine::SpriteRequest r;
  r.path = path;
  r.units = engine::SpriteRequest::Units::World;
  r.size = size;
  r.palette = std::move(palette);
  return r;
}

engine::SpriteRequest FrameRequest(unsigned backdrop) {
  return World("art/minigames/differences/picture_frame.svg", look::kCardSize,
               engine::Palette::FromMain(engine::Color::Hex(backdrop)));
}

// Both rings are one unit high; the wide one is 320 / 150, about 2.13, units across.
engine::SpriteRequest RingRequest(bool wide) {
  return wide ? World("art/minigames/differences/ring_wide.svg", {kRingHeight * kWideAspect, kRingHeight})
              : World("art/minigames/differences/ring_round.svg", {kRingHeight, kRingHeight});
}

// Path and palette both come from the catalogue's entry for the part, so a part it does not list
// yields no request.
std::optional<engine::SpriteRequest> PartRequest(const faces::FaceCatalogue& catalogue, const faces::ArtRef& ref) {
  const faces::ArtToLoad* art = FindPartArt(catalogue, ref);
  if (!art) return std::nullopt;
  engine::SpriteRequest r = World("", {look::kFaceSize, look::kFaceSize}, art->palette);
  r.path = art->path;
  return r;
}

engine::SpritePtr Get(const engine::SpriteRequest& request) {
  // Checked here once, so the getters need no check of their own and return null without a
  // library.
  if (!art::Installed()) return nullptr;
  return art::Sprites().Get(request);
}

// The getters below pick entries by position, 2 to 5, so a new drawing belongs at the end and a
// reorder must change them too.
std::vector<engine::SpriteRequest> Fixed() {
  return {RingRequest(false),
          RingRequest(true),
          World("art/minigames/differences/miss_cross.svg", {look::kMissSize, look::kMissSize}),
          World("art/minigames/differences/progress_todo.svg", {look::kProgressDot, look::kProgressDot}),
          World("art/minigames/differences/progress_found.svg", {look::kProgressDot, look::kProgressDot}),
          World("art/ui/sparkle.svg", {kSparkleSize, kSparkleSize})};
}

}  // namespace

engine::SpritePtr Frame(unsigned backdrop) { return Get(FrameRequest(backdrop)); }
engine::SpritePtr Ring(float aspect) { return Get(RingRequest(aspect >= kRoundOrWide)); }
// Must use the same threshold as Ring, or the shape would describe the other drawing. An aspect of
// 1.6 gets the wide ring and a shape of about 2.13 by 1.
glm::vec2 RingShape(float aspect) { return aspect >= kRoundOrWide ? glm::vec2(kWideAspect, 1) : glm::vec2(1, 1); }
engine::SpritePtr Miss() { return Get(Fixed()[2]); }
engine::SpritePtr ProgressTodo() { return Get(Fixed()[3]); }
engine::SpritePtr ProgressFound() { return Get(Fixed()[4]); }
engine::SpritePtr Sparkle() { return Get(Fixed()[5]); }

engine::SpritePtr Part(const faces::FaceCatalogue& catalogue, const faces::ArtRef& ref) {
  const std::optional<engine::SpriteRequest> request = PartRequest(catalogue, ref);
  return request ? Get(*request) : nullptr;
}

namespace {

void AddPictureRequests(const FindDifferencesData& level, const faces::FaceCatalogue& catalogue,
                        std::vector<engine::SpriteRequest>& into) {
  into.push_back(FrameRequest(level.backdrop));
  // Pictures are numbered from 1 here. Empty slots and parts the catalogue lacks are skipped, and
  // a part shown in both pictures is added twice, as nothing here removes repeats.
  for (int picture = 1; picture <= 2; ++picture)
    for (const std::optional<faces::ArtRef>& ref : PicturePartsOf(level, picture))
      if (ref)
        if (std::optional<engine::SpriteRequest> request = PartRequest(catalogue, *ref)) into.push_back(*request);
}

}  // namespace

std::vector<engine::SpriteRequest> Requests(const FindTheDifferencesData& data, const faces::FaceCatalogue& catalogue) {
  std::vector<engine::SpriteRequest> all = Fixed();
  for (const FindDifferencesData& level : data.Levels) AddPictureRequests(level, catalogue, all);
  return all;
}

std::vector<engine::SpriteRequest> Requests(const FindTheDifferencesData& data, std::size_t picture,
                                            const faces::FaceCatalogue& catalogue) {
  std::vector<engine::SpriteRequest> all = Fixed();
  // The index counts from 0; one past the end leaves just the fixed art.
  if (picture < data.Levels.size()) AddPictureRequests(data.Levels[picture], catalogue, all);
  return all;
}

}  // namespace minigames::differences_art
