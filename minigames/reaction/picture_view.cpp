#include "minigames/reaction/picture_view.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "minigames/common/face_figure.h"

namespace minigames {
namespace {

constexpr int kDrawsPerPicture = 24;

}  // namespace

void PictureView::Show(int picture) {
  if (picture == shown_) return;
  if (figures_.size() < pictures.size()) figures_.resize(pictures.size(), nullptr);
  for (engine::GameObject* figure : figures_)
    if (figure) figure->SetActive(false);
  shown_ = -1;
  if (picture < 0 || picture >= static_cast<int>(pictures.size())) return;
  engine::GameObject*& figure = figures_[static_cast<std::size_t>(picture)];
  if (!figure) figure = BuildFaceFigure(transform(), size, sortingOrder, pictures[static_cast<std::size_t>(picture)]);
  figure->SetActive(true);
  shown_ = picture;
}

std::vector<faces::Person> DrawPictures(int count) {
  std::vector<faces::Person> drawn;
  for (int i = 0; i < count; ++i) {
    faces::Person person = DrawPerson();
    for (int tries = 1; tries < kDrawsPerPicture; ++tries) {
      const bool seen = std::any_of(drawn.begin(), drawn.end(),
                                    [&](const faces::Person& other) { return other.SameSprites(person); });
      if (!seen) break;
      person = DrawPerson();
    }
    drawn.push_back(person);
  }
  return drawn;
}

}  // namespace minigames
