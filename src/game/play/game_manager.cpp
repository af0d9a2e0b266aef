// Setting a match up, and everything during a hole. game_manager_results.cpp has the ends of holes and matches.
#include "game/play/game_manager.h"

#include "backend/client/analytics.h"
#include "backend/client/client.h"
#include "base/log.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/flight_camera.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/play/control_cam.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/ghosts/player_name.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/view_components.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/analytics.h"

namespace pg {
namespace {

namespace analytics = backend::analytics;

CameraBrain& Brain() { return *Camera::Main()->Get<CameraBrain>(); }

// How long the view rests on a hole's camera before it comes down to the tee.
constexpr float kHoleCameraSeconds = 0.5f;

void ShowChild(const Object* parent, std::string_view name, bool shown) {
  if (Object* child = parent ? parent->FindChild(name) : nullptr) child->SetActive(shown);
}

}  // namespace

std::string OwnName() { return BigManager::singleton->username.empty() ? "You" : BigManager::singleton->username; }

void GameManager::OnCreate() {
  LogLevelStart();
  if (!singleton.Claim(*this)) return;
  ReadMatchSetup();
  // Only the manager that holds the singleton gets here, so a rejected second one cannot delete
  // the tracks of a running match.
  GhostFile(ghost_path::kTemp).Delete();

  if (asyncMatch && gameManagerAsync) {
    gameManagerAsync->SetActive(true);
  } else if (BigManager::singleton->currentGameMode == gameMode::QuickPlay && gameManagerQuickPlay) {
    gameManagerQuickPlay->bahnen = bahnen;
    gameManagerQuickPlay->SetActive(true);
  } else {
    CollectHoleCameras(true);
  }
  DressOwnGhost();
}

void GameManager::OnStart() {
  gameplayCanvas->SetActive(false);
  if (BigManager::singleton->currentGameMode == gameMode::Total) LogSelectContent("game_classic");
}

void GameManager::TakeOver() {
  // The check against itself keeps a manager that already is the singleton from destroying its own
  // object.
  if (singleton && singleton.Get() != this) singleton->Owner().Destroy();
  singleton = this;
}

void GameManager::ReadMatchSetup() {
  const BigManager& setup = *BigManager::singleton;
  recordType = ConvertRecord(setup.currentLevelrecordType);
  asyncMatch = setup.currentGameMode == gameMode::AsyncClassic;
  currentMap = setup.currentMap;
}

// Splits an online type into the plain record type and the flag: OnlineMap, which the tutorial
// sets, becomes MapRecord with onlineGhost true. The flag is only ever raised here, never cleared.
typeOfRecord GameManager::ConvertRecord(typeOfRecord record) {
  if (record != typeOfRecord::OnlineHole && record != typeOfRecord::OnlineMap) return record;
  onlineGhost = true;
  return record == typeOfRecord::OnlineHole ? typeOfRecord::HoleRecord : typeOfRecord::MapRecord;
}

void GameManager::CollectHoleCameras(bool firstOn) {
  bahnenCams.clear();
  for (const Object* hole : bahnen->Children()) {
    VirtualCamera* camera = hole->GetInChildren<VirtualCamera>();
    // A vehicle carries a camera too, but deeper down than the hole's own.
    for (const Object* child : hole->Children()) {
      if (auto* own = child->Get<VirtualCamera>()) camera = own;
    }
    // The list is empty only at hole 0, so firstOn can switch on no other camera. If hole 0 has
    // none, its null entry goes in and the later cameras are switched off all the same.
    if (camera) camera->SetActive(firstOn && bahnenCams.empty());
    // Null is added too, because HoleCamera looks cameras up by hole number and a gap would shift
    // all later holes.
    bahnenCams.emplace_back(camera);
  }
}

// Needs ReadMatchSetup first, which settles onlineGhost. An online opponent keeps the skin and hat
// set with the match; otherwise the ghost is the player's own and wears what the profile has
// saved. EnemySkin and EnemyHat read the result.
void GameManager::DressOwnGhost() {
  if (onlineGhost) return;
  // Not what the last opponent wore, also where the player has saved nothing.
  BigManager::singleton->currentEnemySkin = ProfileSaveFile().Load<std::string>(save_key::kSkin);
  BigManager::singleton->currentEnemyHat = ProfileSaveFile().Load<std::string>(save_key::kHat);
}

void GameManager::LogLevelStart() {
  if (!BackendManager::singleton) return;
  Service<backend::Client>().LogEvent(analytics::kLevelStart,
                                      {{analytics::kLevelName, BigManager::singleton->currentMap}});
}

std::string GameManager::EnemySkin(int /*slot*/) const { return BigManager::singleton->currentEnemySkin; }
std::string GameManager::EnemyHat(int /*slot*/) const { return BigManager::singleton->currentEnemyHat; }

GhostFile GameManager::OwnFile() const { return GhostFile(ghost_path::Own(currentMap)); }
GhostFile GameManager::ExternFile() const { return GhostFile(ghost_path::Extern(currentMap)); }

void GameManager::StartGame() {
  currentCourse = 0;
  StartRoutine(onlineGhost && !asyncMatch ? StartGameWaiting() : HoleCameraSequence());
}

Routine GameManager::StartGameWaiting() {
  // SetUpGame reads the opponent's strokes from the downloaded file, so the intro must not start
  // before the file is there.
  co_await WaitUntil([] { return BigManager::singleton->ghostDownloaded; });
  co_await HoleCameraSequence();
}

VirtualCamera* GameManager::HoleCamera() const {
  return currentCourse < static_cast<int>(bahnenCams.size()) ? bahnenCams[currentCourse].Get() : nullptr;
}

// Rests on the hole's camera, blends down to the tee and then sets the game up. The camera's
// object is destroyed once the blend is over, as the hole is not shown from it again. A hole
// without a camera goes straight to SetUpGame.
Routine GameManager::HoleCameraSequence() {
  CollectHoles();
  if (const Ref<VirtualCamera> camera = HoleCamera()) {
    camera->SetActive(true);
    co_await Wait(kHoleCameraSeconds);
    Service<Audio>().Play("Match Camtransition");
    co_await BlendToTee();
    camera->Owner().Destroy();
  }
  SetUpGame();
}

Routine GameManager::ShowNextHole() {
  const Ref<VirtualCamera> holeCamera = HoleCamera();
  if (!holeCamera) co_return;
  // The view climbs out of what stands round the last cup, flies high over towards the next hole with the hole in
  // sight, and comes down steeply behind its tee.
  const Ref<Object> rig = Instantiate(spawnCam, Tee(currentCourse));
  // The new rig gets the rest of the frame before its control is switched off and its gameplay
  // view is taken as the place to land.
  co_await EndOfFrame();
  const Ref<ControlCam> control = rig->GetInChildren<ControlCam>();
  control->active = false;
  const Camera& main = *Camera::Main();
  const Ref<FlightCamera> flight = NewObject("Flight").Add<FlightCamera>();
  flight->priority = 1;
  flight->from = {main.Owner().Position(), main.Owner().Rotation(), main.fieldOfView};
  flight->over = holeCamera->Advance(0);
  flight->to = control->camGameplay;
  // As long as the rest and the blend at the first hole together: with a blend time of 1.2
  // seconds, 0.5 + 1.2 = 1.7 seconds.
  flight->seconds = kHoleCameraSeconds + Brain().defaultBlendTime;
  // The flight begins exactly at the present view, so the brain cuts to it instead of blending.
  Brain().CutToNext();
  // Also ends when the flight object has been destroyed meanwhile; the routine would otherwise
  // wait for a landing that cannot come.
  co_await WaitUntil([flight] { return !flight || flight->Landed(); });
  if (flight) flight->Owner().Destroy();
  rig->Destroy();
}

void GameManager::FlyToNextHole() { StartRoutine(FlightToNextHole()); }

Routine GameManager::FlightToNextHole() {
  gameplayCanvas->SetActive(false);
  co_await ShowNextHole();
  // The ball is placed only after the flight, or at once where the hole has no camera, and before
  // the controls return.
  NextCourse();
  gameplayCanvas->SetActive(true);
}

// Puts a temporary camera rig on the tee, without control by the player, and keeps it for just the
// length of the brain's blend. The real player object comes later, from SetUpGame.
Routine GameManager::BlendToTee() {
  const Ref<Object> rig = Instantiate(spawnCam, Tee(currentCourse));
  co_await EndOfFrame();
  rig->GetInChildren<ControlCam>()->active = false;
  co_await Wait(Brain().defaultBlendTime);
  rig->Destroy();
}

void GameManager::CollectHoles() { course.assign(bahnen->Children().begin(), bahnen->Children().end()); }

void GameManager::SetUpGame() {
  gameplayCanvas->SetActive(true);
  if (recordType == typeOfRecord::empty) {
    hitsEnemy.clear();
  } else {
    // Passing hitsEnemy as the fallback leaves it unchanged when the file holds no strokes under
    // this key.
    hitsEnemy = (onlineGhost ? ExternFile() : OwnFile()).Read().Load(ghost_key::Hits(recordType), hitsEnemy);
  }
  if (BigManager::singleton->currentGameMode != gameMode::QuickPlay) currentCourse = 0;
  hits.clear();

  // The player comes before the ghost, because the ghost and its name tag are placed at
  // GhostAnchor, which is the player object here.
  SpawnPlayer(Tee(currentCourse));
  CountStrokes();
  SpawnHighscoreGhost();
  SetHoleBestUI();
  currentCourseTimer.Restart();
}

void GameManager::NextCourse() {
  currentCourseTimer.Start();
  LogInfo("New Course: {}", currentCourse);
  // Unlike SetUpGame, this does not look for a ball that is already there. The last hole's player
  // object must be gone by now, or there would be two.
  InstantiatePlayer(Tee(currentCourse));
  ShowStrokeCount();  // Also where the hole begins after this frame's count, at the end of a flight.
  SpawnHighscoreGhost();
  SetHoleBestUI();
}

void GameManager::ShowStrokeCount() const {
  if (currentHitText) currentHitText->text = std::to_string(currentHit);
}

void GameManager::SpawnPlayer(const Object& start) {
  if (Object* existing = FindWithTag(kPlayerTag)) {
    // The tag sits on the ball, whose parent is the whole player object. The member ball is not
    // set here; OnUpdate finds it by the same tag.
    currentPlayer = existing->Parent();
  } else {
    InstantiatePlayer(start);
  }
}

void GameManager::InstantiatePlayer(const Object& start) {
  currentPlayer = Instantiate(player, {.position = start.Position(), .rotation = start.Rotation()});
  ball = currentPlayer->GetInChildren<Player>();
  // The last hole may have been cut short while the player was scouting or aiming.
  scout = false;
  ShowTurnButtons(true);
}

void GameManager::SetHoleBestUI() {
  if (!personalBestObj) return;
  const int best = BestHoleShots(OwnFile().Read(), currentCourse);
  // A best equal to the cap means that there is no record for the hole, which is shown as a dash.
  personalBestObj->Child(0).Get<ui::Text>()->text = best == kStrokeCap ? "-" : std::to_string(best);
}

// The cap stands for no result: with strokes for three holes, hole index 3 gets the cap and
// therefore no ghost. Hole records are measured against the player's best on this hole instead of
// the loaded match. An online ghost appears in any case.
void GameManager::SpawnHighscoreGhost() {
  int strokes = currentCourse < static_cast<int>(hitsEnemy.size()) ? hitsEnemy[currentCourse] : kStrokeCap;
  if (recordType == typeOfRecord::HoleRecord) strokes = BestHoleShots(OwnFile().Read(), currentCourse);
  if (strokes != kStrokeCap || onlineGhost) SpawnGhost();
}

void GameManager::SpawnGhost() {
  const Object* anchor = GhostAnchor();
  // Without an anchor the ghost starts at the origin, and SpawnEnemyName logs an error and leaves
  // out the tag.
  currentHighscoreBall = Instantiate(ballHighscore, {.position = anchor ? anchor->Position() : Vec3(0)});
  SpawnEnemyName(*currentHighscoreBall, "");
}

void GameManager::SpawnEnemyName(Object& parent, const std::string& name) {
  const Object* anchor = GhostAnchor();
  if (!anchor) return LogError("No Player or Replay!");
  Object& tag = Instantiate(playerName);
  // The template's own height is how far above its ball the tag floats.
  tag.SetPosition(anchor->Position() + tag.LocalPosition()).SetRotation(anchor->Rotation());
  tag.Get<DistanceToObject>()->parent = parent;
  if (!name.empty()) tag.Get<PlayerName>()->SetCustomName(name);
}

void GameManager::CountStrokes() {
  // SetUpGame may run again, and a second listener would count each stroke twice.
  if (!countingStrokes) shoot.Listen(*this, &GameManager::Shoot);
  countingStrokes = true;
}

void GameManager::Shoot() {
  ++currentHit;
  ++currentHitTotal;
  // StartShooting hid these buttons for aiming; the stroke ends the aiming and brings them back.
  ShowTurnButtons(true);
  ShowShootButton(false);
  ShowScoutButton(false);
}

void GameManager::OnUpdate() {
  // An object marked for destruction can still be reached through the reference, so it is replaced
  // as well. Without a tagged object ball becomes null, which the button methods check for.
  if (!ball || ball->Owner().IsDoomed()) {
    const Object* tagged = FindWithTag(kPlayerTag);
    ball = tagged ? tagged->Get<Player>() : nullptr;
  }
  UpdateMatch();
}

void GameManager::UpdateMatch() {
  // Between holes the count of the last one stays, under whatever tells of its end.
  if (currentPlayer) ShowStrokeCount();
  // One stroke short of the cap, with the ball at rest outside the cup, the hole is given up and
  // counts as the full cap. The added stroke also makes this condition false in the next frame, so
  // that it ends the hole only once.
  if (currentHit == kStrokeCap - 1 && ball && ball->ready && !ball->inCup) {
    ++currentHit;
    ++currentHitTotal;
    FinishedCourse();
  }
}

void GameManager::ShowShootButton(bool shown) { ShowChild(gameplayCanvas, kShootButtonName, shown); }
void GameManager::ShowScoutButton(bool shown) { ShowChild(gameplayCanvas, kScoutButtonName, shown); }

void GameManager::ShowTurnButtons(bool shown) {
  if (!camTurnButtons) return;
  for (Object* button : camTurnButtons->Children()) button->SetActive(shown);
}

void GameManager::StartShooting() {
  if (!ball) return;
  // Read before the call, which changes it. The same button starts and stops aiming, and the turn
  // buttons are hidden while aiming.
  const bool entering = !ball->shooting;
  entering ? ball->StartShooting() : ball->StopShooting();
  ShowTurnButtons(!entering);
}

void GameManager::RotateCam(float angle) {
  if (ball) ball->Get<ControlCam>()->RotateCam(angle);
}

void GameManager::ScoutMap() {
  if (!ball) return;
  // Set before the camera switches, so that this blend already uses the short time.
  Brain().defaultBlendTime = camTransitionTimeScout;
  scout = !scout;
  ShowShootButton(!scout);
  ball->Get<ControlCam>()->Scout(scout);
  // Drops the reset of an earlier press. With 0.35 seconds and presses at 0 and 0.2, the first
  // reset would come at 0.35, in the middle of the second blend; now the only one comes at 0.55.
  CancelCall("ResetBlendTime");
  CallAfter("ResetBlendTime", camTransitionTimeScout, [this] { Brain().defaultBlendTime = camTransitionTimeStandard; });
}

void GameManager::PauseGame(bool freeze) {
  if (currentHighscoreBall) currentHighscoreBall->Get<ClipPlayer>()->speed = freeze ? 0 : 1;
  // A repeated call must not get past here: a second freeze would save the motion of a sleeping
  // body over the real one, and a second release would add the saved motion again. The ghost above
  // is paused even without a ball.
  if (!ball || ball->IsPaused() == freeze) return;

  RigidBody& body = ball->Body();
  if (freeze) {
    savedVelocity = body.velocity;
    savedAngularVelocity = body.angularVelocity;
    body.Sleep();
  } else {
    body.AddVelocity(savedVelocity);
    body.AddAngularVelocity(savedAngularVelocity);
  }
  ball->SetPaused(freeze);
  ball->Get<ControlCam>()->active = !freeze;
}

void GameManager::Restart() {
  // Pays what has been won before the reload takes this manager and what it owes with it.
  SettleUp();
  Service<Scenes>().Reload();
}

}  // namespace pg
