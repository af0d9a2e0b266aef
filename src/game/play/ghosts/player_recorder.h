#pragma once

#include "engine/core/component.h"
#include "game/play/ghosts/ghost_file.h"

namespace pg {

// On the ball: samples its path through one hole.
class playerRecorder : public Component {
 public:
  float recFreq = 0.1f;
  float time = 0;  // The recording's own clock, which stands still while it is paused.
  bool recordingPaused = false;
  bool notMoving = false;

  // Writes the track to the temporary file or, in an asynchronous match, to the match file.
  virtual void SaveTemp();
  // Puts the track into `records`, the map's file, as that record's.
  void SafeReplay(typeOfRecord record, SaveDocument& records);
  // The track so far, thinned. The first call settles it.
  const GhostTrack& CreateCurves();

 protected:
  void StartSampling();

 private:
  void OnStart() override { StartSampling(); }
  void OnLateUpdate() override;

  void RecordTransform();
  void RecordValue(std::vector<Keyframe>& keys, float value) const { keys.push_back({time, value}); }
  void ReduceAll();

  GhostTrack samples;
  std::optional<GhostTrack> curves;
  float stoppingTime = 0;
};

// Records a race: from its start signal on, without stops, and with what befalls the ball.
class PlayerRecorderRoyale : public playerRecorder {
 public:
  std::vector<PlayerRecorderEvents> eventTypes;
  std::vector<float> eventTime;

  void StartRecording();
  void SaveEvent(PlayerRecorderEvents type);
  void SaveTemp() override;

 private:
  void OnCreate() override { recordingPaused = true; }
  void OnStart() override { time = 0; }
  void OnLateUpdate() override {}
};

}  // namespace pg
