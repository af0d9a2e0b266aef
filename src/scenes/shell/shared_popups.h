#pragma once

#include "scenes/kit/frames.h"

namespace pg {

// A red card with an icon and an explanation; the caller adds its buttons.
CardFrame ErrorCard(Object& root, std::string title, std::string_view icon, std::string explanation,
                    Closing closing = Closing::kByPlayer);

Template GhostDownloadFailedPopup();
Template TurnDownloadFailedPopup();
Template AdvertFailedPopup();
Template UploadFailedPopup();
Template ConnectionFailedPopup();
// The backend cannot open its database: a full disk, or a damaged file.
Template BackendUnusablePopup();
// Asks before signing out drops what the account has yet to hear of.
Template UnsentProgressPopup();
Template LoadingPopup();
Template ConsentPopup();

}  // namespace pg
