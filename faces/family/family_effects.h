#pragma once
// The juice of a family level: punches, bursts and sounds. Purely visual and
// audible; nothing here changes the state of a face.
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace faces {
class Face;
}

namespace faces::effects {

void Connected(Face& parent, Face& slot);  // a line snapped onto a slot
// A drop that was not accepted (slot: where it was dropped, or null). A drop
// of a second father or a second mother also says what the slot still needs.
void Refused(Face& parent, const Face* slot = nullptr);
// The hint over a slot: "Needs a mother!" or "Needs a father!", for a moment.
inline constexpr float kHintSeconds = 1.4f;
void ChildShown(Face& slot);    // a slot got its father and mother
void ChildCleared(Face& slot);  // a slot lost a parent

// A white halo that grows out from behind a face's card and fades.
void PopRing(Face& face);
// Shakes the scale of a face's drawings (card, parts, overlays) and lets it settle.
void PunchFace(Face& face, float amount, float duration);
// One-off bursts at a world point, kept under `level` so they go with it.
void SparkleBurst(glm::vec3 at, int count, engine::Transform* level);
void ConfettiBurst(glm::vec3 at, engine::Transform* level);
// The root of the family level `t` is in (else its outermost parent).
engine::Transform* LevelOf(engine::Transform& t);

}  // namespace faces::effects
