#include "meta/island/label_spot.h"

#include <algorithm>
#include <limits>

namespace island {
namespace {

float Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0.f;
}

// How much of the panel is off the screen or over another object.
float Cost(const engine::Rect& panel, const LabelRoom& room) {
  const engine::Rect screen{0, 0, room.canvas.x, room.canvas.y};
  const float area = panel.width * panel.height;
  // Off the screen is worse than over a neighbour: a cut label says nothing.
  float cost = 4 * (area - Overlap(panel, screen));
  for (const engine::Rect& other : room.keepClear) cost += Overlap(panel, other);
  return cost;
}

}  // namespace

LabelSpot PlaceLabel(const LabelRoom& room) {
  const LabelSpot spots[] = {{LabelSide::Right, {room.besideOffset, 0}},
                             {LabelSide::Left, {-room.besideOffset, 0}},
                             {LabelSide::Above, {0, room.aboveOffset}}};
  LabelSpot best = spots[0];
  float bestCost = std::numeric_limits<float>::max();
  for (const LabelSpot& spot : spots) {
    const glm::vec2 centre = room.anchor + spot.offset;
    const engine::Rect panel{centre.x - room.panel.x / 2, centre.y - room.panel.y / 2, room.panel.x, room.panel.y};
    const float cost = Cost(panel, room);
    if (cost <= 0) return spot;
    if (cost < bestCost) {
      bestCost = cost;
      best = spot;
    }
  }
  return best;
}

}  // namespace island
