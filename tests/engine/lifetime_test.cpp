/*
 * Pins down when handlers, routines, delayed calls and event listeners run, and when they stop.
 * Probes append their owner's name and the handler to a shared trace, and a test may hang an
 * action on a handler to destroy, stop or create things from inside it. The fixture steps the
 * world by a chosen time, then the trace is compared as a whole, so order and absence count as
 * much as presence. Creation, starting and removal are spread over frames, which is why most
 * checks sit between two runs.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/scenes.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;

// Writes its handlers into a trace, and does whatever a test hangs on them.
class Probe : public Component {
 public:
  // One static holder serves all worlds, so what it returns has to depend on the world in use; the
  // scene test ends by checking that.
  static inline Singleton<Probe> singleton;

  explicit Probe(Trace& trace) : trace(trace) {}

  std::map<std::string, std::function<void(Probe&)>> on;

  void Note(const std::string& what) {
    trace.push_back(Owner().name + " " + what);
    // Looks before indexing, because the index operator would insert an empty function and calling
    // that throws. The action may call Note again, since the entry is already written.
    if (on.contains(what)) on[what](*this);
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace;
};

class Lifetime : public testing::Test {
 protected:
  void Run(int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }

  // Runs one frame so that the start handler is over, then clears the trace; a test begins with a
  // settled probe.
  Probe& Spawn(std::string name) {
    Probe& probe = NewObject(std::move(name)).Add<Probe>(trace);
    Run(1);
    trace.clear();
    return probe;
  }

  Trace Take() { return std::exchange(trace, {}); }

  // Declared before the world and so destroyed after it: a probe handler that runs while the world
  // is torn down still has a trace to write to.
  Trace trace;
  World world;
};

// The same class is registered as a service and added to an object. The expected trace holds each
// stage name once, so no stage may reach both instances.
TEST_F(Lifetime, AFrameRunsItsStagesInOrder) {
  struct Stages : Component, System {
    Trace* trace;
    void OnPhysicsStep() override { trace->push_back("step"); }
    void OnSimulate() override { trace->push_back("simulate"); }
    void OnUpdate() override { trace->push_back("update"); }
    void OnAnimate() override { trace->push_back("animate"); }
    void OnLateUpdate() override { trace->push_back("late"); }
    void OnDraw() override { trace->push_back("draw"); }
  };
  world.AddService<Stages>().trace = &trace;
  auto& stages = NewObject("stages").Add<Stages>();
  stages.trace = &trace;
  // The asset does not exist, and the callback still runs, with a null asset, at the start of the
  // next frame instead of inside this call.
  Service<Assets>().Load<int>("none").Then(stages, [&](auto asset) { trace.push_back(asset ? "asset" : "no asset"); });
  stages.CallAfter("call", 0, [&] { trace.push_back("call"); });
  // The trace is passed as an argument because a coroutine copies its parameters into its frame,
  // while captures would die with the temporary lambda.
  stages.StartRoutine([](Trace* trace) -> Routine {
    co_await NextFrame();
    trace->push_back("routine");
    co_await EndOfFrame();
    trace->push_back("end");
  }(&trace));

  // Long enough for one physics step but not for two, so "step" appears once.
  Run(1, 0.03f);
  EXPECT_EQ(trace,
            (Trace{"no asset", "step", "simulate", "update", "call", "routine", "animate", "late", "draw", "end"}));
}

TEST_F(Lifetime, ATemplateIsWholeAndConfiguredBeforeItsHandlersRun) {
  const Template recipe{"A", [&](Object& root) {
                          // The action is attached after Add returns. It can only be seen to run
                          // because create handlers wait until the template is built and
                          // configured.
                          root.Add<Probe>(trace).on["create"] = [](Probe& self) { self.Note(self.Owner().tag); };
                          root.AddChild("B").Add<Probe>(trace).SetActive(false);
                        }};
  Object& a = Instantiate(recipe, {.configure = [](Object& root) { root.tag = "configured"; }});
  EXPECT_EQ(Take(), (Trace{"A(Clone) create", "A(Clone) configured", "A(Clone) enable"}));
  // B is inactive: it has had no create call and cannot be found by name until it is activated.
  EXPECT_EQ(FindObject("B"), nullptr);

  a.FindChild("B")->SetActive(true);
  Run(1);
  EXPECT_EQ(Take(), (Trace{"B create", "B enable", "A(Clone) start", "B start"}));

  const Ref<Object> b = FindObject("B");
  a.Destroy();
  // Destroy only marks the object; references hold until the frame runs. Then the whole tree is
  // disabled before any of it is destroyed.
  EXPECT_TRUE(b);
  Run(1);
  EXPECT_EQ(Take(), (Trace{"A(Clone) disable", "B disable", "A(Clone) destroy", "B destroy"}));
  // A new object may reuse the slot, and the old reference must not come back to life pointing at
  // it.
  NewObject("takes the freed slot");
  EXPECT_FALSE(b);
}

TEST_F(Lifetime, ASceneChangeKeepsTheFirstSingletonAndStartsNothingInTheOldScene) {
  Service<Scenes>().Register("scene", [&] {
    NewObject("keeper").Add<Probe>(trace).on["create"] = [](Probe& self) {
      if (Probe::singleton.Claim(self)) self.Owner().KeepAcrossScenes();
    };
    // Both things begun here come too late. The stray never reaches its create handler or the new
    // scene's roots, and the routine never gets to write.
    NewObject("local").Add<Probe>(trace).on["destroy"] = [&](Probe& self) {
      NewObject("stray").Add<Probe>(trace);
      self.StartRoutine([](Probe* self) -> Routine { co_return self->Note("routine"); }(&self));
    };
  });
  Service<Scenes>().Load("scene");
  Run(1);
  const Probe* first = Probe::singleton;
  trace.clear();

  Service<Scenes>().Reload();
  EXPECT_TRUE(trace.empty());
  Run(1);
  // The reloaded scene makes a second keeper, whose claim fails. It is destroyed without having
  // been enabled, so it has no enable or disable entry, and the first keeper stays.
  EXPECT_EQ(Take(), (Trace{"local disable", "local destroy", "keeper create", "local create", "local enable",
                           "keeper destroy", "local start"}));
  EXPECT_EQ(Probe::singleton.Get(), first);
  // The kept keeper and the new local; a surviving stray or duplicate would make it three.
  EXPECT_EQ(world.Roots().size(), 2u);

  World other;
  EXPECT_FALSE(Probe::singleton);
}

// The parameters live in the coroutine frame, so the use count of the shared pointer tells whether
// that frame was freed. Ending a routine from inside does not cut it off at once: it runs on to
// its next wait and is not resumed from there, so the probe must outlive that stretch.
RoutineOf<int> EndFromInside(Probe* self, std::function<void(Probe&)> end, std::shared_ptr<int> local) {
  co_await NextFrame();
  end(*self);
  self->Note("to its next wait");
  co_await NextFrame();
  self->Note("too far");
  co_return *local;
}

TEST_F(Lifetime, ARoutineCanEndItselfAndFreesItsLocals) {
  const std::function<void(Probe&)> endings[] = {[](Probe& self) { self.Owner().Destroy(); },
                                                 [](Probe& self) { self.Remove(); },
                                                 [](Probe& self) { self.StopRoutine("outer"); },
                                                 [](Probe& self) {
                                                   // Deactivating ends the routine, and activating
                                                   // again must not revive it.
                                                   self.SetActive(false);
                                                   self.SetActive(true);
                                                 }};
  for (const auto& end : endings) {
    Probe& probe = Spawn("A");
    const auto local = std::make_shared<int>();
    // Wraps the routine in another one, so that stopping the outer has to free the frame of the
    // inner as well.
    const auto outer = [](RoutineOf<int> inner) -> Routine { co_await std::move(inner); };
    const RoutineHandle handle = probe.StartRoutine("outer", outer(EndFromInside(&probe, end, local)));
    Run(3);
    EXPECT_EQ(std::ranges::count(trace, "A to its next wait"), 1);
    EXPECT_EQ(std::ranges::count(trace, "A too far"), 0);
    EXPECT_TRUE(handle.IsCompleted());
    // Only the test's own pointer is left, so no frame still holds a copy.
    EXPECT_EQ(local.use_count(), 1);
  }
}

// With the time scale at 0, loading, the background job, the condition and the real-time wait all
// finish within 50 frames of 0.02 s, while the game-time wait stands still. At scale 2.5 a frame
// adds 0.05 s, so 0.5 s is reached in the tenth frame and not in the ninth.
TEST_F(Lifetime, WaitsFollowTheirOwnClocksAndHandOverResults) {
  Service<Assets>().Add("seven", std::make_shared<const int>(7));
  Probe& probe = Spawn("A");
  Service<Time>().scale = 0;
  probe.StartRoutine([](Probe* self) -> Routine {
    const auto seven = co_await LoadAsset<const int>("seven");
    int doubled = 0;
    co_await Service<BackgroundJobs>().Run([&] { doubled = *seven * 2; });
    co_await WaitUntil([&] { return doubled > 0; });
    co_await WaitRealTime(0.1f);
    self->Note(std::to_string(doubled));
    co_await Wait(0.5f);
    self->Note("game time");
  }(&probe));

  Run(50);
  EXPECT_EQ(Take(), Trace{"A 14"});
  Service<Time>().scale = 2.5f;
  Run(9);
  EXPECT_TRUE(trace.empty());
  Run(1);
  EXPECT_EQ(Take(), Trace{"A game time"});
}

TEST_F(Lifetime, CallsCatchUpSurviveDeactivationAndCancelThemselves) {
  Probe& probe = Spawn("A");
  int ticks = 0;
  // A frame of 0.1 s holds ten intervals of 0.01 s, and all ten are made up for, even on an
  // inactive object. The fifteenth tick cancels the call in the middle of catching up, so the rest
  // of that frame's ticks must not follow.
  probe.CallEvery("tick", 0.01f, 0.01f, [&] {
    if (++ticks == 15) probe.CancelCall("tick");
  });
  probe.SetActive(false);
  Run(1, 0.1f);
  EXPECT_EQ(ticks, 10);
  Run(2, 0.1f);
  EXPECT_EQ(ticks, 15);

  probe.CallAfter("late", 0.3f, [&] { ticks = -1; });
  // Destroying the owner drops its pending call: 0.5 s pass, well beyond the 0.3 s delay, and
  // ticks never becomes -1.
  probe.Owner().Destroy();
  Run(5, 0.1f);
  EXPECT_EQ(ticks, 15);
}

TEST_F(Lifetime, AListenerEndsWithItsOwnerOrDuringARaise) {
  Event<int> event;
  Probe& a = Spawn("A");
  Probe& b = Spawn("B");
  Probe& c = Spawn("C");
  // Listeners are called in the order they were added, so a removes b before b's turn comes. The
  // raise must skip b and still reach c.
  event.Listen(a, [&](int) { event.Remove(b); });
  event.Listen(b, [&](int) { b.Note("heard"); });
  event.Listen(c, [&](int) { c.Note("heard"); });
  event.Raise(1);
  EXPECT_EQ(Take(), Trace{"C heard"});

  c.Remove();
  Run(1);
  trace.clear();
  event.Raise(2);
  EXPECT_TRUE(trace.empty());
}

TEST_F(Lifetime, PosesFollowTheHierarchyAndGlideBetweenSteps) {
  Object& parent = NewObject("parent").SetLocalPosition({1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
  Object& child = parent.AddChild("child").SetLocalPosition({0, 0, 1});
  // The child's offset of 1 along Z is doubled by the parent's scale and turned to +X by its 90
  // degrees, then moved by 1: 1 + 2 = 3.
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
  // Angles come back within a full turn, so -20 reads as 340 and -100 as 260.
  EXPECT_LT(glm::distance(ToEuler(FromEuler(-20, -100, 30)), Vec3(340, 260, 30)), 1e-3f);

  const uint64_t version = child.PoseVersion();
  // Moving the parent must change the child's version too, or poses cached from it would go stale.
  parent.SetLocalPosition({0, 0, 0});
  EXPECT_NE(child.PoseVersion(), version);

  // Leaves the clock half a physics step past the last one, so a stepped move from 0 to 4 is drawn
  // at 2. Setting the position directly is a jump and is drawn at 9 without gliding.
  Run(1, 0.03f);
  parent.SetSteppedPose({0, 4, 0}, parent.Rotation());
  EXPECT_NEAR(child.DrawPosition().y, 2, 1e-3f);
  parent.SetPosition({0, 9, 0});
  EXPECT_NEAR(child.DrawPosition().y, 9, 1e-3f);
}

}  // namespace
}  // namespace pg
