/*
 * Handles balls that meet water, drag zones or deadly zones, partly in routines that outlast the
 * contact. Water slows the ball and later resets it; a deadly zone hides and holds it before
 * KillBall. Water and drag zones change the same drag value, so they go through OwnDrag, where
 * every Borrow needs one GiveBack. The ball may be destroyed during a wait, so the routines test
 * it again afterwards.
 */
#include "game/play/obstacles/hazards.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/ball_mounts.h"
#include "game/play/player.h"

namespace pg {
namespace {

constexpr float kWaterDrag = 13;
constexpr float kSinkSeconds = 0.7f;
constexpr float kDeadSeconds = 1.7f;

// On a ball: its own drag, which comes back when the last of any number of overlapping zones is done with it.
class OwnDrag : public Component {
 public:
  // Call it before changing the drag, since the first borrower stores the value to restore. With a
  // drag of 0.5 and two zones, the first GiveBack only lowers the count to 1 and the second
  // restores 0.5.
  static void Borrow(RigidBody& body) {
    auto& own = body.Owner().GetOrAdd<OwnDrag>();
    if (own.borrowers++ == 0) own.drag = body.drag;
  }

  static void GiveBack(RigidBody& body) {
    // Relies on an earlier Borrow for this body; the component is not tested for null.
    auto& own = *body.Get<OwnDrag>();
    if (--own.borrowers == 0) body.drag = own.drag;
  }

 private:
  float drag = 0;
  int borrowers = 0;
};

// Hides the skin and the hat, and returns what was visible.
std::vector<Ref<MeshRenderer>> Hide(const Object& ball) {
  const auto* skin = ball.Get<PlayerSkin>();
  std::vector<MeshRenderer*> models = (skin ? *skin->skinParent : ball).GetAllInChildren<MeshRenderer>();
  if (const PlayerHat* hat = ball.Parent() ? ball.Parent()->GetInChildren<PlayerHat>() : nullptr) {
    std::ranges::copy(hat->Owner().GetAllInChildren<MeshRenderer>(), std::back_inserter(models));
  }
  // Models that were already off are left out, so that the caller does not switch them on later.
  std::erase_if(models, [](const MeshRenderer* model) { return !model->IsEnabled(); });
  for (MeshRenderer* model : models) model->SetEnabled(false);
  return {models.begin(), models.end()};
}

}  // namespace

void ObstacleWaterSink::OnBallEnter(Player& ball) {
  // A ball stays listed until its reset, so bobbing out and in again starts no second sinking and
  // no second Borrow.
  if (std::ranges::count(players, &ball, &Ref<Player>::Get) > 0) return;
  players.push_back(ball);
  SinkPlayer(ball);
  Instantiate(splash, {.position = ball.Owner().Position(), .rotation = FromEuler(splashRotation)});
}

void ObstacleWaterSink::SinkPlayer(Player& ball) {
  RigidBody& body = ball.Body();
  OwnDrag::Borrow(body);
  body.drag = kWaterDrag;
  // A tenth of the speed is left: 5 becomes 0.5.
  body.velocity *= 0.1f;
  StartRoutine(ResetCollision(ball));
  Service<Audio>().Play("Ball Hit Water");
  RecordRaceEvent(ball, PlayerRecorderEvents::drown);
}

Routine ObstacleWaterSink::ResetCollision(Ref<Player> ball) {
  co_await Wait(kSinkSeconds);
  // A paused ball has its motion put aside, and would get it back on the spot it is reset to.
  const auto unpaused = [ball] { return !ball || !ball->IsPaused(); };
  co_await WaitUntil(unpaused);
  if (ball) {
    LogInfo("ResetCollision");
    OwnDrag::GiveBack(ball->Body());
    ball->ResetBall();
  }
  // Removes this ball and any that were destroyed; if this one is gone, its entry reads as null
  // and goes too.
  std::erase_if(players, [&](Player* sunk) { return !sunk || sunk == ball.Get(); });
}

void obstacleAddingDrag::OnBallEnter(Player& ball) {
  // The zone slows one body at a time, and a new ball displaces the former, whose loan must end
  // first. If the same ball enters again, its count ends up unchanged.
  if (r) OwnDrag::GiveBack(*r);
  r = ball.Body();
  OwnDrag::Borrow(*r);
  acted.Raise();
}

void obstacleAddingDrag::OnBallExit(Player& ball) {
  // Clearing r keeps a second exit from giving back twice; a displaced ball no longer matches and
  // is passed over.
  if (r.Get() == &ball.Body()) OwnDrag::GiveBack(*std::exchange(r, nullptr));
}

void obstacleAddingDrag::OnPhysicsStep() {
  // Adds the full amount per step until the drag is at least dragAmount: from 0.5 with an amount
  // of 2, one step gives 2.5 and the growth stops.
  if (r && r->drag < dragAmount) r->drag += dragAmount;
}

void obstacleKillPlayer::OnBallEnter(Player& ball) {
  // A ball that enters two zones in one step dies once.
  if (!active && ball.Body().detectCollisions) StartRoutine(Kill(ball));
}

Routine obstacleKillPlayer::Kill(Ref<Player> ball) {
  const auto hidden = Hide(ball->Owner());
  active = true;
  currentBall.Take(*ball);
  // Other deadly zones see this in OnBallEnter; the active flag covers only this zone.
  ball->Body().detectCollisions = false;
  Instantiate(destructionParticles, {.position = ball->Owner().Position(), .rotation = ball->Owner().Rotation()});
  Service<Audio>().Play("Ball Dead");
  RecordRaceEvent(*ball, PlayerRecorderEvents::kill);

  co_await Wait(kDeadSeconds);
  // Cleared before the test, or a ball destroyed during the wait would leave the zone shut for
  // good.
  active = false;
  if (!ball) co_return;
  // Ends the hold, which would otherwise stop the ball again after every frame.
  currentBall.Release(Vec3(0));
  for (MeshRenderer* model : hidden) {
    // A model may have been destroyed during the wait.
    if (model) model->SetEnabled(true);
  }
  ball->Body().detectCollisions = true;
  ball->KillBall();
}

}  // namespace pg
