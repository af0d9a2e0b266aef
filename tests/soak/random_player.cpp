/*
 * Plays the game at random but repeatably, the choices being drawn from a generator with the given
 * seed. Each Act does one thing: it plays on in a match, follows an errand from the home screen or
 * draws a deed from a weighted table. A restart follows if the game asked to quit, and
 * CheckSoundness closes every Act. Controls already tried become less likely, and errands reach
 * places that chance alone would seldom find.
 */
#include "soak/random_player.h"

#include "base/text.h"
#include "engine/core/platform.h"
#include "engine/ui/input_field.h"
#include "game/play/game_manager.h"
#include "soak/checks.h"
#include "soak/slow_line.h"
#include "support/live_events.h"
#include "support/sign_in.h"

namespace pg::soak {
namespace {

using Route = std::vector<std::string>;

// In place of a control: swipes on by a few pages.
constexpr char kLeaf[] = "<leaf>";

// The parentheses make ten copies of the name, that is ten taps in a row, before the code is
// entered. It has to stand above kErrands, which copies it while the globals are being
// initialized.
const Route kAdminEntry = [] {
  Route route(10, "Admin Entry");
  route.insert(route.end(), {"Access code", "Check", "Close", "Settings"});
  return route;
}();

// Controls to use in turn from the home screen.
const std::vector<Route> kErrands = {
    {"QUICK PLAY", kLeaf, "PLAY"},
    {"Friend Matches", "Play"},
    {"Royale", "RACE FOR FREE"},
    {"Classic", kLeaf, "Map Info", "Training"},
    {"Campaign", "PLAY"},
    {"Tutorial", "START"},
    {"Classic", kLeaf, "Map Info", "Next best player"},
    {"Friend Matches", "Accept"},
    {"Friend Matches", "New match", "Cleo", kLeaf, "CHOOSE", "START"},
    {"Classic", kLeaf, "Map Info", "Personal best"},
    {"QUICK PLAY", "PLAY"},
    {"Royale", "RACE FOR"},
    {"Friend Matches", "New match", "Ben", "CHOOSE", "START"},
    {"Settings", "Bonus code", "Enter your code", "Redeem"},
    kAdminEntry,
    {"Save progress", "Username", "Next", "With e-mail", "E-mail", "Password", "Repeat password", "Register"},
};

// Inputs that a form may not expect: nothing, a blank, a negative number, path characters, markup,
// a byte that is not valid UTF-8, and 300 letters in a row.
const std::vector<std::string> kOddTexts = {
    "",  " ",     "-1",       "999",   "a/b.c#$[]", "../../profile",      "<color=red>{0}%s",
    "2", "\xff!", "Ünï ⛳ 名", "guest", "O'Neil\"",  std::string(300, 'W')};

// The order of the questions matters: "Access code" contains "code" as well, so "access" is asked
// first. A hint without any known word gets a number.
std::vector<std::string> FittingTexts(const ui::InputField& field) {
  const std::string hint = ToLower(field.placeholder);
  const auto asksFor = [&](const char* word) { return hint.find(word) != std::string::npos; };
  if (asksFor("password")) return {kTestPassword};
  if (asksFor("mail")) return {"Ann@example.org", "Ben@example.org", "Cleo@example.org"};
  if (asksFor("name")) return {"Ann", "ben", "Cleo", "Dora", "Birdie"};
  if (asksFor("access")) return {kTestAdminCode};
  if (asksFor("code")) return {"HOLEINONE"};
  return {"0", "3", "5"};
}

}  // namespace

// The first errand is drawn too, so runs with different seeds begin at different places in the
// list.
RandomPlayer::RandomPlayer(GameHarness& game, Journal& journal, uint64_t seed)
    : game(game), journal(journal), random(seed), errands(random.Int(0, std::ssize(kErrands))) {
  // The old function is copied into the lambda before it is replaced, or the new one would call
  // itself. The lambda also holds this player, who therefore has to outlive the connections made
  // through it.
  game.connect = [this, direct = game.connect] { return std::make_unique<SlowLine>(direct(), lag); };
}

void RandomPlayer::Act() {
  static constexpr Deed kInMenus[] = {{50, &RandomPlayer::TapControl},  {8, &RandomPlayer::TapRepeatedly},
                                      {3, &RandomPlayer::TapTwoAtOnce}, {4, &RandomPlayer::TapAnywhere},
                                      {6, &RandomPlayer::DragAnywhere}, {1, &RandomPlayer::TurnWheel},
                                      {2, &RandomPlayer::PressKey},     {6, &RandomPlayer::Wait},
                                      {6, &RandomPlayer::SufferMishap}, {2, &RandomPlayer::GoHome}};
  static constexpr Deed kInMatches[] = {
      {15, &RandomPlayer::PlayOn},       {8, &RandomPlayer::SwingWildly},  {12, &RandomPlayer::TapControl},
      {4, &RandomPlayer::TapRepeatedly}, {3, &RandomPlayer::TapTwoAtOnce}, {2, &RandomPlayer::TapAnywhere},
      {4, &RandomPlayer::DragAnywhere},  {5, &RandomPlayer::PressKey},     {4, &RandomPlayer::Wait},
      {5, &RandomPlayer::SufferMishap},  {1, &RandomPlayer::GoHome}};

  // At each change of scene the player decides anew, with a chance of 60%, whether to play in
  // earnest there.
  if (std::exchange(scene, game.Scene()) != game.Scene()) earnest = Chance(0.6f);
  // With deedsOffline at 3 the network is back in the third call, before that call's deed.
  if (deedsOffline > 0 && --deedsOffline == 0) game.online = true;

  if (GameManager::singleton) {
    // An earnest player plays on in 80% of the cases and by the table's 15 of 63 in the rest,
    // about 85% together; any other player in about 24%.
    earnest&& Chance(0.8f) ? PlayOn() : DoOneOf(kInMatches);
  } else if (Chance(0.3f) && IsAtHome(game)) {
    RunErrand();
  } else {
    DoOneOf(kInMenus);
  }
  // Restarted before the checks, so that these look at the new game and what it has loaded.
  if (Service<Platform>().quitRequested) Restart();
  CheckSoundness(game);
}

void RandomPlayer::DoOneOf(std::span<const Deed> deeds) {
  float total = 0;
  for (const Deed& deed : deeds) total += deed.weight;
  float roll = random.Float(0, total);
  for (const Deed& deed : deeds) {
    // The roll walks through the weights until it is used up. In the menus the total is 88: a roll
    // of 55 leaves 5 after TapControl's 50, and TapRepeatedly's 8 uses that up.
    if ((roll -= deed.weight) <= 0) return (this->*deed.act)();
  }
}

// Any control in reach; the less tried, the likelier.
std::optional<ui::Target> RandomPlayer::ChooseTarget() {
  const std::string place = PlaceOf(game);
  std::optional<ui::Target> chosen;
  float total = 0;
  for (const ui::Target& target : ui::HittableTargets()) {
    const float eagerness = IsAnyOf(target, {"Close", "Back", "Leave"}) ? 0.3f : 1;
    // A control tried three times weighs 1/4. An untried "Back" weighs 0.3, so that the player
    // does not leave a screen too soon.
    const float weight = eagerness / static_cast<float>(1 + tries[place + NameOf(target)]);
    // Draws in a single pass: each target replaces the choice with its share of the total so far.
    // With weights 1, 1 and 0.5 the third wins 0.5 / 2.5 = 20%, and the first two are left with
    // 40% each.
    if (Chance(weight / (total += weight)) || !chosen) chosen = target;
  }
  // Counted when chosen, whether or not the caller goes on to tap it.
  if (chosen) ++tries[place + NameOf(*chosen)];
  return chosen;
}

void RandomPlayer::Operate(const ui::Target& target) {
  const auto* field = dynamic_cast<ui::InputField*>(target.control.Get());
  const std::string text = !field ? "" : Chance(0.85f) ? random.Pick(FittingTexts(*field)) : random.Pick(kOddTexts);
  // The journal shows at most 20 characters of the text, so the 300 letters do not fill it.
  Note(field ? fmt::format("types \"{:.20}\" into {}", text, target.name) : "taps " + NameOf(target));
  game.TapAt(target.point);
  if (!field) return;

  Input& input = Service<Input>();
  // Selects what the field already holds and deletes it, so the new text replaces the old. Control
  // has to stay down until A has been pressed, which is why it is fed apart from Press.
  input.FeedKeyDown(Key::Control);
  game.Press(Key::A);
  input.FeedKeyUp(Key::Control);
  game.Press(Key::Backspace);
  input.FeedText(text);
  game.Step();
}

// Every other time the next deed comes before anything has settled.
void RandomPlayer::TapControl() {
  if (const auto target = ChooseTarget()) Operate(*target);
  game.Step(random.Int(0, Chance(0.5f) ? 8 : 50));
}

void RandomPlayer::TapRepeatedly() {
  const auto target = ChooseTarget();
  if (!target) return;
  Note("hammers on " + NameOf(*target));
  // The repeated entries are weights: three in five times it is a double tap, and one in five a
  // burst of 12.
  for (int taps = random.Pick(std::array{2, 2, 2, 3, 12}); taps > 0; --taps) {
    game.TouchDown(target->point);
    game.TouchUp(target->point);
    // The product is zero as soon as one factor is, so many taps follow each other without a frame
    // between them; the longest gap is 20 steps.
    game.Step(random.Int(0, 2) * random.Int(0, 10));
  }
}

// The first finger stays down while the second taps.
void RandomPlayer::TapTwoAtOnce() {
  constexpr int kSecondFinger = 1;
  // Both choices are independent and may fall on the same control.
  const auto held = ChooseTarget(), tapped = ChooseTarget();
  if (!held || !tapped) return;
  Note(fmt::format("holds {} and taps {}", NameOf(*held), NameOf(*tapped)));
  game.TouchDown(held->point);
  // Goes straight to the input, because the harness call names no finger. The second tap begins
  // and ends before the next frame.
  Service<Input>().FeedTouchDown(kSecondFinger, tapped->point);
  Service<Input>().FeedTouchUp(kSecondFinger, tapped->point);
  game.Step(random.Int(0, 90));
  game.TouchUp(held->point);
}

void RandomPlayer::TapAnywhere() {
  Note("taps anywhere");
  game.TapAt(AnyPoint());
}

void RandomPlayer::DragAnywhere() {
  Note("drags");
  const Vec2 from = AnyPoint(), to = AnyPoint();
  game.Drag(from, to, random.Float(0, 0.3f));
}

void RandomPlayer::TurnWheel() {
  Note("turns the wheel");
  Service<Input>().FeedMouseMove(AnyPoint(), {5, 5});
  Service<Input>().FeedWheel({0, random.Int(-20, 20)});
  game.Step(10);
}

void RandomPlayer::PressKey() {
  using enum Key;
  // Listed more than once to be pressed more often: of the 12 entries Space has three, Back and
  // Enter two each.
  const Key key = random.Pick(std::array{Back, Back, Space, Space, Space, Enter, Enter, Tab, Delete, Left, Right, W});
  Note(fmt::format("presses key {}", static_cast<int>(key)));
  game.Press(key, Chance(0.5f) ? 0 : random.Float(0, 1.5f));
}

void RandomPlayer::Wait() {
  Note("waits");
  game.Run(random.Float(0, Chance(0.1f) ? 20 : 2));
}

void RandomPlayer::RunErrand() {
  // The counter moves on even if this errand breaks off, so the next call takes the next one, and
  // the remainder brings it round to the first again.
  for (const std::string& control : kErrands[errands++ % kErrands.size()]) {
    if (control == kLeaf) {
      LeafOn();
      continue;
    }
    std::optional<ui::Target> target;
    // Looks the control up afresh each time and keeps what it finds in target, so the tap below
    // uses the latest position.
    const auto inReach = [&] { return (target = ui::FindTarget(control)) && target->hittable; };
    for (int glance = 0; glance < 6 && !inReach(); ++glance) game.Run(0.3f);
    // After six glances, about 1.8 seconds, the errand is dropped without an error: a control can
    // be missing for good reasons, such as no friend's turn to accept.
    if (!inReach()) return;
    Operate(*target);
  }
  // Usually waits up to 8 seconds for a match to begin. In the other cases the next deed may fall
  // into the loading.
  if (Chance(0.7f)) game.RunUntil([&] { return GameManager::singleton.Get() != nullptr; }, 8);
}

void RandomPlayer::LeafOn() {
  // Mostly on, but also back: a list may open on its last page.
  const bool back = Chance(0.3f);
  for (int pages = Chance(0.5f) ? 0 : random.Int(1, 4); pages > 0; --pages) {
    game.Run(0.5f);
    Note(back ? "swipes back" : "swipes");
    // A swipe on goes from 70% to 30% of the width at one height; a swipe back exchanges the two
    // ends.
    const Vec2 from = game.ScreenSize() * Vec2(0.7f, 0.6f), to = game.ScreenSize() * Vec2(0.3f, 0.6f);
    game.Drag(back ? to : from, back ? from : to, 0.15f);
  }
  // The page needs to come to rest before the next control of the errand is looked for.
  game.Run(0.8f);
}

void RandomPlayer::GoHome() { FindWayHome(game, journal); }

}  // namespace pg::soak
