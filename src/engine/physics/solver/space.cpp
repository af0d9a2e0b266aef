/*
 * Keeps the solids in a Bullet collision world and answers which of them are near, overlap, or lie
 * in the way of a ray or box. Each solid owns its Bullet shape and object, enters the world when
 * constructed and leaves it when destroyed. Searches for neighbours read only the bounding boxes,
 * which for a moving solid span its whole sweep, while exact tests use the pose at the sweep's
 * end. Results are sorted, so they do not depend on the order in which Bullet finds things.
 */
#include "engine/physics/solver/space.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <utility>

namespace pg::physics {
namespace {

// Bullet's default margin is as large as the ball.
constexpr double kMargin = 0.001;

btVector3 Native3(const Vector& v) { return {v.x, v.y, v.z}; }
Vector Own(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet's quaternion takes w last, whereas glm's constructor takes it first.
btTransform Transform(const Pose& pose) {
  const glm::dquat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Native3(pose.position));
}

// Valid only for objects that belong to a solid, whose constructor sets the pointer.
Solid* SolidOf(const btCollisionObject* object) { return static_cast<Solid*>(object->getUserPointer()); }

// Leaves one hit for each solid, though a mesh can be hit in many triangles. At equal distance the
// earlier hit stays.
void KeepNearest(std::vector<SolidHit>& hits, const SolidHit& hit) {
  const auto known = std::find_if(hits.begin(), hits.end(), [&](const SolidHit& h) { return h.solid == hit.solid; });
  if (known == hits.end()) {
    hits.push_back(hit);
  } else if (hit.distance < known->distance) {
    *known = hit;
  }
}

std::vector<SolidHit> NearestFirst(std::vector<SolidHit> hits) {
  std::sort(hits.begin(), hits.end(), [](const SolidHit& a, const SolidHit& b) {
    // Ids settle ties, so equal distances come out in the same order each time.
    return std::pair(a.distance, a.solid->id) < std::pair(b.distance, b.solid->id);
  });
  return hits;
}

void CollectInBounds(btBroadphaseInterface& broadPhase, const btVector3& low, const btVector3& high,
                     std::vector<Solid*>& found) {
  struct Collect : btBroadphaseAabbCallback {
    explicit Collect(std::vector<Solid*>& found) : found(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(SolidOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
      return true;
    }
    std::vector<Solid*>& found;
  } collect(found);
  // The caller's list is emptied but keeps its memory, so it can be reused from call to call.
  found.clear();
  broadPhase.aabbTest(low, high, collect);
  // The tree's order depends on how it was built and updated; by id, the solver handles neighbours
  // in a steady order.
  std::sort(found.begin(), found.end(), [](const Solid* a, const Solid* b) { return a->id < b->id; });
}

// Calls `report` for every point at which the tested object really meets another.
template <typename Report>
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject& tested, Report report) : tested(tested), report(report) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are merely close, with a positive distance. Exact touch, at
    // zero, counts as meeting.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the two in either order, and its normal points from b to a. The sign makes
    // it point from the other object to the tested one in both cases.
    const bool testedFirst = a->getCollisionObject() == &tested;
    report(SolidHit{SolidOf((testedFirst ? b : a)->getCollisionObject()), Own(point.getPositionWorldOnB()),
                    Own(point.m_normalWorldOnB) * (testedFirst ? 1.0 : -1.0), point.getDistance()});
    return 0;
  }

  const btCollisionObject& tested;
  Report report;
};

// Bullet reserves these pools up front, and its defaults are meant for a world with many lasting
// pairs. Here pairs live only as long as a test.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

}  // namespace

// The order of the members matters: each is built from those above it and is destroyed before
// them.
struct Space::Native {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btNullPairCache noPairs;  // Every question is asked directly, so no list of pairs is kept.
  btDbvtBroadphase broadPhase{&noPairs};
  btCollisionWorld world{&dispatcher, &broadPhase, &configuration};
};

// The Bullet side of a solid. The mesh shape refers to the mesh and the object to the shape, so
// they are declared in that order and destroyed in reverse.
struct Solid::Native {
  void Build(const Shape& own, const Vector& scale) {
    if (const auto* sphere = std::get_if<SphereShape>(&own)) {
      // A sphere's margin is its radius in Bullet, so the small margin below is not for it.
      shape = std::make_unique<btSphereShape>(sphere->radius);
      return;
    }
    if (const auto* box = std::get_if<BoxShape>(&own)) {
      // Bullet wants half sizes: a box of (2, 1, 4) is built from (1, 0.5, 2).
      shape = std::make_unique<btBoxShape>(Native3(box->size) / 2);
    } else if (const auto* cylinder = std::get_if<CylinderShape>(&own)) {
      shape = std::make_unique<btCylinderShape>(btVector3(cylinder->radius, cylinder->height / 2, cylinder->radius));
    } else {
      BuildMesh(std::get<MeshShape>(own), scale);
      return;
    }
    shape->setMargin(kMargin);
  }

  // The triangles go into the list and into Bullet's mesh in the same order, so a number that the
  // tree reports is also a position in the list.
  void BuildMesh(const MeshShape& own, const Vector& scale) {
    triangles = ScaledTriangles(own, scale);
    if (triangles.empty()) {
      // An empty shape stands in when there is nothing to build a tree from. The index stays null,
      // which CollectTriangles checks.
      shape = std::make_unique<btEmptyShape>();
      return;
    }
    for (const Triangle& t : triangles) mesh.addTriangle(Native3(t.a), Native3(t.b), Native3(t.c));
    auto tree = std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
    // The tree belongs to the shape, so this pointer holds only as long as the shape does.
    index = tree->getOptimizedBvh();
    shape = std::move(tree);
  }

  std::vector<Triangle> triangles;
  btTriangleMesh mesh;
  const btOptimizedBvh* index = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

Solid::Solid(Space& space, Collider& owner, int id, const Shape& unscaled, const Vector& scale, const Pose& pose)
    : owner(owner),
      id(id),
      shape(Scaled(unscaled, glm::abs(scale))),
      from(pose),
      to(pose),
      space(space),
      native(std::make_unique<Native>()) {
  // The shape already has its scale, except for a mesh, which gets the scale here with its signs,
  // so it can be mirrored.
  native->Build(shape, scale);
  native->object.setCollisionShape(native->shape.get());
  // Bullet keeps this address, so a solid must not be moved in memory.
  native->object.setUserPointer(this);
  // Set before the object is added, because the world takes its bounds from the transform at that
  // moment.
  native->object.setWorldTransform(Transform(pose));
  space.native->world.addCollisionObject(&native->object);
}

// Runs while the native object still exists. The space must outlive its solids.
Solid::~Solid() { space.native->world.removeCollisionObject(&native->object); }

void Solid::Sweep(const Pose& start, const Pose& end, const Motion& surfaceMotion) {
  from = start;
  to = end;
  motion = surfaceMotion;
  native->object.setWorldTransform(Transform(to));
  btVector3 low, high;
  native->shape->getAabb(Transform(to), low, high);
  // The bounds take in both ends, so a search near the start still finds the solid. A box that
  // moves from 0..1 to 3..4 along an axis gets 0..4.
  if (Moving()) {
    btVector3 startLow, startHigh;
    native->shape->getAabb(Transform(from), startLow, startHigh);
    low.setMin(startLow);
    high.setMax(startHigh);
  }
  // Set directly, as Bullet's own update would work out the bounds from the end pose alone.
  space.native->broadPhase.setAabb(native->object.getBroadphaseHandle(), low, high, &space.native->dispatcher);
}

// Adds the mesh triangles within the radius to those already in the list. The centre is in the
// solid's own space, and so are the triangles. Other shapes add none.
void Solid::CollectTriangles(const Vector& centre, double radius, std::vector<Triangle>& triangles) const {
  struct Collect : btNodeOverlapCallback {
    Collect(const std::vector<Triangle>& all, std::vector<Triangle>& found) : all(all), found(found) {}
    void processNode(int, int triangle) override { found.push_back(all[triangle]); }
    const std::vector<Triangle>& all;
    std::vector<Triangle>& found;
  } collect(native->triangles, triangles);
  if (!native->index) return;

  // Marks where the new triangles start, so that the filter leaves the caller's earlier ones
  // alone.
  const auto known = std::ssize(triangles);
  native->index->reportAabbOverlappingNodex(&collect, Native3(centre - radius), Native3(centre + radius));
  // The tree compares boxes only, so triangles near a corner of the box can still be out of reach.
  const auto tooFar = [&](const Triangle& triangle) { return NearestOn(triangle, centre).distance > radius; };
  triangles.erase(std::remove_if(triangles.begin() + known, triangles.end(), tooFar), triangles.end());
}

std::optional<Nearest> Solid::NearestTo(const Vector& probe, double reach) const {
  // The scale is already in the shape, so only turning and shifting remain, and distances are the
  // same in both spaces.
  const Vector local = to.ToLocal(probe);
  std::vector<Triangle> triangles;
  CollectTriangles(local, reach, triangles);
  const auto nearest = IsMesh() ? NearestOn(triangles, local) : NearestOnPrimitive(shape, local);
  // Inside a solid shape the distance is negative, so even a reach of 0 finds it. A mesh without
  // triangles in reach has no nearest point.
  if (!nearest || nearest->distance > reach) return std::nullopt;
  return Nearest{to.ToWorld(nearest->point), to.rotation * nearest->normal, nearest->distance, nearest->onFace};
}

// Otherwise the broadphase would look for overlapping pairs as bounds change, although no list of
// them is kept.
Space::Space() : native(std::make_unique<Native>()) { native->broadPhase.m_deferedcollide = true; }
Space::~Space() = default;

void Space::CollectNear(const Vector& centre, double reach, std::vector<Solid*>& found) const {
  CollectInBounds(native->broadPhase, Native3(centre - reach), Native3(centre + reach), found);
}

// Uses the bounds stored by the last placement or sweep. The solid finds itself too, so callers
// must sort it out.
void Space::CollectNear(const Solid& solid, std::vector<Solid*>& found) const {
  const btBroadphaseProxy& bounds = *solid.native->object.getBroadphaseHandle();
  CollectInBounds(native->broadPhase, bounds.m_aabbMin, bounds.m_aabbMax, found);
}

// Keeps the point with the most negative distance, or nothing if the two do not meet. The normal
// points from `other` to `solid`, so moving along it parts them.
std::optional<SolidHit> Space::Overlap(const Solid& solid, Solid& other) const {
  std::optional<SolidHit> deepest;
  Overlaps overlaps(solid.native->object, [&](const SolidHit& hit) {
    if (!deepest || hit.distance < deepest->distance) deepest = hit;
  });
  native->world.contactPairTest(&solid.native->object, &other.native->object, overlaps);
  return deepest;
}

std::vector<SolidHit> Space::CastRay(const Vector& origin, const Vector& travel) const {
  // Without a length the ray has no direction.
  if (glm::length(travel) == 0) return {};
  btCollisionWorld::AllHitsRayResultCallback all(Native3(origin), Native3(origin + travel));
  all.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  native->world.rayTest(all.m_rayFromWorld, all.m_rayToWorld, all);

  std::vector<SolidHit> hits;
  for (int i = 0; i < all.m_collisionObjects.size(); ++i) {
    Solid* solid = SolidOf(all.m_collisionObjects[i]);
    // A ray that starts inside a solid, or on its surface, does not hit it. A mesh has no inside,
    // so it is not tested.
    if (!solid->IsMesh() && solid->NearestTo(origin, 0)) continue;
    // Bullet gives the hit as a share of the way: 0.25 of a travel of 8 is a distance of 2.
    KeepNearest(hits, {solid, Own(all.m_hitPointWorld[i]), Own(all.m_hitNormalWorld[i]),
                       all.m_hitFractions[i] * glm::length(travel)});
  }
  return NearestFirst(std::move(hits));
}

std::vector<SolidHit> Space::CastBox(const Pose& start, const Vector& halfExtents, const Vector& travel) const {
  struct Collect : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
      KeepNearest(hits, {SolidOf(hit.m_hitCollisionObject), Own(hit.m_hitPointLocal), Own(hit.m_hitNormalLocal),
                         hit.m_hitFraction * length});
      // Returning 1 leaves the sweep at full length. The hit's own fraction would cut it short and
      // lose solids farther on.
      return 1;
    }
    std::vector<SolidHit> hits;
    double length = 0;
  } collect;
  collect.length = glm::length(travel);

  btBoxShape box(Native3(halfExtents));
  box.setMargin(kMargin);
  // Not added to the world, so it needs no solid behind it and leaves no trace.
  btCollisionObject atStart;
  atStart.setCollisionShape(&box);
  atStart.setWorldTransform(Transform(start));
  Overlaps overlaps(atStart, [&](SolidHit hit) {
    // What the box overlaps at the start sorts before the rest, and a later sweep hit on the same
    // solid cannot replace it, as none is nearer than 0.
    hit.distance = 0;
    KeepNearest(collect.hits, hit);
  });
  native->world.contactTest(&atStart, overlaps);
  // Without travel, the overlaps at the start are the whole answer.
  if (collect.length > 0) {
    native->world.convexSweepTest(&box, Transform(start), Transform({start.position + travel, start.rotation}),
                                  collect);
  }
  return NearestFirst(std::move(collect.hits));
}

}  // namespace pg::physics
