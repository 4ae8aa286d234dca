#pragma once
// Triangulates a polyline into a strip with round joins and round caps.
// Pure geometry in the xy plane (z carried along), so the same mesh serves
// drawing and a mesh collider.
#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/core/camera.h"

namespace engine {

struct LineMeshOptions {
  float width = 0.1f;
  // Width multipliers sampled evenly from the start (t = 0) to the end
  // (t = 1), joined linearly; empty means 1 throughout.
  std::vector<float> widthCurve;
  Color startColor = Color::White();
  Color endColor = Color::White();
  int roundSegments = 8;  // triangles per half turn at caps and joins
  // When above 0, every round part gets just the pieces its own radius needs
  // for its edge to stay this close (same units as width) to the true arc,
  // and roundSegments is not used. Drawing sets it to a fraction of a pixel.
  float roundTolerance = 0;
  // A soft rim this wide (same units as width) fading to transparent around
  // the stroke, so edges look smooth without multisampling. Drawing only:
  // a collider wants the hard stroke.
  float feather = 0;
  bool operator==(const LineMeshOptions&) const = default;
};

// Working space of a build, kept with the mesh so that building it again
// reuses the memory.
struct LineMeshScratch {
  struct SegmentEnds {
    int startLeft, startRight, endLeft, endRight;
  };
  struct RimEdge {
    int a, b;
    glm::vec2 outA, outB;
  };
  std::vector<glm::vec3> points;
  std::vector<float> along;
  std::vector<int> hubs;
  std::vector<SegmentEnds> ends;
  std::vector<RimEdge> rim;
  std::vector<int> faded;  // rim vertex -> its faded copy, -1 for none yet
};

struct LineMesh {
  std::vector<glm::vec3> positions;
  std::vector<Color> colors;
  std::vector<int> triangles;  // three indices each
  // The stroke's own triangles come first; the soft rim, if any, after.
  std::size_t strokeIndexCount = 0;
  std::size_t strokeVertexCount = 0;  // the rim's own vertices follow the stroke's
  LineMeshScratch scratch;
  void Clear() {
    positions.clear();
    colors.clear();
    triangles.clear();
    strokeIndexCount = 0;
    strokeVertexCount = 0;
  }
};

// Fills mesh (cleared first). Fewer than one distinct point gives nothing; a
// single point gives a round dot.
void BuildLineMesh(const std::vector<glm::vec3>& points, const LineMeshOptions& options, LineMesh& mesh);

// Fewest pieces per half turn for a cap or join of this radius whose
// chords sag at most `tolerance` inside the arc (corners on the arc, where
// they meet the straight edges), within [kMinRoundPieces, kMaxRoundPieces].
constexpr int kMinRoundPieces = 3;
constexpr int kMaxRoundPieces = 64;
int RoundPiecesPerHalfTurn(float radius, float tolerance);
// Fewest pieces around a whole dot of this radius. A dot's corners are free,
// so they sit just outside the circle and the chords' middles just inside,
// each at most `tolerance` off: far fewer pieces than inscribed chords need.
int DotPieces(float radius, float tolerance);

// The width multiplier at t (0..1) along a curve of evenly spaced samples.
float SampleWidthCurve(const std::vector<float>& curve, float t);

}  // namespace engine
