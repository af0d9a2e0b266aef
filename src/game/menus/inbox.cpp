/*
 * Builds the inbox popup and fills its rows. The popup merges the unsaved and the stored messages,
 * sorts them by time and picks a template for each one from its type and reward. The row receives
 * the message and its amount, and when it starts it writes its own labels according to its `type`.
 * Collecting is handed on to the gateway.
 */
#include "game/menus/inbox.h"

#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/platform.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

// Takes the first positive reward in the order coins, diamonds, XP: 0 coins, 50 diamonds and 200
// XP give 50. A result of 0 means that there is no currency in the message.
int FirstAmount(const Message& message) {
  for (const int amount : {message.coinsReward, message.diamondsReward, message.xpReward}) {
    if (amount > 0) return amount;
  }
  return 0;
}

}  // namespace

void PopupMessages::OnStart() {
  noInternetText->SetActive(!Service<Platform>().isNetworkReachable());
  const MessagesManager& store = *MessagesManager::singleton;
  allMessages = store.messagesUnsaved;
  allMessages.insert(allMessages.end(), store.messages.begin(), store.messages.end());
  // Oldest first. The sort is stable, so at equal times the unsaved messages stay ahead of the
  // stored ones.
  std::ranges::stable_sort(allMessages, {}, [](const MessagePtr& message) { return message->time; });

  messagesSpawn->DestroyChildren();
  for (const MessagePtr& message : allMessages) {
    const Template* row = RowFor(*message);
    // A message without a template stays in `allMessages` but gets no row.
    if (!row) continue;
    auto& listing = *Instantiate(*row, *messagesSpawn).Get<PopupMessagesListing>();
    // The row's OnStart reads the message and the amount, so both have to be set before it runs.
    // `type` is not set here and has to come with the template.
    listing.message = message;
    listing.amount = FirstAmount(*message);
  }
}

// Only gifts get past the switch. Their rewards are tested in the same order as in FirstAmount, so
// the chosen template fits the amount that the row shows.
const Template* PopupMessages::RowFor(const Message& message) const {
  switch (message.type) {
    case MessagesType::enemyEndedMatch: return &matchWon;
    case MessagesType::youEndedMatch: return &matchAbandoned;
    case MessagesType::enemyIgnoredMatch: return &matchIgnored;
    // A season message with a currency or a skin gets the prize row; one with neither shows just
    // the placement.
    case MessagesType::seasonReward: return FirstAmount(message) > 0 || message.skin ? &seasonWin : &seasonPlacement;
    case MessagesType::gift: break;
  }
  if (message.coinsReward > 0) return &coinGift;
  if (message.diamondsReward > 0) return &diamondGift;
  if (message.xpReward > 0) return &xpGift;
  return message.skin ? &skinGift : nullptr;
}

void PopupMessagesListing::OnStart() {
  switch (type) {
    case MessagesType::enemyEndedMatch: return ShowMatch("Match won!");
    case MessagesType::youEndedMatch: return ShowMatch("Match abandoned");
    case MessagesType::enemyIgnoredMatch: return ShowMatch("Match was ignored");
    case MessagesType::gift: return ShowGift();
    case MessagesType::seasonReward: return ShowSeasonPrize();
  }
}

// Without a level the map's labels and background keep what the template gave them.
void PopupMessagesListing::ShowMatch(const char* title) {
  titleText->text = title;
  enemyText->text = ToUpper(message->enemy);
  if (buttonAmountText) buttonAmountText->text = WithThousands(message->coinsReward);
  if (!message->lvl) return;
  mapText->text = message->lvl->showName;
  mapText->style.color = message->lvl->titleColor;
  mapBackground->image = message->lvl->backgroundImage;
}

void PopupMessagesListing::ShowGift() {
  titleText->text = "You recieved a gift";
  // A skin has no amount, so the name of its type takes that place.
  buttonAmountText->text = message->skin ? MemberName(message->skin->type) : std::to_string(amount);
  if (message->skin) LoadPicture(mapBackground, IconAddress(message->skin->ItemKey()));
}

void PopupMessagesListing::ShowSeasonPrize() {
  StartRoutine(ShowPlacement());
  // A template without this label has no prize to show, and the placement alone is enough.
  if (!buttonAmountText) return;
  buttonAmountText->text = WithThousands(amount);
  if (message->skin) {
    buttonAmountText->text = MemberName(message->skin->type);
    LoadPicture(prizeIcon, IconAddress(message->skin->ItemKey()));
  } else if (message->xpReward > 0) {
    buttonAmountText->text += " XP";
    prizeIcon->SetActive(false);
  } else {
    LoadPicture(prizeIcon, IconAddress(message->coinsReward > 0 ? "Coin" : "Diamond"));
  }
}

// A load that yields no image leaves the picture as it was.
void PopupMessagesListing::LoadPicture(Ref<ui::Picture> picture, const std::string& address) {
  LoadAsset<const Image>(address).Then(*this, [picture](ImagePtr image) {
    if (image) picture->image = std::move(image);
  });
}

// The placement is kept in BigManager, so later rows need no read. There 0 means unknown: a
// missing value is stored as 0, the label stays at "-", and the next row asks again.
Routine PopupMessagesListing::ShowPlacement() {
  placementText->text = "-";
  if (BigManager::singleton->lastSeasonPlacement == 0) {
    const std::string path = paths::LastSeasonPlacement(BigManager::singleton->userID);
    const auto read = co_await BackendManager::singleton->DBreference.Get(path);
    BigManager::singleton->lastSeasonPlacement = read.Result().Int().value_or(0);
  }
  if (const int place = BigManager::singleton->lastSeasonPlacement; place > 0) placementText->text = Ordinal(place);
}

void PopupMessagesListing::CollectMessages() {
  LogInfo("Collection Message with coins worth: {}", message->coinsReward);
  if (type == MessagesType::gift) LogInfo("Gift of amount: {}", amount);
  // On the gateway, which outlives this popup.
  BackendManager::singleton->CollectMessage(message, Owner());
}

}  // namespace pg
