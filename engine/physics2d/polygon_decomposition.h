#pragma once
// Box2D takes only convex polygons of at most eight corners, while an outline
// drawn around a sprite may be concave and long: it is cut into convex pieces.
#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

using Outline2D = std::vector<glm::vec2>;

// Positive for a counter-clockwise outline.
float SignedArea(std::span<const glm::vec2> outline);
// True when no corner turns clockwise (either winding counts once made counter-clockwise).
bool IsConvex(std::span<const glm::vec2> outline);
// Counter-clockwise, without repeated corners (closer than weldDistance) or corners on a straight line.
Outline2D CleanOutline(std::span<const glm::vec2> outline, float weldDistance);
// The smallest convex outline around the points, counter-clockwise.
Outline2D ConvexHull(std::span<const glm::vec2> points);
// Convex counter-clockwise pieces of at most maxCorners corners that tile the outline. Empty when the
// outline has no area or crosses itself.
std::vector<Outline2D> DecomposeConvex(std::span<const glm::vec2> outline, std::size_t maxCorners = 8);

}  // namespace engine
