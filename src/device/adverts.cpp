/*
 * Takes one card at a time from loaded to closed: Show uses up the load, Update counts down, and
 * Finish or Skip closes it.
 */
#include "device/adverts.h"

#include <algorithm>

namespace pg::device {

void Adverts::Show() {
  if (!IsReady()) return;
  loaded = false;
  showing = true;
  secondsLeft = kSeconds;
  ++timesShown;
}

void Adverts::Finish() {
  if (!showing || secondsLeft > 0) return;
  // Cleared before the signal, so that a handler may already Load and Show the next one.
  showing = false;
  completed.Raise();
}

void Adverts::Skip() {
  if (!showing) return;
  showing = false;
  skipped.Raise();
}

void Adverts::Update(float elapsed) { secondsLeft = std::max(0.0f, secondsLeft - elapsed); }

}  // namespace pg::device
