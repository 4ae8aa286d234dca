#pragma once
// Blends flat-colour triangles straight into a 32-bit ARGB surface. SDL's
// software renderer fills every blended triangle through a scratch surface
// of its own (several allocations each); a soft line rim is hundreds of them
// a frame, so the software target fills those here instead.
#include <SDL.h>

#include <span>

namespace engine {

// Colours per vertex, interpolated; ordinary alpha blending ("over").
// Pixels whose centres lie on an edge shared by two triangles are filled by
// exactly one of them, so a strip blends once everywhere. Vertices are in
// the surface's pixels (top-left origin); clip bounds what is touched.
void FillTrianglesOver(SDL_Surface& surface, const SDL_Rect& clip, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices);

}  // namespace engine
