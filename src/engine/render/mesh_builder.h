#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace pg {

// Where a shape goes: it is scaled, then turned, then moved.
struct Place {
  Vec3 at{0};
  Vec3 turn{0};  // Euler angles in degrees.
  Vec3 scale{1};
};

// A face about to be coloured, in the shape's own space.
struct Face {
  Vec3 center;
  Vec3 normal;
  int ring = 0;  // Round shapes: the band, counted from the bottom.
  int side = 0;  // Round shapes: the step around the axis. Prisms and tubes: the edge of the outline.
};

// One colour for a whole shape, or a function that gives each face its own.
class Paint {
 public:
  Paint(Color color) : color(color) {}
  template <std::invocable<const Face&> F>
  Paint(F function) : function(std::move(function)) {}

  // Alternating colours: around the axis (a beach ball), and along it (a lighthouse).
  static Paint Sides(Color even, Color odd);
  static Paint Rings(Color even, Color odd);
  // Every face a little lighter or darker, which makes foliage and rock look carved.
  static Paint Mottled(Color color, float amount = 0.07f);
  // `top` on the faces that look upwards (snow on a rock), `rest` on the others.
  static Paint Capped(Color top, Color rest, float minNormalY = 0.5f);

  Color operator()(const Face& face) const { return function ? function(face) : color; }

 private:
  Color color{1};
  std::function<Color(const Face&)> function;
};

// Puts a flat-shaded, vertex-coloured model together from primitives:
//
//   MeshPtr mushroom = MeshBuilder()
//                          .Cylinder(0.05f, 0.1f, kCream)
//                          .Dome(0.12f, kRed, {.at = {0, 0.1f, 0}, .scale = {1, 0.7f, 1}})
//                          .Build();
//
// Boxes, spheres, rocks and tori are centred on their place; cylinders, cones, domes and prisms stand on it.
class MeshBuilder {
 public:
  // How many steps round shapes take around their axis from here on; 12 at first.
  MeshBuilder& Sides(int count);
  // How much the shapes from here on shine by themselves, 0..1.
  MeshBuilder& Glow(float amount);
  // Whether round shapes from here on are shaded smoothly instead of in facets.
  MeshBuilder& Smooth(bool on = true);
  // Everything up to the matching Pop is placed relative to `place`.
  MeshBuilder& Push(const Place& place);
  MeshBuilder& Pop();

  // Corners go clockwise as seen from the front.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint);
  // A convex polygon seen from both sides: a flag, a leaf, a sail.
  MeshBuilder& Sheet(const std::vector<Vec3>& corners, const Paint& paint);

  MeshBuilder& Box(Vec3 size, const Paint& paint, const Place& place = {});
  MeshBuilder& BevelBox(Vec3 size, float bevel, const Paint& paint, const Place& place = {});
  // A box whose top falls from full height at +Z to nothing at -Z.
  MeshBuilder& Wedge(Vec3 size, const Paint& paint, const Place& place = {});

  MeshBuilder& Sphere(float radius, const Paint& paint, const Place& place = {});
  MeshBuilder& Dome(float radius, const Paint& paint, const Place& place = {});
  // A ball of 20 triangles, four times as many for each step of `detail`, its corners moved by up to `roughness`
  // times the radius. The same `seed` gives the same rock.
  MeshBuilder& Rock(float radius, const Paint& paint, const Place& place = {}, int seed = 0, float roughness = 0.2f,
                    int detail = 0);
  MeshBuilder& Cylinder(float radius, float height, const Paint& paint, const Place& place = {});
  MeshBuilder& Cone(float radius, float height, const Paint& paint, const Place& place = {});
  MeshBuilder& Taper(float bottomRadius, float topRadius, float height, const Paint& paint, const Place& place = {});
  // Flat in the XZ plane and seen from above only; a ring when `innerRadius` is not 0.
  MeshBuilder& Disc(float radius, const Paint& paint, const Place& place = {}, float innerRadius = 0);
  // Lies in the XZ plane; `thickness` is the radius of the tube.
  MeshBuilder& Torus(float radius, float thickness, const Paint& paint, const Place& place = {});
  // Turns a profile of (radius, height) points, listed from the bottom up, about Y. Radius 0 closes an end.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, const Paint& paint, const Place& place = {});

  // A closed cylinder between two points.
  MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const Paint& paint);
  // A closed, bent pipe whose radius goes from `startRadius` to `endRadius`: a horn, a trunk, a rope.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, const Paint& paint);

  // An (x, z) outline raised by `height`. It may be concave and go round either way.
  MeshBuilder& Prism(const std::vector<Vec2>& outline, float height, const Paint& paint, const Place& place = {});
  // An upright (x, y) outline, `depth` thick and centred in Z: a star, a heart, an arrow.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, const Paint& paint, const Place& place = {});

  MeshBuilder& Add(const Mesh& mesh, const Place& place = {});

  bool Empty() const { return vertices.empty(); }
  MeshPtr Build() const;
  // One mesh for each builder, in their order, all of one family.
  static std::vector<MeshPtr> BuildFamily(std::span<const MeshBuilder> builders);

 private:
  void Emit(Vertex a, Vertex b, Vertex c);
  // A convex face. `normals` holds one normal for each corner, or is null for a facet.
  void Polygon(const std::vector<Vec3>& corners, const Paint& paint, int ring = 0, int side = 0,
               const Vec3* normals = nullptr);
  // A face of a convex shape around the origin, whichever way its corners go.
  void OutwardPolygon(std::vector<Vec3> corners, const Paint& paint);

  struct Frame {
    Mat4 points{1};
    glm::mat3 normals{1};
    bool mirrored = false;
  };

  std::vector<Vertex> vertices;
  std::vector<Frame> frames{Frame{}};
  int sides = 12;
  float glow = 0;
  bool smooth = false;
};

// Outlines for Prism and Extrude. Both have a corner straight up (or ahead).
std::vector<Vec2> CircleOutline(float radius, int corners);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace pg
