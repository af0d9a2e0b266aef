/*
 * Replays an opponent's recorded run as a ball in the race. On creation the ghost file of the
 * start slot is read and checked, its track becomes the clip, and the recorded events are added to
 * that clip under names whose handlers are registered with the playback. As the clip runs, these
 * events show or hide the ball, spawn particles and report the finish to the race manager. Once
 * `matchstarted` is set and the clip has stopped playing, the object destroys itself.
 */
#include "game/play/race/highscore_ball_royal.h"

#include "base/log.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/race/game_manager_shot.h"

namespace pg {
namespace {

constexpr int kHole = 0;

struct Reaction {
  PlayerRecorderEvents type;
  const char* clipEvent;
  void (HighscoreBallRoyal::*handler)();
};

// A recorded type without a row here gets no event on the clip.
constexpr Reaction kReactions[] = {
    {PlayerRecorderEvents::visible, "EventVisible", &HighscoreBallRoyal::EventVisible},
    {PlayerRecorderEvents::kill, "EventKill", &HighscoreBallRoyal::EventKill},
    {PlayerRecorderEvents::finished, "EventFinished", &HighscoreBallRoyal::EventFinished},
    {PlayerRecorderEvents::drown, "EventDrown", &HighscoreBallRoyal::EventDrown},
};

std::vector<int> EventTypes(const SaveDocument& ghost) {
  return ghost.Load<std::vector<int>>(ghost_key::EventsType(kHole));
}

std::vector<float> EventTimes(const SaveDocument& ghost) {
  return ghost.Load<std::vector<float>>(ghost_key::EventsTime(kHole));
}

}  // namespace

bool HoldsRaceRun(const SaveDocument& ghost) {
  // Equal sizes let `ConvertCurvesToClip` use one index for both lists; two empty lists pass as
  // well.
  return FindTrack(ghost, ghost_key::Track(kHole)) && EventTypes(ghost).size() == EventTimes(ghost).size();
}

void HighscoreBallRoyal::OnCreate() {
  // Must come first, as `ConvertCurvesToClip` takes the map from it to find the file.
  gm = GameManagerShot::Current();
  BuildClip(/*own=*/false);
  started = highscoreClip != nullptr;
  if (started) Playback().AddClip(highscoreClip);
  for (const Reaction& reaction : kReactions) {
    Playback().On(reaction.clipEvent, *this, [this, handler = reaction.handler] { (this->*handler)(); });
  }
  Owner().SetParent(&gm->Slot(startingPos));
  // By then the skin and the hat have been loaded.
  CallAfter("CollectRenderers", 1.5f, [this] { CollectRenderers(); });
}

void HighscoreBallRoyal::ConvertCurvesToClip(bool /*own*/) {
  const SaveDocument ghost = GhostFile(ghost_path::Extern(gm->currentMap, startingPos)).Read();
  UseTrack(HoldsRaceRun(ghost) ? FindTrack(ghost, ghost_key::Track(kHole)) : std::nullopt);
  LogInfo("Crate Curves Status: {}", clipActive);
  if (!clipActive) return;

  for (int type : EventTypes(ghost)) eventsType.push_back(static_cast<PlayerRecorderEvents>(type));
  eventsTime = EventTimes(ghost);
  for (size_t i = 0; i < eventsType.size(); ++i) {
    const Reaction* reaction = std::ranges::find(kReactions, eventsType[i], &Reaction::type);
    if (reaction != std::end(kReactions)) highscoreClip->events.push_back({eventsTime[i], reaction->clipEvent});
  }
}

void HighscoreBallRoyal::OnUpdate() {
  // Without the test of `matchstarted`, a ball still waiting in its slot would count as done,
  // since its clip is not playing yet.
  if (!matchstarted || !started || ended || Playback().IsPlaying()) return;
  ended = finished = true;
  Owner().Destroy();
}

void HighscoreBallRoyal::CollectRenderers() {
  const std::vector<MeshRenderer*> worn = Owner().GetAllInChildren<MeshRenderer>();
  r.assign(worn.begin(), worn.end());
}

void HighscoreBallRoyal::ShowBall(bool shown) {
  // Does nothing until `CollectRenderers` has filled the list.
  for (MeshRenderer* renderer : r) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

void HighscoreBallRoyal::EventKill() {
  Instantiate(killParticles, {.position = Owner().Position(), .rotation = Owner().Rotation()});
  // The ball stays hidden until the run's next `EventVisible`; drowning does not hide it.
  ShowBall(false);
}

void HighscoreBallRoyal::EventDrown() {
  Instantiate(drownParticles, {.position = Owner().Position(), .rotation = FromEuler(90, 0, 0)});
}

void HighscoreBallRoyal::EventFinished() { gm->EnemyFinshed(enemyUid); }

}  // namespace pg
