/*
 * Rolls a ball through small scenes and checks, mostly after every frame, that it keeps to the
 * floor, stays outside walls and gains no speed from nowhere. Table holds the world, the physics
 * and the ball; a test puts colliders into it, shoots the ball and steps on through Play, whose
 * callback sees each frame. Small components move obstacles or write down the trigger and
 * collision calls they receive. The fixture is a Table too, while the replay test builds a fresh
 * one for each run.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace pg {
namespace {

constexpr float kRadius = 0.04f;
constexpr float kFrame = 1.f / 60;

void AddQuad(TriangleList& list, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // Makes the triangles a b c and a c d. Corners are not shared, so neighbouring triangles meet
  // only through equal positions.
  for (Vec3 corner : {a, b, c, a, c, d}) {
    list.indices.push_back(list.positions.size());
    list.positions.push_back(corner);
  }
}

// Tiles of 0.1, so that a rolling ball meets a seam at every step.
TriangleList TiledFloor(
    int halfTiles, const std::function<float(float x)>& height = [](float) { return 0.f; }) {
  TriangleList list;
  // Worked out from whole-number indices, so tiles that meet at a corner get exactly the same
  // position and leave no gap.
  const auto corner = [&](int x, int z) { return Vec3(x * 0.1f, height(x * 0.1f), z * 0.1f); };
  for (int x = -halfTiles; x < halfTiles; ++x) {
    for (int z = -halfTiles; z < halfTiles; ++z) {
      AddQuad(list, corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
  }
  return list;
}

Vec3 OnCircle(int step, int steps, float radius, float height) {
  // The remainder brings the last step back to angle 0, so a band closes exactly on its first
  // corner.
  const float angle = 2 * std::numbers::pi_v<float> * (step % steps) / steps;
  return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

// A band round the origin between two circles, each given as (radius, height).
void AddBand(TriangleList& list, int steps, Vec2 from, Vec2 to) {
  for (int i = 0; i < steps; ++i) {
    AddQuad(list, OnCircle(i, steps, from.x, from.y), OnCircle(i, steps, to.x, to.y),
            OnCircle(i + 1, steps, to.x, to.y), OnCircle(i + 1, steps, from.x, from.y));
  }
}

// Each call adds a mark to heard, so one string shows both the number and the order of the calls.
// relativeVelocity keeps the latest impact.
struct Listener : Component {
  void OnTriggerEnter(Collider&) override { heard += "T+"; }
  void OnTriggerExit(Collider&) override { heard += "T-"; }
  void OnCollisionEnter(const Collision& collision) override {
    heard += "C+";
    relativeVelocity = collision.relativeVelocity;
  }
  void OnCollisionExit(const Collision&) override { heard += "C-"; }

  std::string heard;
  Vec3 relativeVelocity{0};
};

// Moves its object in every frame, as a tween does.
struct Slider : Component {
  explicit Slider(Vec3 velocity) : velocity(velocity) {}
  void OnUpdate() override { Owner().SetPosition(Owner().Position() + velocity * DeltaTime()); }
  Vec3 velocity;
};

struct Spinner : Component {
  // Turns in the physics step, whereas Slider moves once a frame; obstacles of both kinds must
  // push the ball properly.
  void OnPhysicsStep() override { Owner().SetRotation(AngleAxis(200 * DeltaTime(), kUp) * Owner().Rotation()); }
};

// ball and body are references to things in the world, so world has to be declared first.
struct Table {
  Table() {
    ball.Add<SphereCollider>(kRadius);
    body.angularDrag = 2;
  }

  template <class T, class... Args>
  T& Put(Vec3 position, Args&&... args) {
    return NewObject("part").SetPosition(position).template Add<T>(std::forward<Args>(args)...);
  }
  // 1 high with its centre at -0.5, so the top lies at y = 0.
  void FlatFloor() { Put<BoxCollider>({0, -0.5f, 0}, Vec3(60, 1, 60)); }

  void Shoot(Vec2 from, Vec2 velocity) {
    // Both pairs are (x, z). One radius up, the ball just touches a floor at height 0.
    ball.SetPosition({from.x, kRadius, from.y});
    body.Stop();
    // Set after Stop, which would otherwise undo it.
    body.velocity = {velocity.x, 0, velocity.y};
  }

  void Play(
      float seconds, const std::function<void()>& afterFrame = [] {}) {
    // A part of a frame counts as a whole one. An ASSERT in afterFrame leaves only the callback,
    // so the remaining frames still run.
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      world.Step(kFrame);
      afterFrame();
    }
  }

  World world;
  Physics& physics = world.AddService<Physics>();
  Object& ball = NewObject("ball");
  RigidBody& body = ball.Add<RigidBody>();
};

struct BallPhysics : testing::Test, Table {};

// 0 degrees points along +z and 90 along +x.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

TEST_F(BallPhysics, NeverHopsOrSpeedsUpOnTheSeamsOfAFlatFloor) {
  Put<MeshCollider>({}, TiledFloor(30));
  for (float heading : {0.f, 17.f, 45.f, 90.f, 135.f}) {
    for (float speed : {0.6f, 3.f, 9.f}) {
      // Starts 2.8 before the middle. Even at 9 the ball covers no more than 5.4 in 0.6 s and so
      // stays on the floor, which reaches 3 each way.
      Shoot(Heading(heading) * -2.8f, Heading(heading) * speed);
      float before = speed;
      Play(0.6f, [&] {
        ASSERT_NEAR(ball.Position().y, kRadius, 1e-5) << heading << " degrees, " << speed;
        // exchange hands over the speed of the frame before and stores the present one for the
        // next comparison.
        ASSERT_LE(body.Speed(), std::exchange(before, body.Speed()) + 1e-6f);
      });
    }
  }
}

TEST_F(BallPhysics, PassesNoWallOfNoThicknessAtUpTo15) {
  TriangleList pen = TiledFloor(10);
  AddBand(pen, 5, {0.8f, 0}, {0.8f, 3});
  Put<MeshCollider>({}, pen);
  // The fixed seed gives the same 300 shots in every run.
  std::mt19937 random(1);
  for (int shot = 0; shot < 300; ++shot) {
    // Speeds go from 5 to 15. At 15 the ball moves 0.25 in a frame, six times its radius, so a
    // check at the end of each frame alone would miss the wall. The start at 0.5 is inside the
    // pen, whose five sides come as near as 0.65.
    Shoot(Heading(random() % 360) * 0.5f, Heading(random() % 3600 / 10.f) * (5.f + shot % 11));
    Play(0.7f);
    ASSERT_LT(glm::length(ball.Position()), 0.8f) << "shot " << shot;
  }
}

TEST_F(BallPhysics, ASlowBallDropsIntoTheCupAndAFastOneSkipsIt) {
  TriangleList green;
  // The green outside the rim, then the wall of the cup, then its bottom. A radius of zero makes
  // the last band a disc, where one triangle of each quad has no area.
  AddBand(green, 16, {0.07f, 0}, {9, 0});
  AddBand(green, 16, {0.07f, -0.12f}, {0.07f, 0});
  AddBand(green, 16, {0, -0.12f}, {0.07f, -0.12f});
  Put<MeshCollider>({}, green);
  for (const auto& [speed, drops] : {std::pair{0.6f, true}, {1.f, true}, {1.6f, true}, {3.5f, false}, {6.f, false}}) {
    Shoot({0.01f, -0.3f}, {0, speed});
    Play(1.5f);
    EXPECT_EQ(ball.Position().y < 0, drops) << speed;
  }
}

TEST_F(BallPhysics, ABankShotAt45DegreesLeavesAt35OrMore) {
  FlatFloor();
  Put<BoxCollider>({1.5f, 0, 0}, Vec3(1, 0.2f, 60));
  for (float speed : {2.5f, 5.f, 9.f}) {
    Shoot({0, 0}, Heading(45) * speed);
    Play(2.5f, [&] { ASSERT_LT(ball.Position().y, kRadius + 1e-4f); });
    // The angle from the cushion, whose face runs along z at x = 1. A mirror image would leave at
    // 45; less means that speed across the cushion was lost.
    const float angle = glm::degrees(std::atan2(-body.velocity.x, body.velocity.z));
    EXPECT_GE(angle, 35) << speed;
    EXPECT_LE(angle, 45) << speed;
  }
}

TEST_F(BallPhysics, ComesToACompleteRestInAShallowValley) {
  Put<MeshCollider>({}, TiledFloor(10, [](float x) { return std::abs(x) * 0.03f; }));
  Shoot({0, 0}, {0.2f, 0.1f});
  body.angularDrag = 10;
  Play(8);
  const Vec3 rest = ball.Position();
  // Compared exactly, so that even the slowest creeping would show.
  Play(1, [&] { ASSERT_EQ(body.velocity, Vec3(0)); });
  EXPECT_EQ(ball.Position(), rest);
}

TEST_F(BallPhysics, AMoverPushesAtItsOwnSpeedWithoutSwallowingTheBall) {
  FlatFloor();
  for (float speed : {0.3f, 2.f, 7.f}) {
    Shoot({0, 0}, {0, 0});
    Object& block = Put<BoxCollider>({0, 0.05f, -0.5f}, Vec3(0.4f, 0.1f, 0.02f)).Owner();
    block.Add<Slider>(Vec3(0, 0, speed));
    float fastest = 0;
    Play(2, [&] {
      // The block is drawn up to two frames ahead of the last step.
      ASSERT_GT(ball.Position().z, block.Position().z + kRadius - 2 * speed * kFrame) << speed;
      // Drag slows the ball once it runs ahead of the block, so the highest speed of any frame is
      // what counts.
      fastest = std::max(fastest, body.Speed());
    });
    EXPECT_GE(fastest, speed * 0.99f);
    EXPECT_LE(fastest, speed * 1.76f);
    block.Destroy();
    Play(kFrame);
  }
}

TEST_F(BallPhysics, ARotatorSweepsTheBallAwayWithoutSwallowingIt) {
  FlatFloor();
  TriangleList blade;
  // A sheet without thickness, as long and as high as the box that is tried after it.
  AddQuad(blade, {-0.4f, 0, 0}, {-0.4f, 0.1f, 0}, {0.4f, 0.1f, 0}, {0.4f, 0, 0});
  Collider& mesh = Put<MeshCollider>({0, 0, 0}, blade);
  Collider& box = Put<BoxCollider>({5, 0.05f, 0}, Vec3(0.8f, 0.1f, 0.03f));
  for (Collider* arm : {&mesh, &box}) {
    arm->Owner().Add<Spinner>();
    Shoot({arm->Owner().Position().x, 0.2f}, {0, 0});
    Play(3, [&] { ASSERT_GT(glm::distance(arm->ClosestPoint(ball.Position()), ball.Position()), kRadius - 0.002f); });
    // The arms reach 0.4 from the axis, so beyond 0.44 they can no longer touch the ball.
    EXPECT_GT(glm::distance(ball.Position(), arm->Owner().Position()), 0.45f);
  }
}

TEST_F(BallPhysics, TheGroundWinsASqueeze) {
  Put<MeshCollider>({}, TiledFloor(20));
  Shoot({0.03f, 0.02f}, {0, 0});
  // The underside starts at 0.25 and sinks by 2 a second, so it meets the top of the ball after
  // less than 0.1 s and then goes on through the floor. The ball cannot keep clear of both and has
  // to stay above the ground.
  Put<BoxCollider>({0, 0.4f, 0}, Vec3(0.3f)).Owner().Add<Slider>(Vec3(0, -2, 0));
  Play(0.4f, [&] { ASSERT_GT(ball.Position().y, kRadius - 1e-3f); });
}

TEST_F(BallPhysics, AThinTriggerIsNeverMissed) {
  FlatFloor();
  auto& gate = Put<BoxCollider>({0, 0, 0}, Vec3(1, 1, 0.001f));
  gate.isTrigger = true;
  auto& listener = gate.Owner().Add<Listener>();
  for (int shot = 0; shot < 30; ++shot) {
    // The ball moves 0.25 in a frame, 250 times the thickness of the gate. Starting 0.01 further
    // back each time shifts the point of the step at which it crosses.
    Shoot({0, -0.5f - shot * 0.01f}, {0, 15});
    Play(0.15f);
    ASSERT_EQ(std::exchange(listener.heard, ""), "T+T-") << shot;
  }
}

TEST_F(BallPhysics, StaysInATriggerWhileKinematicOrAsleepAndLeavesItWhenIntangible) {
  FlatFloor();
  auto& zone = Put<SphereCollider>({0, 0, 0}, 0.5f);
  zone.isTrigger = true;
  auto& listener = zone.Owner().Add<Listener>();
  Shoot({0, 0}, {0, 0.1f});
  Play(0.1f);
  body.isKinematic = true;
  Play(0.1f);
  body.isKinematic = false;
  body.Sleep();
  const Vec3 asleepAt = ball.Position();
  Play(0.1f);
  EXPECT_EQ(ball.Position(), asleepAt);
  // A single T+ means that neither the kinematic time nor the sleep counted as leaving or entering
  // again.
  EXPECT_EQ(listener.heard, "T+");

  body.detectCollisions = false;
  Play(0.1f);
  EXPECT_EQ(listener.heard, "T+T-");
}

TEST_F(BallPhysics, AWallHearsOfTheImpactAndOfItsEnd) {
  FlatFloor();
  auto& listener = Put<CylinderCollider>({0, 0, 0.3f}, 0.1f, 0.3f).Owner().Add<Listener>();
  Shoot({0, 0}, {0, 4});
  Play(0.3f);
  EXPECT_EQ(listener.heard, "C+C-");
  // Seen from the wall, the ball comes along +z: shot at 4, it arrives a little slower.
  EXPECT_NEAR(listener.relativeVelocity.z, 3.8f, 0.3f);
  EXPECT_LT(body.velocity.z, 0);
}

TEST_F(BallPhysics, ACraftGlidesOnItsPlaneUntilItMeetsSomething) {
  // It would otherwise start in the same place as the craft.
  ball.SetActive(false);
  TriangleList shore;
  AddBand(shore, 12, {1, -1}, {1, 1});
  Put<MeshCollider>({}, shore);
  Object& craft = Put<BoxCollider>({0, 0, 0}, Vec3(0.2f)).Owner();
  auto& hull = craft.Add<RigidBody>();
  auto& listener = craft.Add<Listener>();
  hull.freezePosition.y = true;
  // The speed along y is there to be ignored, and the height is compared exactly with 0 at the
  // end.
  hull.velocity = {0, 1, 1};
  // At speed 1 the front of the craft is no further than 0.8 by now, short of the shore. Another
  // 0.5 s would take it to 1.3 if nothing stopped it.
  Play(0.7f);
  EXPECT_EQ(listener.heard, "");
  Play(0.5f);
  EXPECT_TRUE(listener.heard.starts_with("C+"));
  EXPECT_EQ(craft.Position().y, 0);
  EXPECT_LT(glm::length(craft.Position()), 0.95f);
}

TEST_F(BallPhysics, QueriesSeeCollidersWhereTheyAreNow) {
  Collider& floor = Put<MeshCollider>({}, TiledFloor(5));
  Collider& post = Put<CylinderCollider>({9, 9, 9}, 0.1f, 1.f);
  Collider& zone = Put<BoxCollider>({0, 0.5f, 1}, Vec3(0.2f));
  zone.isTrigger = true;
  Shoot({0, 0}, {0, 0});
  Play(0.1f);
  // No step follows, so the queries must find the post at its new place by themselves.
  post.Owner().SetPosition({0, 0.5f, 2}).layer = 7;

  // The ray starts inside the ball, whose own collider must not be the answer.
  const auto ground = physics.Raycast(ball.Position(), -kUp, 0.2f);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->collider, &floor);
  EXPECT_NEAR(ground->distance, kRadius, 1e-4);

  const Vec3 eye(0, 0.5f, 0);
  // The post has its axis at 2 and a radius of 0.1, so the ray meets it at 1.9, passing through
  // the trigger at 1.
  EXPECT_NEAR(physics.Raycast(eye, kForward, 5).value().distance, 1.9f, 0.01f);
  EXPECT_EQ(physics.Raycast(eye, kForward, 5, {.triggers = true}).value().collider, &zone);
  EXPECT_FALSE(physics.Raycast(eye, kForward, 5, {.layers = ~(1u << 7)}));
  EXPECT_FALSE(physics.Raycast(eye, kForward, 1.8f));

  // The box reaches from 0.05 to 0.45 in x and down to -0.05. It touches the floor at once,
  // catches the edge of the post at 0.1, and misses the ball, whose edge is at 0.04.
  const auto swept = physics.BoxCastAll({0.25f, 0.4f, 0}, {0.2f, 0.45f, 0.05f}, kForward, kNoRotation, 5);
  ASSERT_EQ(swept.size(), 2u);
  EXPECT_EQ(swept[0].collider, &floor);
  EXPECT_EQ(swept[1].collider, &post);

  // The centre is 0.354 from the axis of the post and so 0.254 from its side: 0.26 touches it and
  // 0.24 does not. A square post of the same width would be touched by both.
  EXPECT_EQ(physics.OverlapSphere({0.25f, 0.5f, 2.25f}, 0.26f), std::vector{&post});
  EXPECT_TRUE(physics.OverlapSphere({0.25f, 0.5f, 2.25f}, 0.24f).empty());
}

TEST(BallPhysicsReplay, IsBitIdentical) {
  const auto play = [](int bystanders) {
    Table table;
    // They stand outside the pen, which ends at 0.9. They change the number of colliders and the
    // order of creation, but nothing that the ball can meet.
    for (int i = 0; i < bystanders; ++i) table.Put<SphereCollider>({3.f + i, 0, 0}, 0.3f);
    TriangleList pen = TiledFloor(10, [](float x) { return -0.05f * x * x; });
    AddBand(pen, 7, {0.9f, -1}, {0.9f, 3});
    table.Put<MeshCollider>({}, pen);
    table.Put<BoxCollider>({0, 0.05f, 0}, Vec3(0.8f, 0.1f, 0.03f)).Owner().Add<Spinner>();
    table.Shoot({0, -0.6f}, Heading(20) * 9.f);
    std::vector<Vec3> path;
    table.Play(6, [&] { path.push_back(table.ball.Position()); });
    return path;
  };
  // Every frame of both paths is compared without any tolerance.
  EXPECT_TRUE(play(0) == play(20));
}

}  // namespace
}  // namespace pg
