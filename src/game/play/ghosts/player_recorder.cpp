/*
 * Samples the ball's local position at a fixed interval into one curve per axis, until the first
 * `CreateCurves` thins and settles them. The saving methods all go through that call, so saving
 * also ends the recording. Samples and race events share the clock `time`, which advances only
 * with a sample.
 */
#include "game/play/ghosts/player_recorder.h"

#include <utility>

#include "base/log.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"

namespace pg {
namespace {

constexpr float kLongestStillness = 6;  // Seconds.

// The samples must be exactly equal; fewer than two do not count as still.
bool EndsStill(const Curve& axis) {
  return axis.keys.size() >= 2 && axis.keys.back().value == axis.keys[axis.keys.size() - 2].value;
}

}  // namespace

void playerRecorder::StartSampling() {
  time = 0;
  RecordTransform();
  CallEvery("RecordTransform", recFreq, recFreq, [this] { RecordTransform(); });
}

void playerRecorder::RecordTransform() {
  // Returning before the clock advances is what leaves a pause out of the track.
  if (recordingPaused || curves) return;
  const Vec3 position = Owner().LocalPosition();
  for (int axis = 0; axis < 3; ++axis) RecordValue(samples[axis].keys, position[axis]);
  // Rounding keeps the error of adding 0.1 over and over from building up.
  time = RoundTo(time + recFreq, 3);
}

// Keeps the waiting out of a map record, so that its ghost does not idle for as long as its player did.
void playerRecorder::OnLateUpdate() {
  const GameManager* match = GameManager::singleton;
  if (!match || match->recordType != typeOfRecord::MapRecord) return;
  if (recordingPaused || time <= 0.1f || Get<Player>()->shooting) return;

  if (!std::ranges::all_of(samples, EndsStill)) {
    notMoving = false;
  } else if (!notMoving) {
    notMoving = true;
    // If stillness is first seen at 4.2, recording pauses once the clock passes 10.2. Any movement
    // before that starts the count again.
    stoppingTime = time;
  } else if (time > stoppingTime + kLongestStillness) {
    recordingPaused = true;
  }
}

void playerRecorder::ReduceAll() {
  for (Curve& axis : samples) axis.keys = ReduceKeyframes(axis.keys);
}

const GhostTrack& playerRecorder::CreateCurves() {
  if (!curves) {
    ReduceAll();
    // A filled `curves` also stops `RecordTransform`, so later calls return the same track.
    curves = std::exchange(samples, {});
  }
  return *curves;
}

void playerRecorder::SaveTemp() {
  const GameManager& match = *GameManager::singleton;
  const GhostFile file(match.asyncMatch ? ghost_path::Match(match.enemyName) : ghost_path::kTemp);
  const std::string key = match.asyncMatch ? ghost_key::Track(match.recordType, match.currentCourse)
                                           : ghost_key::Track(match.currentCourse);
  file.Edit([&](SaveDocument& ghost) { SaveTrack(ghost, key, CreateCurves()); });
}

void playerRecorder::SafeReplay(typeOfRecord record, SaveDocument& records) {
  LogInfo("Saving Curves!!");
  SaveTrack(records, ghost_key::Track(record, GameManager::singleton->currentCourse), CreateCurves());
}

void PlayerRecorderRoyale::StartRecording() {
  // Must come before `StartSampling`, whose immediate first sample would be dropped during a
  // pause.
  recordingPaused = false;
  StartSampling();
}

// Both lists grow together, as the plausibility check demands one time per event. The clock
// already stands at the next sample: after the one at 0.3, an event gets 0.4.
void PlayerRecorderRoyale::SaveEvent(PlayerRecorderEvents type) {
  eventTypes.push_back(type);
  eventTime.push_back(time);
}

void PlayerRecorderRoyale::SaveTemp() {
  const int hole = GameManager::singleton->currentCourse;
  std::vector<int> numbers;
  for (PlayerRecorderEvents type : eventTypes) numbers.push_back(static_cast<int>(type));
  // Track, types and times go in with one edit, because types saved without their times would make
  // the whole file read as empty.
  GhostFile(ghost_path::kTemp).Edit([&](SaveDocument& ghost) {
    SaveTrack(ghost, ghost_key::Track(hole), CreateCurves());
    ghost.Save(ghost_key::EventsType(hole), numbers);
    ghost.Save(ghost_key::EventsTime(hole), eventTime);
  });
}

}  // namespace pg
