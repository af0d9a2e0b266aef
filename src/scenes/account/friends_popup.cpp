/*
 * Builds the friends popup and the rows that go into its lists. BuildFriends lays out the form for
 * a new request and three columns for requests, sent requests and friends, and hands these to
 * OverlayFriends as parents for rows. The row templates each carry a FriendContainer, whose
 * methods the row's buttons call. ShownWithRows watches the columns, so headings and the note for
 * an empty list follow the rows without being told.
 */
#include "scenes/account/friends_popup.h"

#include "game/menus/friends.h"
#include "scenes/account/form.h"

namespace pg {
namespace {

constexpr float kRowButton = 96;

// Shows a heading only while its list has rows.
class ShownWithRows : public Component {
 public:
  // The flag turns the rule round: false ties the object to a list with rows, true to an empty
  // one.
  ShownWithRows(Ref<Object> heading, bool whenEmpty) : heading(heading), whenEmpty(whenEmpty) {}

 private:
  // With whenEmpty false, a list of two rows gives false == false and shows the heading, and an
  // empty list gives true == false and hides it. The count takes in every child, so nothing but
  // rows may be put into a watched list.
  void OnLateUpdate() override { heading->SetActive(Owner().Children().empty() == whenEmpty); }

  Ref<Object> heading;
  bool whenEmpty;
};

// The base of all three kinds of row. The name grows to fill the width, so whatever a caller adds
// afterwards stands at the row's end. Callers find the container again on the root.
Widget PlayerRow(Object& root, std::string_view icon) {
  auto& container = root.Add<FriendContainer>();
  const Widget row = Widget(root).AsRow(16).Background(style::kLightRow).Padding({24, 0}).Height(124);
  row.Icon(icon, 64).Tint(style::color::kInfo);
  container.friendText = row.Label().Grow().Left().OneLine();
  return row;
}

// A download may rebuild the rows while the question is open, so it keeps the id itself.
void BuildRemoveQuestion(Object& root, const FriendContainer& row) {
  auto& target = root.Add<FriendContainer>();
  // Only the name is copied from the row. The text is this popup's own label, so the two
  // containers share nothing once the question is up.
  target.friendName = row.friendName;
  const CardFrame card = PopupCard(root, "Remove friend?", Closing::kByPlayer, style::kAlert);
  target.friendText = card.Label("", style::kHeading).OneLine();
  const Widget buttons = card.Row();
  buttons.Button("Keep", style::kNavy).Grow().ClosesPopup();
  // Both buttons close the question, but only this one acts, and it does so on the popup's own
  // container.
  buttons.Button("Remove", style::kAlert).Grow().ClosesPopup().OnTap(target, &FriendContainer::RemoveFriend);
}

void BuildFriendRow(Object& root) {
  const Widget row = PlayerRow(root, "person");
  // The name is not known yet while the row is being built, so the popup's builder keeps a
  // reference to the container and reads it when the question opens.
  const Ref<FriendContainer> container = root.Get<FriendContainer>();
  row.IconButton("delete", style::kNavy, kRowButton)
      .Named("Remove friend")
      .Opens({"RemoveFriendPopup", [container](Object& popup) { BuildRemoveQuestion(popup, *container); }});
}

// Accepting and declining act at once on the row's own container, without the question that
// removing a friend asks first.
void BuildRequestRow(Object& root) {
  const Widget row = PlayerRow(root, "person_add");
  auto& container = *root.Get<FriendContainer>();
  row.IconButton("check", style::kGo, kRowButton)
      .Named("Accept request")
      .OnTap(container, &FriendContainer::AcceptFriendRequest);
  row.IconButton("close", style::kAlert, kRowButton)
      .Named("Decline request")
      .OnTap(container, &FriendContainer::RemoveFriendRequest);
}

// A request that the player has sent, until it is answered.
void BuildSentRequestRow(Object& root) {
  const Widget row = PlayerRow(root, "schedule");
  row.Label("Pending", style::kNote).Named("Pending request");
}

void BuildFriends(Object& root) {
  auto& overlay = root.Add<OverlayFriends>();
  const CardFrame card = PopupCard(root, "Friends");

  const Widget invite = card.Card(style::Flat(style::color::kPanel, 36)).Padding({24, 24, 24, 12}).Spacing(10);
  const Widget form = invite.Row(16);
  overlay.addFriendInput = form.Input("Name of a friend").Grow();
  // The Add button and Enter in the field lead to the same AddFriend call.
  Submits(form.Button("Add", style::kGo).Size(190, 116).OnTap(overlay, &OverlayFriends::AddFriend),
          *overlay.addFriendInput);
  overlay.errorText = MessageLine(invite);

  const Widget lists = card.Scroll(14).Height(820);
  const Widget requestsHeading = lists.Label("Requests", style::kNote).Left();
  const Widget requests = lists.Column(14).Named("Requests");
  requests.Add<ShownWithRows>(requestsHeading, false);
  const Widget sentHeading = lists.Label("Sent", style::kNote).Left();
  const Widget sent = lists.Column(14).Named("Sent requests");
  sent.Add<ShownWithRows>(sentHeading, false);
  const Widget friendsHeading = lists.Label("Your friends", style::kNote).Left();
  const Widget friends = lists.Column(14).Named("Friends");
  friends.Add<ShownWithRows>(friendsHeading, false);
  const Widget nobody = lists.Column().Padding({40, 110});
  nobody.Icon("group", 170).Tint(WithAlpha(style::color::kInfo, 0.4f));
  nobody.Label("No friends yet. Type a name above to send a request.", style::kNote);
  // A second watcher on the same list with the rule reversed, so either the heading or this note
  // is shown, never both.
  friends.Add<ShownWithRows>(nobody, true);
  // The overlay gets the bare columns. Headings and the note stand beside them in the scroll area,
  // where they are not counted as rows.
  overlay.friendRequestParent = requests;
  overlay.friendParent = friends;
  overlay.sentRequestParent = sent;

  // Starts hidden, and the overlay holds the reference with which to show it.
  overlay.signOut = card.below.Button("Sign out", style::kAlert).OnTap(overlay, &OverlayFriends::SignOut).Hidden();
}

}  // namespace

Template FriendsPopup() { return {"FriendsPopup", BuildFriends}; }
Template FriendRow() { return {"Friend", BuildFriendRow}; }
Template FriendRequestRow() { return {"Friend request", BuildRequestRow}; }
Template SentRequestRow() { return {"Sent request", BuildSentRequestRow}; }

}  // namespace pg
