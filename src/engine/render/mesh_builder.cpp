/*
 * Builds triangle lists from primitive shapes. Shape methods cut their surface into convex faces
 * for Polygon, which asks the paint for a colour in the shape's own space and fans the face into
 * triangles; Add skips that and passes on finished ones. Emit applies the top of the frame stack
 * and appends to `vertices`, so Push and Pop must pair up. Sides, Glow and Smooth affect only
 * shapes added after them.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <numbers>

#include "engine/render/polygon.h"

namespace pg {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// A number in -1..1 that depends only on the point and the seed, so that faces which share a corner agree on it.
float Scatter(Vec3 point, int seed) {
  uint32_t hash = static_cast<uint32_t>(seed) * 0x9e3779b9u;
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding to steps of 1/997 lets copies of a corner that differ by a tiny float error nearly
    // always hash alike.
    hash = (hash ^ static_cast<uint32_t>(std::lround(point[axis] * 997))) * 0x85ebca6bu;
    hash ^= hash >> 15;
  }
  return static_cast<float>(hash & 0xffff) / 32767.5f - 1;
}

// The unit vector `step` steps of `count` round a circle, clockwise from straight up.
Vec2 Around(int step, int count) {
  // The modulo gives the last step exactly the floats of the first, so rings close without a gap:
  // step 12 of 12 is step 0.
  const float angle = kFullTurn * static_cast<float>(step % count) / static_cast<float>(count);
  return {std::sin(angle), std::cos(angle)};
}

// Twice the polygon's area, along its normal.
Vec3 AreaVector(const std::vector<Vec3>& corners) {
  Vec3 sum{0};
  for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

// The (radius, height) profile of a sphere from the latitude `from`, in quarter turns, up to the pole.
std::vector<Vec2> ArcToPole(float radius, float from, int steps) {
  std::vector<Vec2> profile;
  for (int i = 0; i < steps; ++i) {
    const float angle = glm::mix(from, 1.0f, static_cast<float>(i) / static_cast<float>(steps)) * kFullTurn / 4;
    // The cosine of a quarter turn can come out a hair below zero. Clamping it here and adding the
    // upper pole by hand gives poles a radius of exactly 0, which Polygon's collapse test relies
    // on.
    profile.push_back(radius * Vec2{std::max(0.0f, std::cos(angle)), std::sin(angle)});
  }
  profile.push_back({0, radius});
  return profile;
}

// A zigzag belt of ten points and two poles make the 20 faces. Because ten is even, belt(10) and
// belt(11) match belt(0) and belt(1). Windings are mixed, so the caller must turn the faces
// outwards.
std::vector<std::array<Vec3, 3>> Icosphere(int detail) {
  const auto belt = [](int i) {
    const Vec2 around = Around(i, 10);
    return glm::normalize(Vec3{around.x, i % 2 ? -0.5f : 0.5f, around.y});
  };
  std::vector<std::array<Vec3, 3>> faces;
  for (int i = 0; i < 10; ++i) {
    faces.push_back({belt(i), belt(i + 1), belt(i + 2)});
    faces.push_back({belt(i), belt(i + 2), Vec3{0, i % 2 ? -1 : 1, 0}});
  }
  for (; detail > 0; --detail) {
    std::vector<std::array<Vec3, 3>> finer;
    for (const auto& [a, b, c] : faces) {
      // Neighbouring faces get a shared midpoint with the same floats, since a + b equals b + a.
      // Rock therefore moves both copies alike.
      const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
      finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(finer);
  }
  return faces;
}

std::shared_ptr<Mesh> MeshOf(const std::vector<Vertex>& vertices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = vertices;
  // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies
  // elsewhere. Without vertices they stay zero.
  if (!vertices.empty()) mesh->boundsMin = mesh->boundsMax = vertices[0].position;
  for (const Vertex& vertex : vertices) {
    mesh->boundsMin = glm::min(mesh->boundsMin, vertex.position);
    mesh->boundsMax = glm::max(mesh->boundsMax, vertex.position);
  }
  return mesh;
}

}  // namespace

Paint Paint::Sides(Color even, Color odd) {
  return [=](const Face& face) { return face.side % 2 ? odd : even; };
}

Paint Paint::Rings(Color even, Color odd) {
  return [=](const Face& face) { return face.ring % 2 ? odd : even; };
}

Paint Paint::Mottled(Color color, float amount) {
  return [=](const Face& face) {
    const float factor = 1 + amount * Scatter(face.center, 0);
    const auto shade = [=](float channel) { return std::min(channel * factor, 1.0f); };
    return Color{shade(color.r), shade(color.g), shade(color.b), color.a};
  };
}

Paint Paint::Capped(Color top, Color rest, float minNormalY) {
  // The normal is taken before any Place or Push, so the cap turns with the shape. A threshold of
  // 0.5 includes faces tilted up to 60 degrees.
  return [=](const Face& face) { return face.normal.y >= minNormalY ? top : rest; };
}

MeshBuilder& MeshBuilder::Sides(int count) {
  sides = std::max(count, 3);
  return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
  glow = amount;
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool on) {
  smooth = on;
  return *this;
}

MeshBuilder& MeshBuilder::Push(const Place& place) {
  const Mat4 local = ComposeMatrix(place.at, FromEuler(place.turn), place.scale);
  const Mat4 points = frames.back().points * local;
  const glm::mat3 linear{points};
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, so no
  // scale may be 0. A negative determinant means the frame mirrors, as with a scale of {-1, 1, 1}.
  frames.push_back({points, glm::transpose(glm::inverse(linear)), glm::determinant(linear) < 0});
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  // The base frame must stay, because Push and Emit read frames.back().
  if (frames.size() > 1) frames.pop_back();
  return *this;
}

void MeshBuilder::Emit(Vertex a, Vertex b, Vertex c) {
  const Frame& frame = frames.back();
  // Mirroring reverses the winding, so two corners trade places to keep the front side in front.
  if (frame.mirrored) std::swap(b, c);
  for (Vertex vertex : {a, b, c}) {
    vertex.position = Vec3{frame.points * glm::vec4{vertex.position, 1}};
    vertex.normal = glm::normalize(frame.normals * vertex.normal);
    vertices.push_back(vertex);
  }
}

void MeshBuilder::Polygon(const std::vector<Vec3>& corners, const Paint& paint, int ring, int side,
                          const Vec3* normals) {
  const Vec3 area = AreaVector(corners);
  // A face without area has no normal. Shapes count on it being dropped here, as with the lid of a
  // Taper whose top radius is 0.
  if (glm::dot(area, area) < 1e-20f) return;
  Vec3 center{0};
  for (Vec3 corner : corners) center += corner / static_cast<float>(corners.size());
  const Face face{center, glm::normalize(area), ring, side};
  const Color color = paint(face);
  const auto vertex = [&](size_t i) { return Vertex{corners[i], normals ? normals[i] : face.normal, color, glow}; };
  // A fan from corner 0 turns a quad into (0, 1, 2) and (0, 2, 3), which is why faces must be
  // convex.
  for (size_t i = 2; i < corners.size(); ++i) {
    // Round shapes come to a point at their poles, where one half of a quad has no area.
    const bool collapsed = corners[i - 1] == corners[0] || corners[i] == corners[0] || corners[i] == corners[i - 1];
    if (!collapsed) Emit(vertex(0), vertex(i - 1), vertex(i));
  }
}

void MeshBuilder::OutwardPolygon(std::vector<Vec3> corners, const Paint& paint) {
  // With the origin inside a convex shape, an outward normal has a positive dot product with any
  // corner of its face. A negative one means the face looks inwards.
  if (glm::dot(AreaVector(corners), corners[0]) < 0) std::reverse(corners.begin(), corners.end());
  Polygon(corners, paint);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
  Polygon({a, b, c}, paint);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
  Polygon({a, b, c, d}, paint);
  return *this;
}

MeshBuilder& MeshBuilder::Sheet(const std::vector<Vec3>& corners, const Paint& paint) {
  Polygon(corners, paint);
  Polygon({corners.rbegin(), corners.rend()}, paint);
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Paint& paint, const Place& place) {
  return BevelBox(size, 0, paint, place);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 size, float bevel, const Paint& paint, const Place& place) {
  Push(place);
  const Vec3 half = size / 2.0f;
  // For a cube of size 2 and a bevel of 0.25, `half` is 1 and `inner` is 0.75. From a bevel of 1
  // on, `inner` is 0: the flat faces and edge strips vanish and an octahedron is left.
  const Vec3 inner = glm::max(half - bevel, Vec3{0});
  for (int u = 0; u < 3; ++u) {
    const int v = (u + 1) % 3, w = (u + 2) % 3;
    // The corner with these signs along u, v and w, as it lies on the flat face across `axis`.
    const auto corner = [&](int axis, float alongU, float alongV, float alongW) {
      Vec3 sign, point = inner;
      sign[u] = alongU, sign[v] = alongV, sign[w] = alongW;
      point[axis] = half[axis];
      return point * sign;
    };
    for (float s : {-1.0f, 1.0f}) {
      OutwardPolygon({corner(u, s, -1, -1), corner(u, s, -1, 1), corner(u, s, 1, 1), corner(u, s, 1, -1)}, paint);
      if (bevel <= 0) continue;
      for (float t : {-1.0f, 1.0f}) {
        OutwardPolygon({corner(u, s, t, -1), corner(u, s, t, 1), corner(v, s, t, 1), corner(v, s, t, -1)}, paint);
        // Each corner triangle touches all three axes, so only the first round makes them;
        // otherwise there would be three of each.
        if (u != 0) continue;
        for (float r : {-1.0f, 1.0f}) {
          OutwardPolygon({corner(u, s, t, r), corner(v, s, t, r), corner(w, s, t, r)}, paint);
        }
      }
    }
  }
  return Pop();
}

MeshBuilder& MeshBuilder::Wedge(Vec3 size, const Paint& paint, const Place& place) {
  const Vec3 half = size / 2.0f;
  return Push(place)
      .Extrude({{-half.z, -half.y}, {half.z, half.y}, {half.z, -half.y}}, size.x, paint, {.turn = {0, -90, 0}})
      .Pop();
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Paint& paint, const Place& place) {
  return Lathe(ArcToPole(radius, -1, std::max(sides / 2, 2)), paint, place);
}

MeshBuilder& MeshBuilder::Dome(float radius, const Paint& paint, const Place& place) {
  std::vector<Vec2> profile = ArcToPole(radius, 0, std::max(sides / 4, 2));
  // The extra point on the axis makes band 0 a flat floor, so the curved part starts at ring 1.
  profile.insert(profile.begin(), Vec2{0});
  return Lathe(profile, paint, place);
}

MeshBuilder& MeshBuilder::Rock(float radius, const Paint& paint, const Place& place, int seed, float roughness,
                               int detail) {
  Push(place);
  // The unit corner is hashed before scaling, so a seed gives the same shape at any radius. A
  // roughness of 0.2 leaves corners at 0.8 to 1.2 times the radius.
  const auto moved = [&](Vec3 corner) { return corner * radius * (1 + roughness * Scatter(corner, seed)); };
  for (const auto& [a, b, c] : Icosphere(detail)) OutwardPolygon({moved(a), moved(b), moved(c)}, paint);
  return Pop();
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Paint& paint, const Place& place) {
  return Taper(radius, radius, height, paint, place);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Paint& paint, const Place& place) {
  return Lathe({{0, 0}, {radius, 0}, {0, height}}, paint, place);
}

MeshBuilder& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, const Paint& paint,
                                const Place& place) {
  return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, paint, place);
}

MeshBuilder& MeshBuilder::Disc(float radius, const Paint& paint, const Place& place, float innerRadius) {
  // Running from the rim inwards makes the face look up; the opposite order would make it look
  // down.
  return Lathe({{radius, 0}, {innerRadius, 0}}, paint, place);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, const Paint& paint, const Place& place) {
  const int steps = std::max(sides / 2, 4);
  std::vector<Vec2> profile;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 around = Around(i, steps) * thickness;
    profile.push_back({radius + around.x, -around.y});
  }
  return Lathe(profile, paint, place);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Paint& paint, const Place& place) {
  const int bands = static_cast<int>(profile.size()) - 1;
  const auto bandNormal = [&](int band) {
    const Vec2 along = profile[band + 1] - profile[band];
    // This points to the right of the profile's direction: a wall that rises along (0, 1) faces
    // outwards, (1, 0).
    return glm::normalize(Vec2{along.y, -along.x});
  };
  // Smooth shading keeps a crease sharper than about 50 degrees.
  const auto edgeNormal = [&](int band, int neighbour) {
    const Vec2 own = bandNormal(band);
    // The comparison is negated so that NaN, from a neighbour of zero length, also falls back to
    // the band's own normal. Bands of a 12-sided sphere are 30 degrees apart and blend at 0.87; a
    // cylinder's wall and lid give 0 and keep their edge.
    if (neighbour < 0 || neighbour >= bands || !(glm::dot(own, bandNormal(neighbour)) > 0.62f)) return own;
    return glm::normalize(own + bandNormal(neighbour));
  };
  const auto turned = [&](Vec2 point, int side) {
    const Vec2 around = Around(side, sides) * point.x;
    return Vec3{around.x, point.y, around.y};
  };

  Push(place);
  for (int band = 0; band < bands; ++band) {
    const Vec2 low = profile[band], high = profile[band + 1];
    const Vec2 lowNormal = edgeNormal(band, band - 1), highNormal = edgeNormal(band, band + 1);
    for (int side = 0; side < sides; ++side) {
      const Vec3 normals[] = {turned(lowNormal, side), turned(lowNormal, side + 1), turned(highNormal, side + 1),
                              turned(highNormal, side)};
      Polygon({turned(low, side), turned(low, side + 1), turned(high, side + 1), turned(high, side)}, paint, band, side,
              smooth ? normals : nullptr);
    }
  }
  return Pop();
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const Paint& paint) {
  return Tube({from, to}, radius, radius, paint);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, const Paint& paint) {
  const int last = static_cast<int>(path.size()) - 1;
  std::vector<Vec3> before;
  Vec3 across{0};
  for (int i = 0; i <= last && last > 0; ++i) {
    // At a bend the direction runs from the point before to the point after, so those two must
    // differ. The ends use their single neighbour.
    const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    // Each ring starts where the one before it did, so that the pipe does not twist.
    if (i == 0) across = std::abs(along.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    // Removing the part that lies along the path makes the carried direction perpendicular again.
    // The first choice avoids an axis close to the path, since little would remain of it.
    across = glm::normalize(across - along * glm::dot(across, along));
    const float radius = glm::mix(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(last));
    std::vector<Vec3> ring;
    for (Vec2 corner : CircleOutline(radius, sides)) {
      ring.push_back(path[i] + glm::cross(along, across) * corner.x + across * corner.y);
    }
    // A ring faces forward along the path, so the start cap takes it in reverse to look out of the
    // pipe.
    if (i == 0) Polygon({ring.rbegin(), ring.rend()}, paint);
    for (int side = 0; side < sides && i > 0; ++side) {
      const int next = (side + 1) % sides;
      Polygon({before[side], before[next], ring[next], ring[side]}, paint, i - 1, side);
    }
    if (i == last) Polygon(ring, paint, i - 1);
    before = std::move(ring);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float height, const Paint& paint,
                                const Place& place) {
  Push(place);
  const auto corner = [&](int i, float y) { return Vec3{outline[i].x, y, outline[i].y}; };
  // The caps go out as triangles because the outline may be concave, and the paint is asked for
  // each one. Ring 0 is the bottom, 1 the walls and 2 the top.
  for (const auto& [a, b, c] : Triangulate(outline)) {
    Polygon({corner(a, height), corner(b, height), corner(c, height)}, paint, 2);
    Polygon({corner(c, 0), corner(b, 0), corner(a, 0)}, paint, 0);
  }
  const bool clockwise = SignedArea(outline) < 0;
  const int count = static_cast<int>(outline.size());
  for (int side = 0; side < count; ++side) {
    int from = side, to = (side + 1) % count;
    // Walls face outwards only when their edge is walked clockwise. `side` keeps the outline's own
    // numbering.
    if (!clockwise) std::swap(from, to);
    Polygon({corner(from, 0), corner(to, 0), corner(to, height), corner(from, height)}, paint, 1, side);
  }
  return Pop();
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, const Paint& paint,
                                  const Place& place) {
  // Applies the turn and shift of the Prism call below to each face, so that the caller's paint
  // sees the upright shape. With a depth of 2, the prism's top at y = 2 becomes z = -1, so ring 2
  // is the side towards -Z.
  const Paint upright = [&](Face face) {
    face.center = {face.center.x, face.center.z, depth / 2 - face.center.y};
    face.normal = {face.normal.x, face.normal.z, -face.normal.y};
    return paint(face);
  };
  return Push(place).Prism(outline, depth, upright, {.at = {0, 0, depth / 2}, .turn = {-90, 0, 0}}).Pop();
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Place& place) {
  Push(place);
  const std::vector<Vertex>& from = mesh.vertices;
  // Vertices keep their own colours and glow, whatever the builder's settings. An empty mesh adds
  // nothing, and an unfinished last triangle is left out.
  for (size_t i = 0; i + 2 < from.size(); i += 3) Emit(from[i], from[i + 1], from[i + 2]);
  return Pop();
}

// The vertices are copied and already carry their frames, so the builder can go on afterwards and
// build again.
MeshPtr MeshBuilder::Build() const { return MeshOf(vertices); }

std::vector<MeshPtr> MeshBuilder::BuildFamily(std::span<const MeshBuilder> builders) {
  const auto family = std::make_shared<MeshFamily>();
  std::vector<MeshPtr> meshes;
  for (const MeshBuilder& builder : builders) {
    const std::shared_ptr<Mesh> mesh = MeshOf(builder.vertices);
    mesh->family = family;
    // The family refers to its meshes weakly while they share ownership of it, so no cycle keeps
    // them alive.
    family->members.push_back(mesh);
    meshes.push_back(mesh);
  }
  return meshes;
}

std::vector<Vec2> CircleOutline(float radius, int corners) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) outline.push_back(Around(i, corners) * radius);
  return outline;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  // Five points give ten corners, 36 degrees apart; the even ones become the tips and the odd ones
  // the notches.
  std::vector<Vec2> outline = CircleOutline(1, points * 2);
  for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
  return outline;
}

}  // namespace pg
