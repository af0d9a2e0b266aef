/*
 * Builds one hole in a world of its own and plays strokes on it frame by frame. The constructor
 * loads the scene, puts the ball on the tee and starts the recorder. From then on Play hands a
 * stroke to the Caddie on the ball and steps until the ball is holed, ready again or out of time,
 * while SetUp swaps in a new ball at a given lie. Whatever steps or builds must run under a Visit;
 * the private helpers leave that to their callers. A range is for recording or for trying out:
 * SetUp destroys the first ball, and the recorder with it.
 */
#include "autoplay/range.h"

#include "base/files.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/layers.h"
#include "game/play/obstacles/burnable.h"
#include "game/play/obstacles/player_items.h"
#include "game/play/player.h"
#include "game/play/trigger_finished.h"
#include "scenes/course/course_scene.h"
#include "scenes/course/obstacles/rhythm.h"
#include "scenes/play/ball.h"

namespace pg::autoplay {
namespace {

constexpr float kDropSpeed = 1.2f;  // A faster ball may skip the cup.

// Makes a world current and puts the one before it back.
class Visit {
 public:
  // Null switches nothing yet, but the destructor still brings the earlier world back. Range's
  // constructor needs that, as its own world does not exist at that point.
  explicit Visit(World* world) {
    if (world) world->MakeCurrent();
  }
  ~Visit() {
    if (before) before->MakeCurrent();
  }

 private:
  // Initialised before the constructor's body runs, so it holds the world from before the switch.
  World* before = World::CurrentIfAny();
};

// Nobody watches, and most of a frame would go to these.
void SwitchOffLooks(const Object& root) {
  for (auto* model : root.GetAllInChildren<MeshRenderer>()) model->SetEnabled(false);
  for (auto* particles : root.GetAllInChildren<ParticleSystem>()) particles->SetEnabled(false);
}

std::shared_ptr<const SoundLibrary> Sounds() {
  static const auto library = SoundLibrary::Load(ContentFolder() / "sounds");
  return library;
}

}  // namespace

// On the ball. Strikes at the same point of a frame as a swing does, and notices the cup.
class Range::Caddie : public Component {
 public:
  Ref<Player> ball;
  std::optional<Stroke> due;
  bool holed = false;

 private:
  void OnUpdate() override {
    // Emptied as it is read, so that one stroke strikes once and not on each frame.
    if (const auto stroke = std::exchange(due, std::nullopt)) {
      ball->Strike(FromEuler(0, stroke->heading, 0) * kForward, stroke->speed / ball->speedMultiplier);
    }
  }
  void OnTriggerEnter(Collider& other) override {
    if (other.Get<TriggerFinished>()) holed = ball->inCup = true;
  }
};

// The copy holds a single hole, so Described() is its front, while `start` keeps the hole's number
// in the whole course.
Range::Range(const Course& whole, Start start)
    : course{.name = whole.name, .setting = whole.setting, .holes = {whole.holes.at(start.hole)}}, start(start) {
  const Visit visit(nullptr);
  world = std::make_unique<World>();
  world->AddService<Input>();
  world->AddService<InputSystem>();
  world->AddService<Physics>();
  world->AddService<Audio>(Sounds());
  Service<Scenes>().Register("Range", [this] { BuildScene(); });
  Service<Scenes>().Load("Range");
  // The scene must stand before the caddie can be asked for the recorder. This step counts too: a
  // new range is at frame 1.
  Step();
  caddie->Get<PlayerRecorderRoyale>()->StartRecording();
}

Range::~Range() = default;

void Range::BuildScene() {
  hole = BuildHoles(course).Child(0);
  SwitchOffLooks(*hole);
  // Must be above 0, since Play and Scout take remainders by it.
  rhythmFrames = Rhythm::TenthsOf(*hole) * kFramesPerSecond / 10;

  // Walks children and course entries side by side. A child whose name is not the next entry's
  // type, such as the tee, is passed over without using up the entry. This gives the burnables the
  // order of the course file, which Lie::burnt relies on. They point into `course`, so its
  // obstacles must stay where they are.
  auto entry = Described().obstacles.begin();
  for (Object* child : hole->Children()) {
    if (entry == Described().obstacles.end() || child->name != entry->type) continue;
    if (child->Get<ObstacleFlamesDestruct>())
      burnables.push_back({&*entry, child->LocalPosition(), child->LocalRotation(), child});
    ++entry;
  }
  SpawnBall();
  // Added here and not in SpawnBall, so later balls get no recorder from this class.
  caddie->Owner().Add<PlayerRecorderRoyale>();
}

void Range::Rebuild(Burnable& burnable) {
  Object& object = hole->AddChild(burnable.entry->type);
  object.layer = kObstacleLayer;
  burnable.entry->build({object, burnable.entry->settings, *hole, course.setting});
  burnable.object = object.SetLocalPosition(burnable.position).SetLocalRotation(burnable.rotation);
}

void Range::SpawnBall() {
  // Without a slot the ball starts on the tee itself, in a race on the tee's child of that number.
  const Object& tee = start.slot < 0 ? hole->Child(0) : hole->Child(0).Child(start.slot);
  Object& ball = NewObject("Player").SetPosition(tee.Position()).SetRotation(tee.Rotation()).AddChild("Ball");
  Player& player = AddGolfBall(ball);
  caddie = ball.Add<Caddie>();
  caddie->ball = player;
}

void Range::Step() {
  world->Step(1.f / kFramesPerSecond);
  ++frame;
}

void Range::Idle(int frames) {
  const Visit visit(world.get());
  for (; frames > 0; --frames) Step();
}

void Range::WaitForFires() {
  // A crate that has burnt down leaves an empty reference, hence the check before its flames are
  // asked.
  const auto alight = [](const Burnable& b) { return b.object && b.object->Get<ObstacleFlamesDestruct>()->IsDoomed(); };
  for (int waited = 0; waited < kLongestStroke && std::ranges::any_of(burnables, alight); ++waited) Step();
}

Lie Range::PresentLie() {
  Lie lie{caddie->Owner().Position(), caddie->Get<PlayerItems>()->currentTimeLeft};
  for (const Burnable& burnable : burnables) lie.burnt.push_back(!burnable.object);
  return lie;
}

// The old ball goes first and its fires burn out, because a crate still alight would vanish after
// it had been compared with the lie. Only then are crates removed or rebuilt, and the new ball is
// moved from the tee to its place.
void Range::SetUp(const Lie& lie) {
  const Visit visit(world.get());
  caddie->Owner().Parent()->Destroy();
  Step();
  WaitForFires();
  for (size_t i = 0; i < burnables.size(); ++i) {
    Burnable& burnable = burnables[i];
    // Crates beyond the end of the list count as standing, so an empty list restores them all.
    const bool gone = i < lie.burnt.size() && lie.burnt[i];
    if (gone && burnable.object) burnable.object->Destroy();
    if (!gone && !burnable.object) world->Build([&] { Rebuild(burnable); });
  }
  world->Build([&] { SpawnBall(); });
  caddie->Owner().SetPosition(lie.position);
  Step();
  if (lie.flames > 0) {
    auto& items = *caddie->Get<PlayerItems>();
    items.FlamesPickup();
    // Set after the pickup, so that the ball burns for the time left in the lie and not for that
    // of a new pickup.
    items.currentTimeLeft = lie.flames;
    SwitchOffLooks(caddie->Owner());
  }
}

// With a rhythm of 100 frames, a stroke for frame 30 asked for at frame 150 is struck in frame
// 230: the first one ahead that lies a whole number of rhythms after 30.
Outcome Range::Play(const Stroke& stroke) {
  const Visit visit(world.get());
  while (frame + 1 < stroke.frame || (frame + 1 - stroke.frame) % rhythmFrames != 0) Step();
  caddie->due = stroke;
  Step();
  const int struckAt = frame;

  const Player& ball = *caddie->ball;
  const RigidBody& body = ball.Body();
  Input& input = Service<Input>();
  // Where the centre of the ball would be, not the bottom of the cup.
  const Vec3 cup = hole->ToWorld(Described().cup + kUp * kBallRadius);
  Outcome outcome{.nearMiss = std::numeric_limits<float>::max()};
  // If the loop runs out, the outcome keeps its default kind, endless.
  for (int played = 0, aboard = 0; played < kLongestStroke && !ball.ready && !caddie->holed; ++played) {
    stroke.helm.Steer(input, ball.IsAboard(), aboard);
    outcome.sailed = aboard > 0;
    Step();
    // Speed above the drop speed counts as distance: 0.3 from the cup at a speed of 3.2 gives 0.3
    // + 0.15 * 2 = 0.6.
    const float miss = glm::distance(ball.Owner().Position(), cup) + 0.15f * std::max(body.Speed() - kDropSpeed, 0.f);
    outcome.nearMiss = std::min(outcome.nearMiss, miss);
  }

  if (caddie->holed) {
    outcome.kind = Outcome::Kind::holed;
  } else if (ball.ready) {
    const bool back = glm::distance(ball.Owner().Position(), ball.lastPosition) < 1e-4f;
    outcome.kind = back ? Outcome::Kind::putBack : Outcome::Kind::rested;
    // The lie must show which crates are gone in the end. The wait is part of the outcome's
    // frames.
    WaitForFires();
  }
  outcome.lie = PresentLie();
  outcome.frames = frame - struckAt;
  return outcome;
}

Recording Range::FinishRecording() {
  const Visit visit(world.get());
  auto& recorder = *caddie->Get<PlayerRecorderRoyale>();
  // Saved before idling, so that the event marks the drop and not the end of the track.
  recorder.SaveEvent(PlayerRecorderEvents::finished);
  // A hole closes two seconds after the drop; a race at once.
  Idle(start.slot < 0 ? 2 * kFramesPerSecond : kFramesPerSecond / 4);

  Recording recording{recorder.CreateCurves(), {}, recorder.eventTime};
  for (PlayerRecorderEvents type : recorder.eventTypes) recording.eventTypes.push_back(static_cast<int>(type));
  // Digits that nobody could see would double the size of the files.
  for (Curve& axis : recording.track) {
    // Adding zero turns a negative zero, which is what -0.0001 rounds to, into a plain one.
    for (Keyframe& key : axis.keys) key.value = RoundTo(key.value, 3) + 0.f;
  }
  return recording;
}

void Range::Inspect(const std::function<void(const Object&)>& look) {
  const Visit visit(world.get());
  look(*hole);
}

}  // namespace pg::autoplay
