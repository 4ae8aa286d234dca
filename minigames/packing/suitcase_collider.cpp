/*
 * Looks the polygon up once on waking; PolyCollider is null before that.
 */
#include "minigames/packing/suitcase_collider.h"

namespace minigames {

void SuitcaseCollider::Awake() { _collider = GetComponent<engine::PolygonCollider2D>(); }

}  // namespace minigames
