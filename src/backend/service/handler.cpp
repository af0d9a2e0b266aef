/*
 * Answers one request inside one transaction. Run checks the form, finds the user, applies the
 * limits and access rules, and then hands over to the method for the operation; those methods rely
 * on `userId` being set by then. Any step may end the request by throwing a Refusal. Work on a
 * password takes two runs: the first throws PasswordWork where the hash is needed, and the second
 * starts again with the hash in `passwordHash`.
 */
#include "backend/service/handler.h"

#include "backend/client/balance_change.h"
#include "backend/client/inbox_claim.h"
#include "backend/client/names.h"
#include "backend/service/access.h"
#include "backend/service/balances.h"
#include "backend/service/inbox_claims.h"
#include "backend/service/player_writes.h"
#include "backend/service/refusal.h"

namespace pg::backend {
namespace {

// What answers with a part of the database, whose size only the reading shows.
bool BuildsReply(Operation operation) {
  return operation == Operation::get || operation == Operation::listen || operation == Operation::getFile;
}

// As multiples of the attempts that one account has.
constexpr int kAttemptsPerAddress = 6;
// With 10 attempts a minute, an address has 60 attempts and 1000 events.
constexpr int kEventsPerAddress = 100;

// A call is not among them, as only some functions write; Call counts those itself.
bool Writes(Operation operation) {
  using enum Operation;
  return operation == set || operation == remove || operation == putFile || operation == deleteFile;
}

Mail ResetMail(const std::string& email, const std::string& token, const std::string& formAddress) {
  const std::string how = formAddress.empty()
                              ? "run this command:\n\n    puttergeist-server reset-password --token " + token
                              : fmt::format("open this address:\n\n    {}?token={}", formAddress, token);
  return {.to = email,
          .subject = "Reset your Puttergeist password",
          .body = fmt::format("To choose a new password, {}\n\nIt works once, within the next hour. If you did not ask "
                              "for this, do nothing: your password stays as it is.\n",
                              how)};
}

}  // namespace

std::string PasswordWork::Run(const std::string& password, PasswordCost cost) const {
  // Without a stored hash there is nothing to compare, so the result is a new hash. Otherwise the
  // stored hash itself comes back as the sign of a right password, and the empty text as that of a
  // wrong one.
  if (storedHash.empty()) return HashPassword(password, cost);
  return VerifyPassword(password, storedHash) ? storedHash : std::string();
}

Handler::Handler(ServiceState& state, Database& database, Session& session, const Request& request,
                 std::optional<std::string> passwordHash, const Audience::Tell& tell)
    : state(state),
      database(database),
      accounts(database),
      session(session),
      request(request),
      passwordHash(std::move(passwordHash)),
      tell(tell) {}

Delivery Handler::Run() {
  if (auto error = CheckForm(request)) throw Refusal{std::move(*error)};
  // Checked before the database is read, so that a device that does not read its replies cannot
  // make the backlog grow with further ones.
  if (BuildsReply(request.operation) && session.backlog && session.backlog->IsFull()) {
    session.backlog->overflowed = true;
    throw Refusal{{ErrorCode::tooLarge, "The device has not read what it has been sent"}};
  }
  // Stays empty for a request without a signed-in user; the methods that need one call
  // RequireUser.
  userId = accounts.Authenticate(request.token);
  if (Writes(request.operation)) LimitWrites();
  if (TargetsPath(request.operation)) CheckAccess(database, state.courses, userId, request);

  switch (request.operation) {
    using enum Operation;
    case hello: return Hello();
    case signInAsGuest: Attempt(""); return SignIn(accounts.Create());
    case createAccount: return CreateAccount();
    case signInWithEmail: return SignInWithEmail();
    case signInWithPlatform: return SignInWithPlatform();
    case linkEmail: return LinkEmail();
    case linkPlatform: return LinkPlatform();
    case setDisplayName: return SetDisplayName();
    case refreshToken: return DescribeOwn();
    case deleteAccount: accounts.Delete(RequireUser()); break;
    case signOut: accounts.EndSession(request.token); break;
    case sendPasswordReset: SendPasswordReset(); break;
    case completePasswordReset: CompletePasswordReset(); break;
    case get: return {0, state.audience.reads.Read(database, request.target, Packet::Kind::reply)};
    case set:
    case remove:
      // Counted before the write, so that a refused sending changes nothing. The house only notes
      // the path here; its move is made later by HouseMoves::Play.
      LimitSending();
      ApplyWrite(database, userId, request);
      state.house.Notice(request.target, database.Now());
      break;
    case listen: Listen(); break;
    case stopListening: state.audience.StopListening(session, ListenerId()); break;
    case putFile:
    case deleteFile: ApplyFileWrite(database, userId, request, state.options.storedBytesPerAccount); break;
    case getFile: return GetFile();
    case call: return Call();
    case logEvent: LogEvent(); break;
  }
  return Packet{};
}

Packet Handler::Hello() {
  // Comes before the question of who is signed in, so the push token is set for a device without
  // an account too.
  state.audience.SetPushToken(session, request.secret);
  return userId.empty() ? Packet{} : DescribeOwn();
}

Packet Handler::SignIn(const std::string& account) {
  return {.text = accounts.StartSession(account), .account = accounts.Describe(account)};
}

Packet Handler::DescribeOwn() { return {.account = accounts.Describe(RequireUser())}; }

Packet Handler::CreateAccount() {
  // Has to come before Create: on the first run it throws PasswordWork, and no account may have
  // been made by then.
  const std::string hash = RequireNewCredential();
  const std::string account = accounts.Create();
  accounts.AddEmail(account, request.target, hash);
  return SignIn(account);
}

Packet Handler::SignInWithEmail() {
  Accounts::RequireEmail(request.target);
  Require(!request.secret.empty(), ErrorCode::missingPassword, "The password is missing");
  // Counted before the lookup, so that tries at unknown addresses count as well. Folding makes
  // "Ann@x" and "ann@X" share one count.
  Attempt("sign-in " + FoldCase(request.target));
  const std::string account = accounts.OwnerOfEmail(request.target);
  Require(!account.empty(), ErrorCode::userNotFound, "No account has this e-mail address");

  const std::string storedHash = accounts.PasswordHash(account);
  // The second run reads the stored hash afresh, so a password that was changed in between no
  // longer matches the result.
  if (!passwordHash) throw PasswordWork{storedHash};
  Require(passwordHash == storedHash, ErrorCode::wrongPassword, "The password is wrong");
  return SignIn(account);
}

Packet Handler::SignInWithPlatform() {
  Attempt("");
  const std::string publicKey = accounts.RedeemPlatformCode(request.secret);
  std::string account = accounts.OwnerOfPlatformKey(publicKey);
  // A key seen for the first time gets a new account; later sign-ins with the same key find that
  // account again.
  if (account.empty()) {
    account = accounts.Create();
    accounts.AddPlatformKey(account, publicKey);
  }
  return SignIn(account);
}

Packet Handler::LinkEmail() {
  // A password hash stands for an e-mail address here, as AddEmail is given both together.
  Require(accounts.PasswordHash(RequireUser()).empty(), ErrorCode::credentialAlreadyInUse,
          "The account has an e-mail address already");
  accounts.AddEmail(userId, request.target, RequireNewCredential());
  return DescribeOwn();
}

Packet Handler::LinkPlatform() {
  Require(!accounts.HasPlatformKey(RequireUser()), ErrorCode::credentialAlreadyInUse,
          "The account has a device identity already");
  Attempt("");
  const std::string publicKey = accounts.RedeemPlatformCode(request.secret);
  Require(accounts.OwnerOfPlatformKey(publicKey).empty(), ErrorCode::credentialAlreadyInUse,
          "This device identity belongs to another account");
  accounts.AddPlatformKey(userId, publicKey);
  return DescribeOwn();
}

Packet Handler::SetDisplayName() {
  RequireDisplayName(request.target);
  RequireHeldName(database, RequireUser(), request.target);
  accounts.SetDisplayName(userId, request.target);
  return DescribeOwn();
}

void Handler::SendPasswordReset() {
  Accounts::RequireEmail(request.target);
  // The prefix keeps this count apart from that of sign-ins, so asking for resets does not use up
  // the tries at a password.
  Attempt("reset " + FoldCase(request.target));
  const std::string account = accounts.OwnerOfEmail(request.target);
  Require(!account.empty(), ErrorCode::userNotFound, "No account has this e-mail address");
  database.mails.push_back(
      ResetMail(accounts.Describe(account).Email, accounts.StartReset(account), state.options.resetFormAddress));
}

void Handler::CompletePasswordReset() {
  Attempt("");
  // The reset token is checked ahead of the hashing, so a wrong one costs no hash. The second run
  // checks it again before the password changes.
  const std::string account = accounts.RequireReset(ToText(request.value));
  Accounts::RequireNewPassword(request.secret);
  accounts.CompleteReset(account, RequireNewHash());
}

void Handler::Listen() {
  const ServiceOptions& options = state.options;
  state.audience.Listen(session, ListenerId(),
                        {.path = request.target,
                         .token = userId.empty() ? std::string() : request.token,
                         .account = userId,
                         .anyoneMayRead = AnyoneMayRead(database, state.courses, request)},
                        {.withoutSignIn = options.listenersWithoutSignIn,
                         .ofAccount = options.listenersPerAccount,
                         .publicOfAddress = options.publicListenersPerAddress});
  // The present state goes to the device under the listener's id; the request itself is answered
  // with an empty packet.
  tell(session, {ListenerId(), state.audience.reads.Read(database, request.target, Packet::Kind::children)});
}

Packet Handler::GetFile() {
  auto bytes = database.File(request.target);
  // An empty file has a value and is sent as such; only an absent one is refused.
  Require(bytes.has_value(), ErrorCode::notFound, fmt::format("There is no file \"{}\"", request.target));
  return {.bytes = std::move(*bytes)};
}

Packet Handler::Call() {
  if (request.target == kAddToBalance) {
    LimitWrites();
    return {.text = std::to_string(AddToBalance(database, RequireUser(), request.secret))};
  }
  if (request.target == kClaimInboxEntry) {
    LimitWrites();
    return {.text = ClaimInboxEntry(database, RequireUser(), request.secret)};
  }
  Require(request.target == kCheckBonuscode, ErrorCode::notFound, "There is no such function");
  // RequireUser also makes sure that `userId` is not empty for the redeeming below. Guesses at
  // codes count against the account as well as the address.
  Attempt("code " + RequireUser());
  return {.text = std::string(RedeemBonusCode(database, state.liveData, userId, request.secret))};
}

void Handler::LogEvent() {
  // A limit of 0 turns the counting off, here as in the other limits.
  const int limit = state.options.attemptsPerMinute * kEventsPerAddress;
  Require(limit == 0 || state.limiter.Allow("events " + session.peer, limit, database.Now()),
          ErrorCode::tooManyAttempts, "There are too many events");
  state.analytics.Add(database, userId, request);
}

const std::string& Handler::RequireUser() const {
  Require(!userId.empty(), ErrorCode::notSignedIn, "Nobody is signed in");
  return userId;
}

std::int64_t Handler::ListenerId() const {
  const auto id = ToNumber(request.value);
  Require(id.has_value(), ErrorCode::malformed, "A listener is named by a number");
  return *id;
}

std::string Handler::RequireNewCredential() {
  Accounts::RequireEmail(request.target);
  Accounts::RequireNewPassword(request.secret);
  Attempt("");
  // Tested before the hash is asked for, so a taken address costs no hashing, and again on the
  // second run, as another request may have taken it meanwhile.
  Require(accounts.OwnerOfEmail(request.target).empty(), ErrorCode::emailAlreadyInUse,
          "Another account has this e-mail address");
  return RequireNewHash();
}

std::string Handler::RequireNewHash() const {
  // No hash yet means that the work is still to be done; an empty one means that it was done and
  // failed.
  if (!passwordHash) throw PasswordWork{};
  Require(!passwordHash->empty(), ErrorCode::unavailable, "The service is out of memory");
  return *passwordHash;
}

void Handler::LimitWrites() {
  const int limit = state.options.writesPerMinute;
  // Requests without a user pass uncounted, as there is no account to count them against.
  Require(userId.empty() || limit == 0 || state.limiter.Allow("writes " + userId, limit, database.Now()),
          ErrorCode::tooManyAttempts, "There are too many writes; try again in a minute");
}

void Handler::LimitSending() {
  const int limit = state.options.sendsPerMinute;
  if (limit == 0) return;
  // Empty when the write sends nothing to another player. Each pair of sender and recipient has
  // its own count, so reaching the limit with one player leaves the others open.
  const std::string recipient = RecipientOfSending(userId, request);
  // Counted in the database, as they are few, so that more servers let no more through.
  Require(recipient.empty() || SharedRateLimiter(database).Allow(fmt::format("sends {} {}", userId, recipient), limit),
          ErrorCode::tooManyAttempts, "There are too many results and new matches for this player; try again later");
}

void Handler::Attempt(const std::string& subject) {
  const int limit = state.options.attemptsPerMinute;
  if (limit == 0 || passwordHash) return;  // A request that comes back with its hash has been counted.
  // Counted where every process that shares the database sees them, so that more servers give no more guesses.
  SharedRateLimiter attempts(database);
  // The address comes first: once it is over its limit, the subject is not counted. With a limit
  // of 10, one address may make 60 attempts, but 10 on any one subject.
  const bool allowed = attempts.Allow("address " + session.peer, limit * kAttemptsPerAddress) &&
                       (subject.empty() || attempts.Allow(subject, limit));
  Require(allowed, ErrorCode::tooManyAttempts, "Too many attempts; try again in a minute");
}

}  // namespace pg::backend
