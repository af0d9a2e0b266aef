/*
 * Plays a stored track as an animation of the ball's position and reports its end once. `OnStart`
 * hangs the ball on the match's anchor and asks `CreateClip` for a clip; the way leads through
 * `BuildClip` and the virtual `ConvertCurvesToClip` to `UseTrack`, which tells `BuildClip` through
 * `clipActive` whether there was a track. `OnUpdate` then waits for the playback to stop. The
 * asynchronous ball changes only when a clip is built and where its track comes from.
 */
#include "game/play/ghosts/highscore_ball.h"

#include "base/log.h"
#include "engine/animation/clip_player.h"
#include "game/play/game_manager.h"

namespace pg {
namespace {

// Tracks are stored with flat tangents, which would halt the ghost ten times a second. The harmonic mean of the slopes
// on both sides flows through the same samples, never overshoots one and keeps a still stretch still.
Curve Flowing(Curve curve) {
  auto& keys = curve.keys;
  const auto slope = [&](size_t from) {
    const float span = keys[from + 1].time - keys[from].time;
    // Two keys at almost the same time count as level, which avoids dividing by nearly nothing.
    return span > 1e-3f ? (keys[from + 1].value - keys[from].value) / span : 0;
  };
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = slope(i - 1), after = slope(i);
    // Slopes of 1 and 3 give 1.5. Where they differ in sign or one is zero the tangent is flat, so
    // the sum below the line cannot be zero.
    keys[i].inTangent = keys[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
  return curve;
}

}  // namespace

ClipPlayer& highscoreBall::Playback() const { return *Get<ClipPlayer>(); }

void highscoreBall::OnStart() {
  if (Object* anchor = GameManager::singleton->GhostAnchor()) {
    Owner().SetParent(anchor);
  } else {
    LogError("No Player or Replay found!");
  }
  CreateClip();
  if (!highscoreClip) return;
  Playback().AddClip(highscoreClip);
  // Stays false if playing fails, and then `OnUpdate` does not report a finish.
  started = Playback().Play(highscoreClip->name);
}

void highscoreBall::OnUpdate() {
  if (!started || ended || Playback().IsPlaying()) return;
  ended = finished = true;
  GameManager::singleton->GhostFinished();
}

void highscoreBall::CreateClip() {
  const GameManager& match = *GameManager::singleton;
  // An online ghost takes precedence: its file is used even if a record type is set too.
  if (match.onlineGhost || match.recordType != typeOfRecord::empty) BuildClip(!match.onlineGhost);
}

void highscoreBall::BuildClip(bool own) {
  highscoreClip = std::make_shared<Clip>(Clip{.name = std::to_string(GameManager::singleton->currentCourse)});
  clipActive = true;
  ConvertCurvesToClip(own);
  if (!clipActive) highscoreClip = nullptr;
}

void highscoreBall::ConvertCurvesToClip(bool own) {
  const GameManager& match = *GameManager::singleton;
  const SaveDocument ghost = (own ? match.OwnFile() : match.ExternFile()).Read();
  auto track = FindTrack(ghost, ghost_key::Track(match.recordType, match.currentCourse));
  // A downloaded file may keep the track under the bare hole index, without a record type. The
  // player's own file gets no such second try.
  if (!track && !own) track = FindTrack(ghost, ghost_key::Track(match.currentCourse));
  UseTrack(track);
}

void highscoreBall::UseTrack(const std::optional<GhostTrack>& track) {
  clipActive = track.has_value();
  if (!track) return;
  constexpr std::array kChannels{Channel::PositionX, Channel::PositionY, Channel::PositionZ};
  for (size_t axis = 0; axis < kChannels.size(); ++axis) {
    highscoreClip->tracks.push_back({.channel = kChannels[axis], .curve = Flowing((*track)[axis])});
  }
}

// Both files are searched by record type alone. The own one is the match file that
// `playerRecorder::SaveTemp` writes under the same key.
void highscoreBallAsync::ConvertCurvesToClip(bool own) {
  const GameManager& match = *GameManager::singleton;
  const GhostFile file = own ? GhostFile(ghost_path::Match(match.enemyName)) : match.ExternFile();
  UseTrack(FindTrack(file.Read(), ghost_key::Track(match.recordType, match.currentCourse)));
}

}  // namespace pg
