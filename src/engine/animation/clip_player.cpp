/*
 * Drives objects from a clip's curves and raises the clip's events as the playhead passes them.
 * Play ties the tracks to objects and seeks to the start; from then on Advance moves the playhead,
 * samples the curves and fires events. Playing, stopping and seeking all change `take`, so code
 * that raises an event compares it before and after, and leaves at once if a listener has taken
 * over.
 */
#include "engine/animation/clip_player.h"

#include "base/log.h"
#include "engine/animation/animations.h"

namespace pg {

void ClipPlayer::On(std::string eventName, Entity& owner, std::function<void()> action) {
  clipEvent.Listen(owner, [eventName = std::move(eventName), action = std::move(action)](const std::string& name) {
    if (name == eventName) action();
  });
}

bool ClipPlayer::Play(const std::string& name) {
  const auto found = clips.find(name);
  if (found != clips.end()) Play(found->second);
  return found != clips.end();
}

void ClipPlayer::Play(ClipPtr next, float blendSeconds) {
  // A null clip only stops: the last clip, its length and its playhead stay readable.
  if (!next) return Stop();
  clip = std::move(next);
  length = clip->Length();
  blendLength = blendLeft = blendSeconds;
  playing = true;
  // Must come before Seek, which writes the first sample: Bind records the present poses that the
  // blend starts from.
  Bind();
  Seek(0);
}

void ClipPlayer::Stop() {
  playing = false;
  ++take;
}

void ClipPlayer::Seek(float seconds) {
  if (!clip) return;
  ++take;
  playhead = std::clamp(seconds, 0.f, length);
  // The events are in order of time, so this count is also an index. An event exactly at the
  // playhead is still to come: with events at 1, 2 and 3, seeking to 2 gives 1.
  nextEvent = std::ranges::count_if(clip->events, [&](const ClipEvent& event) { return event.time < playhead; });
  for (const Target& target : targets) Sample(target);
}

void ClipPlayer::OnEnable() {
  Animations::Current();
  if (playOnEnable) Play(playOnEnable);
}

// Tracks of one object share a Target, so its starting pose is read once. The targets point into
// the tracks of `clip`, so they must be rebuilt whenever that changes. A track without an object
// is left out and the others still play.
void ClipPlayer::Bind() {
  targets.clear();
  for (const ClipTrack& track : clip->tracks) {
    Object* object = track.path.empty() ? &Owner() : Owner().FindChild(track.path);
    if (!object) {
      LogWarning("The clip \"{}\" finds no \"{}\" under {}", clip->name, track.path, Owner().name);
      continue;
    }
    auto target = std::ranges::find(targets, object, [](const Target& bound) { return bound.object.Get(); });
    if (target == targets.end()) {
      target = targets.insert(target, {object, {object->LocalPosition(), object->LocalEuler(), object->LocalScale()}});
    }
    target->tracks.push_back(&track);
  }
}

// Writes only what the clip drives, so that other code may own the rest of the pose.
void ClipPlayer::Sample(const Target& target) const {
  if (!target.object) return;
  Object& object = *target.object;
  // Rises from 0 to 1 as the blend runs out, and is 0.5 halfway. Without a blend it is 1, which
  // also avoids dividing by a zero length.
  const float weight = blendLeft > 0 ? glm::smoothstep(0.f, 1.f, 1 - blendLeft / blendLength) : 1;
  // Position and scale begin with the present values, so axes without a track stay as other code
  // left them. Angles begin with the bound pose, so a rotation driven on one axis restores the
  // other two from there.
  Pose pose{object.LocalPosition(), target.start.euler, object.LocalScale()};
  bool turned = false;

  for (const ClipTrack* track : target.tracks) {
    const float value = track->curve.Evaluate(playhead);
    // The channels come in threes, in the order X, Y, Z: EulerY is 4, and 4 % 3 is axis 1. The
    // last three channels ignore this.
    const int axis = static_cast<int>(track->channel) % 3;
    switch (track->channel) {
      case Channel::PositionX:
      case Channel::PositionY:
      case Channel::PositionZ: pose.position[axis] = glm::mix(target.start.position[axis], value, weight); break;
      case Channel::EulerX:
      case Channel::EulerY:
      case Channel::EulerZ:
        pose.euler[axis] = value;
        turned = true;
        break;
      case Channel::ScaleX:
      case Channel::ScaleY:
      case Channel::ScaleZ: pose.scale[axis] = glm::mix(target.start.scale[axis], value, weight); break;
      case Channel::Scale: pose.scale = glm::mix(target.start.scale, Vec3(value), weight); break;
      case Channel::Active: object.SetActive(value > 0.5f); break;
      case Channel::Custom: track->custom(object, value); break;
    }
  }

  if (pose.position != object.LocalPosition()) object.SetLocalPosition(pose.position);
  if (pose.scale != object.LocalScale()) object.SetLocalScale(pose.scale);
  if (turned) object.SetLocalRotation(glm::slerp(FromEuler(target.start.euler), FromEuler(pose.euler), weight));
}

bool ClipPlayer::FireEventsUpTo(float time) {
  const ClipPtr fired = clip;  // A listener may replace it.
  const int takeBefore = take;
  while (take == takeBefore && nextEvent < fired->events.size() && fired->events[nextEvent].time <= time) {
    // The index moves on before the listener runs, so a Seek made by the listener is not disturbed
    // afterwards.
    clipEvent.Raise(fired->events[nextEvent++].name);
  }
  return take == takeBefore;
}

void ClipPlayer::Advance(float dt) {
  if (!playing || speed <= 0) return;
  blendLeft -= dt;
  float time = playhead + dt * speed;

  // A long frame may go round several times: with length 2, a time of 6.5 raises the end three
  // times and leaves 0.5. Each round fires its remaining events before the end. A clip of no
  // length would never leave this loop, hence the check.
  while (clip->loop && length > 0 && time >= length) {
    if (!FireEventsUpTo(length)) return;
    const int takeBefore = take;
    reachedEnd.Raise();
    if (take != takeBefore) return;
    time -= length;
    nextEvent = 0;
  }

  playhead = std::min(time, length);
  for (const Target& target : targets) Sample(target);
  // Events fire after sampling, so listeners see the new pose. A clip that is shorter than its
  // blend holds its last frame until the blend is done.
  if (!FireEventsUpTo(playhead) || clip->loop || time < length || blendLeft > 0) return;
  // Cleared before the event, so that a listener may play the next clip.
  playing = false;
  reachedEnd.Raise();
}

void VideoPlayer::Prepare() {
  if (IsPlaying()) return;
  // Play samples the pose at time 0, and Stop then keeps Advance from moving on.
  Play(playOnEnable);
  Stop();
}

}  // namespace pg
