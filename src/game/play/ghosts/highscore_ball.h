#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/play/ghosts/ghost_file.h"

namespace pg {

struct Clip;
class ClipPlayer;

// A ball without physics that plays the recorded track of the current hole once, on its object's `ClipPlayer`.
class highscoreBall : public Component {
 public:
  std::shared_ptr<Clip> highscoreClip;  // Null when the hole has no track.
  bool clipActive = false;
  bool started = false;
  bool ended = false;
  bool finished = false;

  ClipPlayer& Playback() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  virtual void CreateClip();
  // Finds the track in the player's own file or the downloaded one, and hands it to `UseTrack`.
  virtual void ConvertCurvesToClip(bool own);

  // Makes `highscoreClip`, named by the hole's index, through `ConvertCurvesToClip`.
  void BuildClip(bool own);
  // Puts the track on the clip, or clears `clipActive` when there is none.
  void UseTrack(const std::optional<GhostTrack>& track);
};

// One of the two balls in the replay of an asynchronous turn.
class highscoreBallAsync : public highscoreBall {
 public:
  bool ownPlayer = false;

 private:
  void CreateClip() override { BuildClip(ownPlayer); }
  void ConvertCurvesToClip(bool own) override;
};

}  // namespace pg
