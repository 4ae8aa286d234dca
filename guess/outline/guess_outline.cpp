#include "guess/outline/guess_outline.h"

#include "engine/core/world.h"
#include "engine/render/sprite_mask.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "faces/holders/sort_face.h"
#include "game/seam/level_result.h"
#include "guess/common/guess_feedback.h"

namespace {

constexpr glm::vec3 kTickAt{1.6f, -1.4f, 0};

// Holders and faces of the layouts that are showing (a level keeps its
// other layouts switched off).
engine::GameObject* FindSilhouette(engine::GameObject& root) {
  for (engine::Transform* child : root.transform().children()) {
    engine::GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    if (object.CompareTag("OUTLINE")) return &object;
    if (engine::GameObject* found = FindSilhouette(object)) return found;
  }
  return nullptr;
}

}  // namespace

void GuessOutline::Awake() { FaceHolderGame::SetOutline(this); }

void GuessOutline::OnDestroy() { FaceHolderGame::SetOutline(nullptr); }

void GuessOutline::Start() {
  if (levels.empty()) return;
  const LevelResult* flow = LevelResult::Current();
  if (flow && flow->IsMultiLevelOn()) return;
  // One level at a time, picked by the stored index; a stale index past the
  // list starts it over.
  int i = engine::Prefs::GetInt(kLevelKey, 0);
  if (i < 0 || i >= static_cast<int>(levels.size())) i = 0;
  for (std::size_t k = 0; k < levels.size(); ++k) levels[k]->SetActive(static_cast<int>(k) == i);
  Init();
}

void GuessOutline::Init() {
  engine::GameObject* silhouette = FindSilhouette(gameObject());
  if (!silhouette) return;
  RighFace = silhouette->GetComponent<FaceHolder>();
  const engine::SpriteMask* mask = silhouette->GetComponent<engine::SpriteMask>();
  if (!RighFace || !mask) return;
  RighFace->WinFace = nullptr;
  for (SortFace* face : gameObject().GetComponentsInChildren<SortFace>()) {
    const engine::SpriteRenderer* picture = face->picture();
    if (picture && picture->sprite && picture->sprite == mask->sprite) {
      RighFace->WinFace = face;
      return;
    }
  }
}

void GuessOutline::FacePlaced(FaceHolder& holder) {
  // Only the silhouette decides: the right face may also rest on a free home.
  if (&holder != RighFace) return;
  guess::feedback::PopBadge(holder.transform(), kTickAt, true);
  if (holder.current_face)
    engine::Tweens::Scale(holder.current_face->transform(), glm::vec3(winScale, winScale, 1), 0.3f)
        ->SetEase(engine::Ease::OutBack);
  Win();
}

void GuessOutline::Win() {
  const int i = engine::Prefs::GetInt(kLevelKey, 0);
  const int count = static_cast<int>(levels.size());
  engine::Prefs::SetInt(kLevelKey, i < count - 1 ? i + 1 : 0);
  LevelResult::ReportWin();
}
