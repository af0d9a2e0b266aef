#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace pg {

// Plays one clip at a time on its object and that object's children. A clip that has ended leaves its last pose.
// Deactivating the object stops it.
class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  explicit ClipPlayer(ClipPtr playOnEnable) : playOnEnable(std::move(playOnEnable)) {}

  ClipPtr playOnEnable;
  float speed = 1;  // At 0 the clip still counts as playing.
  bool unscaled = false;

  Event<const std::string&> clipEvent;  // Every event that the clip passes, in order, however long the frame.
  Event<> reachedEnd;                   // For a looping clip, after each round.

  // Listens for the events of one name.
  void On(std::string eventName, Entity& owner, std::function<void()> action);

  void AddClip(ClipPtr added) { clips[added->name] = added; }
  // False when no clip of that name was added.
  bool Play(const std::string& name);
  // From time 0. For `blendSeconds` the pose that the objects have now is faded out.
  void Play(ClipPtr next, float blendSeconds = 0);
  void Stop();

  bool IsPlaying() const { return playing; }
  // The clip that plays or has played last; null before the first.
  const ClipPtr& CurrentClip() const { return clip; }
  float Length() const { return length; }
  float Playhead() const { return playhead; }
  // Jumps without firing the events in between.
  void Seek(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  virtual void Advance(float dt);

 private:
  friend class Animations;

  struct Pose {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
  };
  struct Target {
    Ref<Object> object;
    Pose start;
    std::vector<const ClipTrack*> tracks;
  };

  void Bind();
  void Sample(const Target& target) const;
  // False when a listener has stopped, moved or replaced the clip.
  bool FireEventsUpTo(float time);

  std::map<std::string, ClipPtr> clips;
  ClipPtr clip;
  std::vector<Target> targets;
  float length = 0;
  float playhead = 0;
  float blendLength = 0;
  float blendLeft = 0;
  size_t nextEvent = 0;
  int take = 0;  // Changes whenever playing is started, stopped or moved.
  bool playing = false;
};

// A film that is acted out by scene objects.
class VideoPlayer : public ClipPlayer {
 public:
  using ClipPlayer::ClipPlayer;

  // Shows the first frame, unless the film is already running.
  void Prepare();
};

}  // namespace pg
