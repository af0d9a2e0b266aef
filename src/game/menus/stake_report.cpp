/*
 * Logs a stake that is still recorded at start, opens the popup about it and then forgets it.
 */
#include "game/menus/stake_report.h"

#include "base/log.h"
#include "engine/ui/popup.h"
#include "game/play/match_stake.h"

namespace pg {

void StakeReport::OnStart() {
  const std::optional<MatchStake> stake = MatchStake::Current();
  if (!stake) return;
  LogInfo("A paid match ended without being left: {}", stake->Report());
  ui::OpenPopup(popup);
  MatchStake::Forget();
}

}  // namespace pg
