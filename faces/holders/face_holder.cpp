/*
 * Holds the registered sorting and outline games and the holder's part in placing a face. Start
 * settles which game the holder belongs to; AddFace and RemoveFace then change current_face and
 * the box collider together, and AddFace reports to that game.
 */
#include "faces/holders/face_holder.h"

#include "faces/holders/sort_face.h"

namespace {
FaceHolderGame*& SortingGame() {
  // Created on first use and returned by reference, so the getter and setter share one pointer,
  // null until a game is set.
  static FaceHolderGame* game = nullptr;
  return game;
}
FaceHolderGame*& OutlineGame() {
  static FaceHolderGame* game = nullptr;
  return game;
}
}  // namespace

FaceHolderGame* FaceHolderGame::Sorting() { return SortingGame(); }
FaceHolderGame* FaceHolderGame::Outline() { return OutlineGame(); }
void FaceHolderGame::SetSorting(FaceHolderGame* game) { SortingGame() = game; }
void FaceHolderGame::SetOutline(FaceHolderGame* game) { OutlineGame() = game; }

void FaceHolder::Awake() { sr = GetComponent<engine::SpriteRenderer>(); }

void FaceHolder::Start() {
  const FaceHolderGame* sorting = FaceHolderGame::Sorting();
  // Without a sorting game, or when it does not own this holder, the holder falls to the outline
  // guess.
  mode = sorting && sorting->Owns(*this) ? Mode::FaceSorting : Mode::GuessOutline;
  // A filled sorting slot takes no other face.
  if (current_face && !gameObject().CompareTag("OUTLINE"))
    if (engine::BoxCollider* collider = box()) collider->SetEnabled(false);
  // A scene may hold holders without an outline guess (a sorting level).
  if (FaceHolderGame* outline = FaceHolderGame::Outline()) outline->Init();
}

void FaceHolder::AddFace(SortFace& sortFace) {
  current_face = &sortFace.gameObject();
  if (engine::BoxCollider* collider = box()) collider->SetEnabled(false);
  // The report comes last, so the game finds the holder already filled.
  FaceHolderGame* game = mode == Mode::FaceSorting ? FaceHolderGame::Sorting() : FaceHolderGame::Outline();
  if (game) game->FacePlaced(*this);
}

void FaceHolder::RemoveFace() {
  current_face = nullptr;
  if (engine::BoxCollider* collider = box()) collider->SetEnabled(true);
}

bool FaceHolder::CanStick(const SortFace& face) const {
  // Compares identity, not looks: only the WinFace object itself fits, and nothing fits while it
  // is null.
  if (mode == Mode::GuessOutline) return &face == WinFace;
  return current_face == nullptr;
}
