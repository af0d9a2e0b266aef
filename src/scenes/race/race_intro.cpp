#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/ui/snapshot.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/race/race_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/race/race.h"

namespace pg {
namespace {

constexpr float kFlightSeconds = 7;
constexpr float kLapSeconds = 90;

// The camera hangs on a boom that swings about the mountain, which stands at the hole's origin.
struct BoomKey {
  float time;
  float yaw;  // 0 looks along the start.
  float reach;
  float height;
  float pitch;
};

std::vector<ClipTrack> BoomTracks(const std::vector<BoomKey>& keys, Curve (*curve)(std::vector<Keyframe>)) {
  const auto track = [&](const char* path, Channel channel, float BoomKey::*field, float sign = 1) {
    std::vector<Keyframe> frames;
    for (const BoomKey& key : keys) frames.push_back({key.time, sign * key.*field});
    return ClipTrack{path, channel, curve(std::move(frames))};
  };
  return {track("", Channel::EulerY, &BoomKey::yaw), track("Camera", Channel::PositionZ, &BoomKey::reach, -1),
          track("Camera", Channel::PositionY, &BoomKey::height), track("Camera", Channel::EulerX, &BoomKey::pitch)};
}

// Behind the entry and the results. It looks a little down, so that the island stands above their cards.
ClipPtr Circling() {
  const std::vector<BoomKey> keys{{0, -20, 19, 10, 33}, {kLapSeconds, -380, 19, 10, 33}};
  return MakeClip({.tracks = BoomTracks(keys, LinearCurve), .loop = true});
}

// From the cup down the whole way, against the way of play, to behind the start.
ClipPtr Flight() {
  const std::vector<BoomKey> keys{{0, -290, 3.2f, 4.2f, 30},  {1.6f, -240, 7.5f, 5, 30},
                                  {3.2f, -150, 10.5f, 5, 29}, {4.8f, -50, 11, 3.8f, 24},
                                  {6.2f, -3, 13.4f, 2, 19},   {kFlightSeconds, 0, 13, 1.6f, 19}};
  // The race starts two seconds after "StartMatch", just as the countdown says so.
  return MakeClip(
      {.tracks = BoomTracks(keys, SmoothCurve),
       .events = {
           {kFlightSeconds - 1, "StartCountdown"}, {kFlightSeconds, "StartMatch"}, {kFlightSeconds, "DisableCam"}}});
}

Object& AddCountdown() {
  const Widget canvas = NewCanvas("Countdown", 10).Untouchable().Hidden();
  const Widget number = canvas.Label("", style::kHuge).FontSize(340).Tint(style::color::kGold);
  number.At(Anchor::kCenter, {0, 380});

  const Curve pop = EasedCurve({{0, 0.2f}, {0.14f, 1.2f}, {0.28f, 1}, {0.85f, 0.92f}, {1, 0}});
  const ClipPtr beat = MakeClip({.tracks = {{.channel = Channel::Scale, .curve = pop}}});
  auto& player = number.Add<ClipPlayer>(beat);
  auto& countdown = canvas.Add<RaceRoyaleStartCountdown>();
  countdown.text = number;
  countdown.counted.Listen(player, [&player, beat] { player.Play(beat); });
  return canvas;
}

// Whether a page of the race stands beside the island, in a landscape window.
bool BesideTheIsland(const Ref<Object>& page) {
  const ui::Canvas* canvas = page && page->IsActive() ? page->Get<ui::Canvas>() : nullptr;
  return canvas && canvas->keepsSizeInLandscape;
}

// Beside the entry or the results in a landscape window, the camera stands to the side on its boom, so that the
// island is in the middle of what the page leaves. The boom's clips leave its X to this.
void LookPastThePage(Object& eye, const GameManagerShot& race) {
  eye.Add<LookSync>([&race, eye = Ref<Object>(eye)] {
    float aside = 0;
    if (BesideTheIsland(race.preGameCanvas) || BesideTheIsland(race.postGameCanvas)) {
      const Vec2 window = Service<Input>().ScreenSize();
      const float width = ui::LandscapeWidth(window);
      const float across = (width - ui::kCanvasWidth) / 2 / width;
      const float halfWidth = std::tan(glm::radians(eye->Get<VirtualCamera>()->fieldOfView / 2)) * window.x / window.y;
      aside = (1 - 2 * across) * halfWidth * glm::length(eye->LocalPosition() * Vec3(0, 1, 1));
    }
    eye->SetLocalPosition({aside, eye->LocalPosition().y, eye->LocalPosition().z});
  });
}

}  // namespace

void AddRaceIntro(GameManagerShot& race) {
  Object& boom = NewObject("Intro").SetPosition(race.bahnen->Child(0).Position());
  Object& eye = boom.AddChild("Camera");
  eye.Add<VirtualCamera>();
  LookPastThePage(eye, race);
  auto& animator = boom.Add<Animator>(
      AnimatorController{.idle = Circling(), .triggers = {{"MatchStart", Flight(), /*hold=*/true, /*cut=*/true}}});
  race.camAnimation = animator;

  auto& hooks = boom.Add<RaceRoyaleCam>();
  hooks.startCountdown = AddCountdown();
  animator.On("StartCountdown", hooks, [&hooks] { hooks.StartCountdown(); });
  animator.On("StartMatch", hooks, [&hooks] { hooks.StartMatch(); });
  animator.On("DisableCam", hooks, [&hooks] { hooks.DisableCam(); });
}

}  // namespace pg
