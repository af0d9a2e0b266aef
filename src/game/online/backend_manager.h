#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/client/client.h"
#include "base/clock.h"
#include "base/outage_log.h"
#include "engine/core/singleton.h"
#include "game/online/list_watch.h"
#include "game/profile/enums.h"

namespace pg {

namespace ui {
class InputField;
class Text;
}  // namespace ui

class BigManager;
class BoardTile;
class GameManagerShot;
class Image;
struct EventPack;
struct Message;
struct TurnUpload;

enum class DependencyStatus { available, unusable };

// The game's one gateway to the backend. It survives scene loads. Each section below has its own source file; the steps
// that they share are in requests.h and feedback.h.
class BackendManager : public Component {
 public:
  static inline Singleton<BackendManager> singleton;
  static constexpr OutageLog::Wording kOutageWording{
      .beganLevel = LogLevel::warning,
      .began = "Failed to register task with {}; requests fail until the backend is back",
      .lasts = "The backend still fails after {:.0f} s: {} requests have failed since it began{}",
      .ended = "The backend is back after {:.1f} s, in which {} requests failed"};

  // ---- Start-up, sign-in state and push token: backend_manager.cpp ----

  // One client serves all four. Its requests fail, and never hang, while the backend is out of reach.
  backend::Client& auth = Service<backend::Client>();
  backend::Client& DBreference = auth;
  backend::Client& storageRef = auth;
  backend::Client& functions = auth;

  // Of the requests that fail only as the backend is out of reach, and of the tries that they bring (requests.h).
  OutageLog outages{kOutageWording, std::chrono::seconds(5), std::chrono::minutes(10)};

  DependencyStatus dependencyStatus = DependencyStatus::available;
  std::string damagedFile;  // Where the embedded backend's database lies, when it is unusable because it is damaged.
  bool initialized = false;
  bool authStateChange = false;  // The first sign-in event has come.
  backend::AccountRef User;      // Null while signed out.
  Ref<ui::Text> usernameText;
  Event<> loginEvent, registertedEvent;

  // Both are empty while signed out, which gives paths that the backend refuses.
  std::string UserId() const { return User ? User->UserId : ""; }
  std::string DisplayName() const { return User ? User->DisplayName : ""; }
  bool IsGuest() const { return User && User->IsAnonymous; }

  // Starts a routine that ends when the account changes, so that its results never reach the next one.
  RoutineHandle StartForAccount(Routine routine);

  void EnterUsername();
  void CheckUser();
  void InitializeMessaging();
  Routine hideError(Ref<ui::Text> label);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void InitializeBackend();
  void AuthStateChanged();
  void BeginSession();
  void EndSession();
  // The profile's lists, at a sign-in and for a profile that was created anew.
  void FillProfileLists();
  void ShowIdentity();
  Routine CheckDependencies();
  Routine ForceAuthStateChanged();
  Routine OpenEnterUsername();
  // Once in a run, as soon as a scene can show it.
  void ExplainUnusable();
  Routine OpenUnusableNotice();
  Routine CheckUserAvailable();
  Routine GetToken();
  Routine SetToken(std::string token);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const backend::PushMessage& message);
  // Shows a text for three seconds.
  void Flash(Ref<ui::Text> label, std::string text, Color color);

  std::vector<backend::Subscription> subscriptions;
  std::vector<backend::Subscription> accountListeners;  // Dropped when the account changes.
  Ref<BigManager> filledProfile;
  bool unusableExplained = false;

  // ---- Names: usernames.cpp ----
 public:
  static constexpr char kNamePending[] = "---";

  bool usernameTaken = true;  // False only when the last check found the name free.
  Ref<ui::Text> errorRegisterText;

  void CheckUsernameAuto(const std::string& usernameCheck);
  Routine CheckUsername(std::string username);
  Routine ChangeUsername(std::string previousUsername, std::string newUsername, bool registering);
  // For the caller to start on its own object. The rich one is for a label that reads tags.
  Routine ShowUsernameUid(std::string UserID, Ref<ui::Text> textField);
  Routine ShowUsernameUidRich(std::string UserID, Ref<ui::Text> textField);
  void ConvertBigmanagerUserId();

 private:
  // Gives the text to show when the name did not become this account's.
  RoutineOf<std::optional<std::string>> ClaimName(std::string name);
  RoutineOf<bool> MoveHighscores(std::string from, std::string to);
  Routine ConvertEnemyId(std::string uid);

  RoutineHandle usernameCheckRoutine;

  // ---- The profile's copy in the backend: profile_sync.cpp ----
 public:
  void LoginDownloadData();
  void CheckMySkins();
  void UploadSkinData(SkinType type, const std::string& skinName);
  // Sends what the account has yet to hear of the profile, if the profile's own account is current and in reach.
  void CatchUpAccount();

 private:
  // Gives whether the account has heard all of it. A write that the backend refuses for good is given up.
  RoutineOf<bool> SendBacklog();
  Routine CatchUp();
  // account_balances.cpp
  void ListenToBalances();
  RoutineOf<bool> SendChanges();
  // A balance that an answer gives, with the number of the change that it confirms, or 0.
  void TakeAnswer(const std::string& balance, std::int64_t value, std::int64_t confirmed);
  // Once a frame: tries again when the backend comes back in reach, and now and then besides.
  void TendBacklog();
  void FinishRestore();
  // Tries again to read the record that the last login could not: at start, which then restarts the menu as a login
  // does, and whenever the backend comes back in reach, which leaves the player where they are.
  void ResumeRestore(bool atStart);
  Routine RestoreCourseBest(std::string map);
  // Gives true when the backend holds no such best.
  RoutineOf<bool> LoginRedownload(std::string map, gameMode mode);
  Routine LoginDownloadOther(bool restartMenu);
  Routine CheckMySkinsTask(bool restartMenu);
  void ForgetOtherAccountsProgress();
  void AdoptProfile();
  void GiveProfileToNewAccount();
  void RestartMainMenu();

  RoutineHandle backlogSending;
  RoutineHandle restoring;
  backend::Subscription balanceListener;
  bool balanceListenerEnded = false;  // Refused, so it is made anew at the next try.
  // The listener told a value that an answer may have overtaken; the record is read again once the answers are in.
  bool balancesToRead = false;
  int64_t balanceHeardInFrame = -1;
  float sinceBacklogTry = 0;
  bool wasReachable = false;

  // ---- E-mail and guest accounts: accounts.cpp ----
 public:
  static constexpr int kRegistrationDiamonds = 50;

  Ref<ui::InputField> usernameRegister, emailRegister, passwordRegister, passwordVerifyRegister;
  Ref<ui::InputField> emailLogin, passwordLogin;
  Ref<ui::Text> errorLoginText, errorAccountText;
  bool foundGuestName = false;
  std::string guestName;

  void RegisterButton(bool anonym);
  void LoginButton();
  void ResetPasswordButton();
  // Sends first what the account has yet to hear of, and asks before it drops what cannot be sent.
  void SignOutButton();
  // Whatever the account has yet to hear of is lost.
  void SignOutNow();
  // What the account has yet to hear of, in words: "coins", "diamonds" and so on; never nothing.
  std::vector<std::string> UnsentProgress() const;
  void ClearLoginFeilds();
  void ClearRegisterFeilds();

 private:
  // Does nothing while another flow is running.
  void StartAccountFlow(Routine flow);
  Routine Register(std::string email, std::string password, std::string username, bool anonym);
  Routine CreateGuestUsername();
  Routine RegisterGuestUser(std::string username, backend::Credential credential, bool externLogin);
  Routine SignOutOnceCaughtUp();
  Routine Login(std::string email, std::string password);
  Routine ResetPassword(std::string email);
  bool CheckRegistration(const std::string& username, bool withPassword, ui::Text* label);
  // Names the account that was just created. When that fails, it takes the account back and shows why.
  RoutineOf<bool> NameNewAccount(std::string username);
  Routine DiscardNewAccount(std::string problem);
  void FinishLogin();
  void GrantRegistrationReward();

  RoutineHandle accountFlow;

  // ---- Game-platform accounts: platform_accounts.cpp ----
 public:
  void RegisterWithGamePlatform();
  void LoginWithGamePlatform();

 private:
  Routine PlatformRegistration(std::string username);
  Routine PlatformLogin();
  Routine RegisterWithOtherLogin(std::string username, backend::AccountRef account);
  Routine LoginWithOtherLogin(backend::AccountRef account);
  // These three end the flow with "Connection failed" when they give nothing.
  RoutineOf<std::optional<backend::Credential>> PlatformCredential();
  RoutineOf<backend::AccountRef> SignInWithPlatform(backend::Credential credential);
  RoutineOf<std::optional<bool>> HasName(std::string uid);

  // ---- Friends: friends.cpp ----
 public:
  Template friendRow, requestRow, sentRequestRow;  // Each carries a FriendContainer.
  Ref<ui::InputField> friendInviteInput;
  Ref<Object> friendParent, friendRequestParent, sentRequestParent;
  Ref<ui::Text> errorFriendsList;
  std::vector<std::string> inviteList;
  std::vector<std::string> friendsListUID, friendsList;  // Ids, and names in the same order.
  bool friendListBlock = false;
  bool friendsListUpdated = false;

  void AddFriend();
  void ShowFriends();
  void ShowFriendRequests();
  // The requests that the player has sent and that have not been answered by a friendship.
  void ShowSentRequests();
  void AcceptFriendRequest(const std::string& request) { StartForAccount(AcceptFriend(request)); }
  void RemoveFriendRequest(const std::string& request) { StartForAccount(RemoveRequest(request)); }
  void RemoveFriend(const std::string& uid) { StartForAccount(RemoveFriendDatabase(uid)); }

 private:
  void ListenToFriends();
  void ForgetFriends();
  void CopyFriendsToProfile();
  void ForgetAnsweredRequests();
  void ReportFriendsFailure(const char* logLine);
  void RecievedInvite(const backend::ChildEvent& event);
  void NewFriend(const backend::ChildEvent& event);
  Routine AddFriendsTask(std::string name);
  Routine GetFriends();
  Routine GetRequests();
  Routine BlockTriggerFriends();
  Routine AcceptFriend(std::string request);
  Routine RemoveRequest(std::string request);
  Routine RemoveFriendDatabase(std::string uid);

  ListWatch friendsWatch, invitesWatch;

  // ---- The player's runs: ghost_uploads.cpp. `mode` is a game mode's name. ----
 public:
  // A new course best, which the profile has queued. It stays queued until it has arrived.
  void UploadData(const std::string& map, const std::string& mode, int score);
  // With `highscore` the file is `path`; otherwise the map's newest last-match copy.
  Routine UploadLastGhost(std::string map, std::string mode, int score, bool highscore, std::string path);
  Routine UploadQuickPlayCourse(std::string map, std::string mode, int course, int score);
  // The newest last-match copy, into the pool of the slot that it started from.
  void RaceRoyaleUpload(const std::string& map, int startingPos);
  Routine ReuploadData(int index);

  // For the developer tools.
  void TestFileTransfer(bool upload);
  void TestSetData();

 private:
  // Takes the map's entries off the queue once its ghost and board entry have arrived.
  Routine SendCourseBest(std::string map, std::string mode, bool firstTry);
  Routine UploadTrialFile(std::string map, std::string mode);
  Routine RaceRoyaleUploadGhost(std::string map, int startingPos);

  std::set<std::string> courseBestsOnTheirWay;  // "<map> <mode>"; the account's routines end with it.

  // ---- Opponents: ghost_downloads.cpp. `username` is a user id. ----
 public:
  // Each of the three sets the profile's `ghostDownloaded` once the run and the name are in, or opens an error popup.
  void DownloadData(const std::string& map, const std::string& mode, const std::string& username);
  Routine DownloadQuickPlay(std::string map, std::string mode, std::string username, std::vector<int> selection);
  Routine DownloadQuickPlayBackup(std::string map, std::string mode, std::string username, std::vector<int> selection);
  // Sets `usernameDownloaded` whatever the outcome.
  Routine DownloadEnemyUsername(std::string UserID);
  // What the profile's `currentEnemy` wears.
  void DownloadSkinEnemyData();
  // Fetches a ghost to a path in the data folder. One that lacks the strokes or the track of any of `holes` is a failed
  // download and is not kept.
  RoutineOf<bool> FetchGhost(std::string source, std::string target, std::vector<int> holes);

 private:
  Routine Download(std::string map, std::string mode, std::string username);
  Routine DownloadSkinEnemy(std::string username);
  static Routine FinishDownload();
  // On every scene change: a classic download, and the report of its failure, end with the match they are for.
  void EndGhostDownloadOfLeftCourse();

  RoutineHandle ghostDownload;
  std::string ghostCourse;  // The course of the match that `ghostDownload` is for.

  // ---- The field of a race: race_pool.cpp. `username` is a user id. ----
 public:
  // Settles every slot of the scene's race, with an opponent or without, or else opens an error popup.
  void RaceRoyaleGetEnemys(int ownStartingPos, int maxPositions);

 private:
  Routine RaceRoyaleGetEnemysTask(int ownStartingPos, int maxPositions);
  Routine RaceRoyaleDownloadPlayer(std::string map, std::string username, int startingPos);
  Routine RaceRoyaleDownloadSkinEnemyData(std::string username, int startingPos);
  Routine RaceRoyaleDownloadUsername(std::string UserID, int startingPos);

  Ref<GameManagerShot> gms;
  std::vector<RoutineHandle> raceSearch;

  // ---- Leaderboards and the season's end: leaderboards.cpp ----
 public:
  void SetHighscoreTotalMap(const std::string& map, int score, gameMode mode);
  void SetHighscoreCampaignMap(const std::string& map, int score, gameMode mode);
  // Adds coins to the map's sum and to that of all maps.
  void SetHighscoreQuickplay(const std::string& map, int score, const std::string& type);
  // Both fill the tile named "<map>-Level" that is on the screen when they are called.
  void GetHighscoreTotalMap(const std::string& map);
  void GetHighscoreQuickplay(const std::string& map);
  // For the tile to start on itself; `map` is the level's name.
  Routine GetHighscoreCampaign(std::string map, Ref<BoardTile> container);
  Routine GetSeasonEndTimestamp();

 private:
  RoutineOf<bool> WriteScore(std::string board, std::string map, int value);
  Routine SetHighscoreTotal(std::string map, int value, gameMode mode);
  Routine SetHighscoreCampaign(std::string map, int value, gameMode mode);
  // The player's coins on a board: 0 without an entry, nothing when the read fails.
  RoutineOf<std::optional<int>> ReadSum(std::string board);
  Routine SetHighscoreQuickplayMapTask(std::string map, int value, std::string type);
  Routine SetHighscoreQuickplayTotalTask(int value, std::string type);
  RoutineOf<bool> FillTile(std::string board, Ref<BoardTile> tile, bool highestFirst);
  Routine GetHighscoreTotal(std::string map);
  Routine GetHighscoreQuickplayTask(std::string map);

  // ---- The list of matches between friends: match_list.cpp ----
 public:
  bool matchListBlock = false;
  int maxRedownloadTests = 0;  // Repeated reads of a last-move time; all matches share it.

  // Makes the profile's three groups of matches from its raw lists.
  void SortAsyncMatches();

 private:
  void ListenToMatches();
  void ForgetMatches();
  void ReloadMatchList();
  void DownloadAsyncMatchList(const backend::ChildEvent& event);
  void DeleteLocalMatch(const backend::ChildEvent& event);
  void SingleAsyncMatch(const std::string& enemy, const std::string& value);
  Routine BlockTriggerMatches();
  Routine AsyncMatchList();
  Routine AsyncMatchesTime(std::vector<std::string> matchesEnemy);
  Routine SingleAsyncMatchTime(std::string matchN);

  RoutineHandle matchListDownload;
  bool matchListDownloaded = false;
  std::map<std::string, std::string> blockedMatchEvents;  // Entries by opponent, taken up when the block ends.

  // ---- Their turns and their end: match_turns.cpp. `enemy` is a user id. ----
 public:
  // A turn leaves the profile's queue once its file and both entries have arrived.
  void UploadAsyncMatchData(const TurnUpload& turn);
  Routine ReuploadAsyncData(TurnUpload turn);
  // Sets the profile's `ghostDownloaded` once it has a file that fits the state of its `currentAsyncMatch`.
  Routine DownloadAsync(std::string enemy, std::string map);
  void DownloadAsyncMatchData(const std::string& enemy, const std::string& map) {
    StartForAccount(DownloadAsync(enemy, map));
  }
  // `onPurpose`: from the list, rather than by leaving in the middle of a turn.
  void CancelAsyncMatch(std::string enemy, std::string mapName, std::string matchName, int state, bool onPurpose);
  // For a challenge of which the opponent knows nothing yet.
  void AbandonUnsentMatch(const std::string& enemy);
  void DeleteAsyncData(const std::string& enemy) { StartForAccount(DeleteAsyncMatchData(enemy)); }

 private:
  Routine SendTurn(TurnUpload turn, bool firstTry);
  RoutineOf<bool> UploadAsync(std::string enemy, int count);
  RoutineOf<bool> UploadAsyncDatabase(TurnUpload turn);
  Routine CancelAsyncMatchTask(std::string enemy, std::string mapName, std::string matchName, int state,
                               bool onPurpose);
  Routine DeleteAsyncMatchData(std::string enemy);

  std::set<std::string> turnsOnTheirWay;  // By opponent.

  // ---- Offer packs: packs.cpp. A pack whose record or picture is unusable is skipped with a warning. ----
 public:
  bool packsChecked = false;  // The account's disabled packs are known.

  void GetPacks();
  // Starts a private pack's time, unless it is running already or has been disabled.
  void ActivatePrivatePack(const std::string& packName, bool forceAdd);
  // For good.
  void DeactivatePack(const std::string& packName, bool purchased);

 private:
  void ForgetPacks();
  Routine GetPacksTask();
  // A claim is kept on the device until the account has it, and is sent again at each download of the packs.
  void ResendClaims(const backend::Snapshot& disabled);
  Routine ConfirmClaim(std::string packName);
  Routine ResumePrivatePack(std::string packName, DateTime end);
  Routine ActivatePrivatePackTask(std::string packName);
  // Without `pack` it is a public one.
  Routine CreateEventPack(backend::Snapshot data, std::shared_ptr<EventPack> pack);
  // Both give null for a picture that cannot be had.
  RoutineOf<std::shared_ptr<const Image>> GetTextureEventPack(std::string packName);
  RoutineOf<std::shared_ptr<const Image>> LoadFileOnline(std::string path, std::string cached);

  std::set<std::string> runningPrivatePacks;  // Also those whose picture has not arrived.

  // ---- Inbox and bonus codes: inbox.cpp ----
 public:
  bool messagesListBlock = false;

  void GetMessages();
  void CheckBonuscode(const std::string& code);
  // Claims the message's entry from the backend, pays it if this device's claim has taken it, and destroys `row` if it
  // is still there.
  void CollectMessage(std::shared_ptr<const Message> message, Ref<Object> row);

 private:
  void ListenToInbox();
  void ForgetInbox();
  void CheckMessages(const backend::ChildEvent& event);
  Routine GetMessageTask();
  Routine BlockTriggerMessages();
  Routine BonuscodeTask(std::string bonuscode);
  Routine CollectMessageTask(std::shared_ptr<const Message> message, Ref<Object> row);
  RoutineOf<bool> SettleClaim(std::string entryPath, Vec3 from);
  RoutineOf<bool> RemoveEndedMatch(std::string enemyUID);

  ListWatch inboxWatch;
  std::set<std::string> collecting;        // Paths of the entries that are being collected.
  std::set<std::string> finishingMatches;  // Decided ones whose verdict was taken, being taken off the account.
};

}  // namespace pg
