#pragma once

#include "scenes/kit/frames.h"

namespace pg {

class UiMatchEvents;

// The rewards screen after a match; its button leads to the main menu.
Template MatchEventsTemplate();

// For a variant of that screen: builds it round `screen`, which is on the template's root already.
struct MatchEventsFrame {
  MatchEventsFrame(UiMatchEvents& screen, std::string title);

  ScreenFrame frame;  // More buttons go into its footer.
  Widget header;      // An empty column above the list.
  Widget finish;      // "CONTINUE"

  // In a landscape window wide enough, and for a list short enough, the rewards stand beside the list.
  void ShowListBesideRewards(UiMatchEvents& screen) const;
};

}  // namespace pg
