#include "engine/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

glm::vec2 Perp(glm::vec2 d) { return {-d.y, d.x}; }

class MeshWriter {
 public:
  explicit MeshWriter(LineMesh& mesh) : mesh_(mesh), rim_(mesh.scratch.rim) { rim_.clear(); }
  int Add(glm::vec3 p, Color c) {
    mesh_.positions.push_back(p);
    mesh_.colors.push_back(c);
    return static_cast<int>(mesh_.positions.size()) - 1;
  }
  void Triangle(int a, int b, int c) { mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c}); }
  glm::vec3 At(int i) const { return mesh_.positions[static_cast<std::size_t>(i)]; }
  // An outside edge of the stroke, with each end's outward direction.
  void Rim(int a, int b, glm::vec2 outA, glm::vec2 outB) { rim_.push_back({a, b, outA, outB}); }
  // The soft rim: a strip along every outside edge fading to clear.
  void Feather(float width) {
    std::vector<int>& outer = mesh_.scratch.faded;
    outer.assign(mesh_.positions.size(), -1);
    auto faded = [&](int v, glm::vec2 out) {
      int& copy = outer[static_cast<std::size_t>(v)];
      if (copy >= 0) return copy;
      Color c = mesh_.colors[static_cast<std::size_t>(v)];
      c.a = 0;
      copy = Add(At(v) + glm::vec3(out * width, 0), c);
      return copy;
    };
    // Adding faded copies grows the mesh, never the rim.
    for (const RimEdge& e : rim_) {
      const int fa = faded(e.a, e.outA), fb = faded(e.b, e.outB);
      Triangle(e.a, e.b, fb);
      Triangle(e.a, fb, fa);
    }
  }
  // A fan around the hub vertex from vertex `from` sweeping by `sweep`
  // radians and ending exactly on vertex `to` (when given): the ends are the
  // very vertices of the neighbouring strip, so the mesh has no T-junctions
  // and no cracks when a rasteriser snaps vertices to pixels.
  void Fan(int hub, int from, int to, float sweep, int steps) {
    const glm::vec3 centre = mesh_.positions[static_cast<std::size_t>(hub)];
    const glm::vec3 start = mesh_.positions[static_cast<std::size_t>(from)] - centre;
    const Color c = mesh_.colors[static_cast<std::size_t>(hub)];
    steps = std::max(1, steps);
    int prev = from;
    for (int i = 1; i <= steps; ++i) {
      int next = to;
      if (i < steps || to < 0) {
        const float a = sweep * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec3 d(start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a),
                          0);
        next = Add(centre + d, c);
      }
      Triangle(hub, prev, next);
      Rim(prev, next, Outward(hub, prev), Outward(hub, next));
      prev = next;
    }
  }

 private:
  using RimEdge = LineMeshScratch::RimEdge;
  glm::vec2 Outward(int hub, int v) const {
    const glm::vec2 d(At(v) - At(hub));
    const float l = glm::length(d);
    return l > 0 ? d / l : glm::vec2(0);
  }
  LineMesh& mesh_;
  std::vector<RimEdge>& rim_;
};

// Pieces for a turn of `sweep` radians at so many per half turn.
int StepsFor(float sweep, int perHalfTurn) {
  return static_cast<int>(std::ceil(std::abs(sweep) / kPi * static_cast<float>(perHalfTurn) - 1e-4f));
}

}  // namespace

int RoundPiecesPerHalfTurn(float radius, float tolerance) {
  if (!(radius > 0) || !(tolerance > 0)) return kMinRoundPieces;
  // A chord spanning angle a sags radius * (1 - cos(a / 2)) inside its arc.
  const float halfAngle = std::acos(std::max(-1.f, 1 - tolerance / radius));
  const float pieces = std::ceil(kPi / (2 * halfAngle) - 1e-4f);
  return static_cast<int>(std::clamp(pieces, float{kMinRoundPieces}, float{kMaxRoundPieces}));
}

int DotPieces(float radius, float tolerance) {
  if (!(radius > 0) || !(tolerance > 0)) return 2 * kMinRoundPieces;
  // Corners at radius R and chord middles at R cos(a / 2) fall equally far
  // either side of the circle when that distance is radius * tan^2(a / 4).
  const float quarterAngle = std::atan(std::sqrt(tolerance / radius));
  const float pieces = std::ceil(kPi / (2 * quarterAngle) - 1e-4f);
  return static_cast<int>(std::clamp(pieces, float{2 * kMinRoundPieces}, float{2 * kMaxRoundPieces}));
}

float SampleWidthCurve(const std::vector<float>& curve, float t) {
  if (curve.empty()) return 1;
  if (curve.size() == 1) return curve.front();
  const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(curve.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(x), curve.size() - 2);
  const float f = x - static_cast<float>(i);
  return curve[i] + (curve[i + 1] - curve[i]) * f;
}

void BuildLineMesh(const std::vector<glm::vec3>& input, const LineMeshOptions& options, LineMesh& mesh) {
  mesh.Clear();
  // Repeated points have no direction; drop them.
  std::vector<glm::vec3>& pts = mesh.scratch.points;
  pts.clear();
  for (const glm::vec3& p : input)
    if (pts.empty() || glm::length(glm::vec2(p - pts.back())) > 1e-6f) pts.push_back(p);
  if (pts.empty() || options.width <= 0) return;

  std::vector<float>& along = mesh.scratch.along;
  along.assign(pts.size(), 0.f);
  for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(glm::vec2(pts[i] - pts[i - 1]));
  const float total = along.back();
  auto tAt = [&](std::size_t i) { return total > 0 ? along[i] / total : 0.f; };
  auto halfWidthAt = [&](std::size_t i) { return options.width * SampleWidthCurve(options.widthCurve, tAt(i)) / 2; };
  auto colorAt = [&](std::size_t i) { return Lerp(options.startColor, options.endColor, tAt(i)); };

  MeshWriter out(mesh);
  const bool fitted = options.roundTolerance > 0;
  auto perHalfTurn = [&](std::size_t i) {
    return fitted ? RoundPiecesPerHalfTurn(halfWidthAt(i), options.roundTolerance) : std::max(1, options.roundSegments);
  };
  // One shared vertex on every point: the hub of its cap or join.
  std::vector<int>& hub = mesh.scratch.hubs;
  hub.resize(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) hub[i] = out.Add(pts[i], colorAt(i));
  if (pts.size() == 1) {
    const float r = halfWidthAt(0);
    int pieces = 2 * perHalfTurn(0);
    float corner = r;
    if (fitted) {
      pieces = DotPieces(r, options.roundTolerance);
      corner = 2 * r / (1 + std::cos(kPi / static_cast<float>(pieces)));
    }
    const int rim = out.Add(pts[0] + glm::vec3(corner, 0, 0), colorAt(0));
    out.Fan(hub[0], rim, rim, 2 * kPi, pieces);
    mesh.strokeIndexCount = mesh.triangles.size();
    mesh.strokeVertexCount = mesh.positions.size();
    if (options.feather > 0) out.Feather(options.feather);
    return;
  }

  // Each segment: left and right edge vertices at both ends, four triangles
  // meeting on the centre line.
  std::vector<LineMeshScratch::SegmentEnds>& ends = mesh.scratch.ends;
  ends.resize(pts.size() - 1);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const glm::vec2 d = glm::normalize(glm::vec2(pts[i + 1] - pts[i]));
    const glm::vec3 n(Perp(d), 0);
    const float h0 = halfWidthAt(i), h1 = halfWidthAt(i + 1);
    LineMeshScratch::SegmentEnds& e = ends[i];
    e.startLeft = out.Add(pts[i] + n * h0, colorAt(i));
    e.startRight = out.Add(pts[i] - n * h0, colorAt(i));
    e.endLeft = out.Add(pts[i + 1] + n * h1, colorAt(i + 1));
    e.endRight = out.Add(pts[i + 1] - n * h1, colorAt(i + 1));
    out.Triangle(hub[i], e.startLeft, e.endLeft);
    out.Triangle(hub[i], e.endLeft, hub[i + 1]);
    out.Triangle(hub[i], hub[i + 1], e.endRight);
    out.Triangle(hub[i], e.endRight, e.startRight);
    out.Rim(e.startLeft, e.endLeft, glm::vec2(n), glm::vec2(n));
    out.Rim(e.startRight, e.endRight, -glm::vec2(n), -glm::vec2(n));
  }

  // Joins: a wedge on the outside of each turn closes the gap between
  // segments; on the inside they overlap.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    const glm::vec2 d0 = glm::normalize(glm::vec2(pts[i] - pts[i - 1]));
    const glm::vec2 d1 = glm::normalize(glm::vec2(pts[i + 1] - pts[i]));
    const float turn = std::atan2(d0.x * d1.y - d0.y * d1.x, glm::dot(d0, d1));
    if (std::abs(turn) < 1e-4f) continue;
    // Left turns open on the right side, right turns on the left.
    const int steps = StepsFor(turn, perHalfTurn(i));
    if (turn > 0)
      out.Fan(hub[i], ends[i - 1].endRight, ends[i].startRight, turn, steps);
    else
      out.Fan(hub[i], ends[i - 1].endLeft, ends[i].startLeft, turn, steps);
  }

  // Caps: half discs facing away from the line.
  out.Fan(hub[0], ends[0].startLeft, ends[0].startRight, kPi, perHalfTurn(0));
  out.Fan(hub.back(), ends.back().endRight, ends.back().endLeft, kPi, perHalfTurn(pts.size() - 1));
  mesh.strokeIndexCount = mesh.triangles.size();
  mesh.strokeVertexCount = mesh.positions.size();
  if (options.feather > 0) out.Feather(options.feather);
}

}  // namespace engine
