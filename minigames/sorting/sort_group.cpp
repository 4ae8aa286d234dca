/*
 * Compares the picture indices of the faces in a group's holders, where -1 stands for a holder
 * with no face or a face with no SortPicture.
 */
#include "minigames/sorting/sort_group.h"

#include "minigames/sorting/sort_picture.h"

namespace minigames {

int PictureOn(const FaceHolder& holder) {
  if (!holder.current_face) return -1;
  const SortPicture* picture = holder.current_face->GetComponent<SortPicture>();
  return picture ? picture->picture : -1;
}

void SortGroup::Awake() { holders = gameObject().GetComponentsInChildren<FaceHolder>(true); }

// The test for a negative index keeps a group of empty holders from counting as full, although all
// of them agree on -1.
bool SortGroup::CheckIfFull() const {
  if (holders.empty()) return false;
  const int first = PictureOn(*holders.front());
  for (const FaceHolder* holder : holders)
    if (PictureOn(*holder) < 0 || PictureOn(*holder) != first) return false;
  return true;
}

}  // namespace minigames
