#pragma once

#include "game/play/ghosts/highscore_ball.h"

namespace pg {

class GameManagerShot;
class MeshRenderer;

// Whether a ghost file holds a race's track and, if it has events, one time for each.
bool HoldsRaceRun(const SaveDocument& ghost);

// An opponent in a race: it waits in its start slot, then replays a run with all that befell the ball.
class HighscoreBallRoyal : public highscoreBall {
 public:
  int startingPos = 0;
  std::string enemyUid;
  Template killParticles;
  Template drownParticles;

  std::vector<PlayerRecorderEvents> eventsType;
  std::vector<float> eventsTime;  // Seconds into the run.
  bool matchstarted = false;

  void EventVisible() { ShowBall(true); }
  void EventKill();
  void EventDrown();
  void EventFinished();

 private:
  void OnCreate() override;
  void OnStart() override {}
  void OnUpdate() override;
  void ConvertCurvesToClip(bool own) override;

  void CollectRenderers();
  void ShowBall(bool shown);

  Ref<GameManagerShot> gm;
  std::vector<Ref<MeshRenderer>> r;
};

}  // namespace pg
