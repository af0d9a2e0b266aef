/*
 * Builds a looping side view of a putt beside a hint of the controls, on a card whose button
 * starts play. StagePutt draws the scene and returns one clip that moves club and ball, which
 * BuildSwingFilm plays on the inner film. A second clip on the outer canvas runs the card's
 * entrance, and its end brings up the hidden button.
 */
#include "scenes/tutorial/swing_film.h"

#include "game/play/tutorial/tour_popups.h"
#include "game/shell/ui_effects.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/hints.h"

namespace pg {
namespace {

constexpr Color kInk = style::color::kInk;
constexpr float kImpact = 0.6f * kSwingHintSeconds;
constexpr float kGround = -150;  // From the middle of the stage.
constexpr float kTee = 10, kCup = 330;

Widget AddAt(const Widget& stage, std::string name, float x, float y) {
  return stage.Box(std::move(name)).Size(0).At(Anchor::kCenter, {x, y});
}

// A putt seen from the side, in time with the hint of the controls beside it.
ClipPtr StagePutt(const Widget& film, const Widget& stage) {
  const Widget cup = AddAt(stage, "Cup", kCup, kGround);
  cup.Panel(style::Flat(style::color::kWhite, 4)).Size(8, 230).At(Anchor::kBottom);
  cup.Panel({style::color::kAlert, style::color::kAlert, 8, 4, kInk}).Size(84, 58).At(Anchor::kCenter, {-42, 198});
  const Widget ball = AddAt(stage, "Ball", kTee, kGround + 27);
  ball.Panel({style::color::kWhite, Rgb(0xd5deef), ui::kRound, 5, kInk}).Size(56);
  // Added after the ball so that it covers it underground. With the stage 520 high, its top lies
  // at -260 + 14 + 96 = -150, which is kGround.
  stage.Panel({Rgb(0x5fd65a), style::color::kGo, 0}).Height(96).At(Anchor::kBottom, {0, 14}).Margin({14, 0});
  AddAt(stage, "Hole", kCup, kGround - 6).Panel(style::Flat(kInk, ui::kRound)).Size(90, 22);

  // The object sits at the grip, which the club turns about. At rest the head's right edge, -46 +
  // 28 = -18, just touches the ball's left edge, 10 - 28 = -18.
  const Widget club = AddAt(stage, "Club", kTee - 56, kGround + 370);
  club.Panel({Rgb(0xdfe7f5), Rgb(0xdfe7f5), 8, 3, kInk}).Size(16, 340).At(Anchor::kTop);
  club.Panel(style::Flat(style::color::kPanel, 12)).Size(26, 110).At(Anchor::kTop);
  club.Panel({style::color::kAlert, style::color::kAlert, 12, 4, kInk}).Size(56, 44).At(Anchor::kCenter, {0, -344});

  const Curve swing =
      EasedCurve({{0.4f, 0}, {1.3f, -20}, {1.65f, -20}, {1.95f, 18}, {2.5f, 18}, {kSwingHintSeconds, 0}});
  // Between 2.9 and 2.91 the ball jumps back to the tee. The drop curve holds it below the ground
  // at that time, so the jump stays out of sight.
  Curve roll = EasedCurve({{kImpact, kTee}, {2.6f, kCup}, {2.9f, kCup}, {2.91f, kTee}});
  roll.keys.front().outTangent = 700;
  const Curve drop = EasedCurve(
      {{2.55f, kGround + 27}, {2.75f, kGround - 40}, {2.92f, kGround - 40}, {kSwingHintSeconds, kGround + 27}});
  return MakeClip({.tracks = {Moves(film, club, Channel::EulerZ, swing), Moves(film, ball, Channel::PositionX, roll),
                              Moves(film, ball, Channel::PositionY, drop)},
                   .loop = true});
}

}  // namespace

Widget BuildSwingFilm() {
  const Widget video = NewCanvas("Tutorial Video", 50).Hidden();
  const Widget film = video.Box("Film");
  const CardFrame card(film, "How to swing");

  const Widget stage = card.Panel({Rgb(0x3f9bf0), Rgb(0xbfe6ff), 32, 5, kInk}).Named("Stage").Height(520);
  film.Add<VideoPlayer>(StagePutt(film, stage));
  const Widget hands = AddAt(stage, "Hands", -300, 60);
  hands.Owner().SetLocalScale(0.8f);
  AddSwingHint(hands).SetBool("All", true);

  Say(card.Label("", style::kHeading), {"Drag down, then let go", "Point down, then swing up"});
  Say(card.Label(), {"The further you drag, the harder you hit. Holding and releasing Space works too.",
                     "Hold your phone like a putter. The faster you swing, the harder you hit."});

  auto& handlers = video.Add<TutorialPopups>();
  const Widget button = card.below.Box("Slot").Height(160).Button("MY TURN").Size(kFill, 160).Hidden();
  button.Add<UiEffectScaleUp>();
  // Capturing handlers by reference refers to the component on the canvas, not to a local, so it
  // stays valid after this function returns.
  button.OnTap(handlers, [video, &handlers] {
    video.Hidden();
    handlers.ShowGameplayCanvas();
    handlers.StartShooting();
  });
  // The outer film is the card's entrance. The button follows it two seconds later, once the first putt has been seen.
  const Curve entrance = EasedCurve({{0, 1.06f}, {0.15f, 1}});
  video.Add<VideoPlayer>(MakeClip({.tracks = {Moves(video, film, Channel::Scale, entrance)}}));
  // The entrance does not loop, so it comes to an end; the putt's clip loops and could not give
  // this signal.
  video.Add<UiEffectVideoEnded>().enableWithDelay = button;
  return video;
}

}  // namespace pg
