/*
 * Keeps the signed-in account's friends, received requests and sent requests in step with the
 * backend, and fills the menu's rows from them. The listeners serve as triggers: an event leads to
 * a fresh download of the whole list, which replaces the lists here, their copies in the profile
 * and the rows. Accepting or removing writes to the backend first and then reloads in the same
 * way. Sent requests live in the profile save file instead, and are dropped once the receiver
 * turns up among the friends.
 */
#include "game/menus/friends.h"

#include "backend/client/names.h"
#include "engine/core/save_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/online/username_rules.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

// The readers here take only the keys of friend and invite entries, so the value is the same for
// all of them.
constexpr char kMarker[] = "0";
constexpr char kNoConnection[] = "Problem connecting to Server";
// "<sender> <receiver>" for each request sent from this device that has not become a friendship. Only the receiver can
// read a request, so the sender keeps its own note of it.
constexpr char kSentRequests[] = "friendRequestsSent";

std::vector<std::string> SentRequests() { return ProfileSaveFile().Load<std::vector<std::string>>(kSentRequests); }

std::string SentRequest(const std::string& sender, const std::string& receiver) { return sender + ' ' + receiver; }

// The receivers of the requests that `sender` has sent.
std::vector<std::string> SentBy(const std::string& sender) {
  std::vector<std::string> receivers;
  for (const std::string& request : SentRequests()) {
    // The space belongs to the prefix: for sender "u1" the note "u1 u2" matches and gives "u2",
    // while "u12 u2" does not match.
    if (request.starts_with(sender + ' ')) receivers.push_back(request.substr(sender.size() + 1));
  }
  return receivers;
}

std::vector<std::string> UserIds(const backend::Snapshot& node) {
  std::vector<std::string> ids;
  for (const backend::Snapshot& child : node.Children()) {
    // A child whose key is not a user id gets no row and no name lookup.
    if (backend::IsValidUserId(child.Key())) ids.push_back(child.Key());
  }
  return ids;
}

void FillRows(Object* parent, const Template& row, const std::vector<std::string>& ids) {
  if (!parent) return;
  // Clearing comes first, so an empty list of ids leaves the parent empty; ForgetFriends relies on
  // that.
  parent->DestroyChildren();
  for (const std::string& id : ids) {
    Instantiate(row, {.parent = parent, .configure = [&](Object& o) { o.Get<FriendContainer>()->friendName = id; }});
  }
}

// Gives true for an outage as well as for a refusal, and the caller then leaves the snapshot
// alone. Only the refusal is logged as an error here.
bool CarriesError(const backend::ChildEvent& event) {
  if (event.error && IsOutage(*event.error)) NoteOutcome(&*event.error);
  if (event.error && !IsOutage(*event.error)) LogError("{}", *event.error);
  return event.error.has_value();
}

}  // namespace

void BackendManager::ListenToFriends() {
  const auto newFriend = std::bind_front(&BackendManager::NewFriend, this);
  invitesWatch.Listen(paths::Invites(UserId()), {.added = std::bind_front(&BackendManager::RecievedInvite, this)});
  // A removal is handled like an addition, since both end in a reload of the whole list.
  friendsWatch.Listen(paths::Friends(UserId()), {.added = newFriend, .removed = newFriend});
}

void BackendManager::ForgetFriends() {
  invitesWatch.Stop();
  friendsWatch.Stop();
  // The notes in the save file stay. They carry their sender's id, so they show again when that
  // account returns and are not shown to another one.
  inviteList = friendsListUID = friendsList = {};
  friendListBlock = friendsListUpdated = false;
  CopyFriendsToProfile();
  FillRows(friendParent, friendRow, {});
  FillRows(friendRequestParent, requestRow, {});
  FillRows(sentRequestParent, sentRequestRow, {});
}

void BackendManager::CopyFriendsToProfile() {
  BigManager* profile = BigManager::singleton;
  if (!profile) return;
  profile->friendsList = friendsListUID;
  profile->friendsListNames = friendsList;
  profile->friendInvites = inviteList;
}

void BackendManager::AddFriend() {
  const std::string name = backend::FoldCase(feedback::TextOf(friendInviteInput));
  // Both sides are folded, so case does not matter. A field that is gone reads as empty and is
  // refused here too.
  if (name.empty() || name == backend::FoldCase(DisplayName())) {
    LogInfo("null or same as user");
    Flash(errorFriendsList, "You can't add yourself", feedback::kRed);
    return;
  }
  StartForAccount(AddFriendsTask(name));
}

Routine BackendManager::AddFriendsTask(std::string name) {
  const auto refuse = [this](const char* logLine, const char* text) {
    LogInfo("{}", logLine);
    Flash(errorFriendsList, text, feedback::kRed);
  };
  const auto registry = co_await DBreference.Get(paths::Usernames());
  if (Failed(registry)) co_return ReportFriendsFailure("Problem with adding Friend");

  const backend::Snapshot* entry = FindName(registry.Result(), name);
  if (!entry) co_return refuse("No User with this Name", "User not found");
  const std::string target = entry->Text();
  // Compares ids, which also catches an own name that differs from the display name checked in
  // AddFriend.
  if (target == UserId()) co_return refuse("null or same as user", "You can't add yourself");
  if (std::ranges::count(friendsListUID, target)) co_return refuse("already in friendslist", "You are already friends");

  // The entry lies under the receiver with the sender's id as its key, so a repeated request
  // writes the same entry again.
  const auto invite = co_await DBreference.Set(paths::Invite(target, UserId()), kMarker);
  if (invite.IsFaulted()) co_return ReportFriendsFailure("Problem with adding Friend");
  LogInfo("Friendrequest send to: {}", target);
  Flash(errorFriendsList, "Friendrequest send to: " + name, feedback::kWhite);
  // Noted only after the write has succeeded, and once per receiver however often the request is
  // sent.
  std::vector<std::string> sent = SentRequests();
  if (!std::ranges::count(sent, SentRequest(UserId(), target))) sent.push_back(SentRequest(UserId(), target));
  ProfileSaveFile().Save(kSentRequests, sent);
  ShowSentRequests();
}

void BackendManager::ShowSentRequests() {
  std::vector<std::string> pending = SentBy(UserId());
  std::erase_if(pending, [this](const std::string& id) { return std::ranges::count(friendsListUID, id) > 0; });
  FillRows(sentRequestParent, sentRequestRow, pending);
}

void BackendManager::ForgetAnsweredRequests() {
  std::vector<std::string> sent = SentRequests();
  const auto answered = [this](const std::string& request) {
    return std::ranges::any_of(friendsListUID,
                               [&](const std::string& id) { return request == SentRequest(UserId(), id); });
  };
  // Only the current account's notes can match: as "u1" with friend "u2", "u1 u2" goes and "u3 u2"
  // stays. The file is written only if something went.
  if (std::erase_if(sent, answered) > 0) ProfileSaveFile().Save(kSentRequests, sent);
}

void BackendManager::ShowFriends() {
  StartForAccount(BlockTriggerFriends());
  friendsWatch.ReplaceDownload(StartForAccount(GetFriends()));
}

void BackendManager::ShowFriendRequests() { invitesWatch.ReplaceDownload(StartForAccount(GetRequests())); }

// While the block lasts, NewFriend drops its events, so a burst of them does not start a download
// each. A change missed meanwhile is fetched afterwards, which begins a new block.
Routine BackendManager::BlockTriggerFriends() {
  friendListBlock = true;
  co_await Wait(kListBlockTime);
  friendListBlock = false;
  const bool missed = co_await friendsWatch.MissedChange();
  if (missed) ShowFriends();
}

Routine BackendManager::GetFriends() {
  const auto read = co_await DBreference.Get(paths::Friends(UserId()));
  if (Failed(read)) co_return ReportFriendsFailure("Error catching Friendlist");
  const std::vector<std::string> ids = UserIds(read.Result());
  std::vector<std::string> names;
  for (const std::string& id : ids) {
    std::string name = co_await ReadUsernameOrId(id);
    names.push_back(std::move(name));
  }

  // Nothing is changed before the last name is in. A download that ends early therefore leaves the
  // old lists whole, and ids and names stay aligned by index.
  friendsWatch.NoteDownloaded(read.Result());
  friendsListUID = ids;
  friendsList = std::move(names);
  CopyFriendsToProfile();
  FillRows(friendParent, friendRow, ids);
  // Both calls compare with friendsListUID, so they must follow its update.
  ForgetAnsweredRequests();
  ShowSentRequests();
  LogInfo("Updated Friendslist");
  friendsListUpdated = true;
}

Routine BackendManager::GetRequests() {
  const auto read = co_await DBreference.Get(paths::Invites(UserId()));
  if (Failed(read)) co_return ReportFriendsFailure("Error catching Requestlist");
  inviteList = UserIds(read.Result());
  CopyFriendsToProfile();
  FillRows(friendRequestParent, requestRow, inviteList);
  LogInfo("Updated Friend-Request-List");
}

void BackendManager::RecievedInvite(const backend::ChildEvent& event) {
  if (CarriesError(event)) return;
  LogInfo("New Friend Invite from: {}", event.snapshot.Key());
  ShowFriendRequests();
}

void BackendManager::NewFriend(const backend::ChildEvent& event) {
  if (friendListBlock) return;
  LogInfo("Start Downloading Friends");
  if (CarriesError(event)) return;
  LogInfo("Friend: {}", event.snapshot.Key());
  ShowFriends();
}

Routine BackendManager::AcceptFriend(std::string request) {
  const auto invite = co_await DBreference.Get(paths::Invite(UserId(), request));
  if (invite.IsFaulted()) co_return ReportFriendsFailure("Error trying to find Request");
  // The request may have gone since its row was made; reloading the list takes the row away.
  if (!invite.Result().Exists()) {
    LogInfo("Friend Request not Found!");
    co_return ShowFriendRequests();
  }
  // Both writes are under way before the first wait. Each side holds its own entry, so a
  // friendship needs the two.
  const auto mine = DBreference.Set(paths::Friend(UserId(), request), kMarker);
  const auto theirs = DBreference.Set(paths::Friend(request, UserId()), kMarker);
  co_await mine;
  co_await theirs;
  // The invite is still there at this point, so after a failure the player can accept again, which
  // merely repeats the writes.
  if (mine.IsFaulted() || theirs.IsFaulted()) co_return ReportFriendsFailure("Error trying to Add as Friend");
  LogInfo("Friend Added: {}", request);
  co_await RemoveRequest(request);
}

// Declines a request, and is also the last step of accepting one.
Routine BackendManager::RemoveRequest(std::string request) {
  const auto removal = co_await DBreference.Remove(paths::Invite(UserId(), request));
  if (removal.IsFaulted()) co_return ReportFriendsFailure("Error Removing Invite");
  LogInfo("Removed Invite from: {}", request);
  ShowFriendRequests();
}

Routine BackendManager::RemoveFriendDatabase(std::string uid) {
  const auto mine = DBreference.Remove(paths::Friend(UserId(), uid));
  const auto theirs = DBreference.Remove(paths::Friend(uid, UserId()));
  co_await mine;
  co_await theirs;
  if (mine.IsFaulted() || theirs.IsFaulted()) co_return ReportFriendsFailure("Error Removing Friend");
  LogInfo("Removing at: friends/{}/friends/{}", UserId(), uid);
  LogInfo("Removed Friend: {}", uid);
  ShowFriends();
}

// The player reads the same text whichever step failed; the log line tells them apart.
void BackendManager::ReportFriendsFailure(const char* logLine) {
  LogTry(logLine);
  Flash(errorFriendsList, kNoConnection, feedback::kRed);
}

}  // namespace pg
