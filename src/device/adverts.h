#pragma once

#include <functional>

#include "backend/client/signal.h"

namespace pg::device {

// Rewarded adverts. There is no advert network: an advert is a card about the game itself, which the interface draws
// while IsShowing and ends with Finish or Skip.
class Adverts {
 public:
  static constexpr float kSeconds = 5;

  // The first advert is loaded from the start; each one shown has to be followed by a Load.
  bool IsReady() const { return loaded && !showing; }
  void Load() { loaded = true; }
  // Does nothing unless one is ready.
  void Show();

  backend::Subscription OnCompleted(std::function<void()> handler) { return completed.Subscribe(std::move(handler)); }
  backend::Subscription OnSkipped(std::function<void()> handler) { return skipped.Subscribe(std::move(handler)); }

  bool IsShowing() const { return showing; }
  float SecondsLeft() const { return secondsLeft; }
  // Counts up from 1, for a card that varies its text.
  int TimesShown() const { return timesShown; }
  // Closes a card whose time has run out, and earns the reward. Does nothing before that.
  void Finish();
  // Closes the card without a reward.
  void Skip();

  void Update(float elapsed);

 private:
  backend::Signal<> completed;
  backend::Signal<> skipped;
  bool loaded = true;
  bool showing = false;
  float secondsLeft = 0;
  int timesShown = 0;
};

}  // namespace pg::device
