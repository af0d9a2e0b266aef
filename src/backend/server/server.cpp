#include "backend/server/server.h"

#include <malloc.h>

#include <algorithm>
#include <boost/beast/http.hpp>
#include <future>
#include <list>
#include <map>
#include <set>
#include <thread>

#include "backend/server/network_address.h"
#include "backend/server/pages.h"
#include "backend/service/service.h"
#include "backend/websocket/socket.h"
#include "backend/websocket/wire.h"
#include "base/log.h"

namespace pg::backend {
namespace {

namespace http = beast::http;
using beast::error_code;

// A device that has this much under way is not read from until it has its answers, so it cannot crowd out others.
constexpr std::size_t kMaxRequestsUnderWay = 8;
constexpr std::size_t kMaxBytesUnderWay = 1 << 20;
// One that lets this much pile up unread is dropped; the service builds no reply for it beyond that.
constexpr std::size_t kMaxUnsentBytes = 16 << 20;
constexpr std::size_t kMaxFormBytes = 4096;
constexpr std::size_t kKeptBufferBytes = 4096;
constexpr std::size_t kReadBytes = 64 << 10;  // Of a message at a time, so that what it holds is counted as it grows.
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::chrono::seconds kStopTime{5};
// For lines that many connections can cause in the same way.
constexpr std::chrono::seconds kRepeatedLogInterval{10};
// After connections have closed, what they freed goes back to the system, once for all that close meanwhile.
constexpr std::chrono::seconds kTrimDelay{1};
// Connections that only ask for a page, such as `/health`, admitted beyond the limits when no other can make room.
constexpr std::size_t kPageRoom = 16;
// Of what unfinished messages may hold, what one address may.
constexpr std::size_t kSharesOfUnfinished = 4;
// How long a message may pause, and how long it has before it is held to the least rate.
constexpr std::chrono::seconds kMessagePause{10};

class Visitor;

// What all connections share.
struct Site {
  explicit Site(const ServerOptions& options) : options(options) {}

  void ReturnFreedMemory() {
    if (std::exchange(trimming, true)) return;
    trimTimer.expires_after(kTrimDelay);
    trimTimer.async_wait([this](beast::error_code cancelled) {
      trimming = false;
      if (!cancelled) malloc_trim(0);
    });
  }

  const ServerOptions options;
  // Shared with the service's thread, which may post to it after the server has gone.
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  std::optional<asio::ssl::context> tls;
  Service* service = nullptr;
  std::set<std::shared_ptr<Visitor>> visitors;
  // What the limits count: each connection that is not only asking for a page beyond them.
  struct Address {
    std::size_t connections = 0;
    std::list<Visitor*> withoutSignIn;  // Oldest first, so that it makes room first.
    std::list<Visitor*> all;            // Oldest first too.
  };
  std::map<std::string, Address> addresses;
  std::list<Visitor*> withoutSignIn;                    // Of every address.
  std::map<std::string, std::list<Visitor*>> accounts;  // Those signed in to each, oldest first.
  std::size_t connections = 0;
  std::size_t pageGuests = 0;
  // Messages that have begun and not finished, by what each holds: of all addresses, and of each.
  struct Unfinished {
    std::size_t bytes = 0;
    std::set<std::pair<std::size_t, Visitor*>> largest;  // Smallest first.
  };
  Unfinished unfinished;
  std::map<std::string, Unfinished> unfinishedByAddress;
  asio::steady_timer trimTimer{*context};
  RepeatedLog log{kRepeatedLogInterval};
  bool trimming = false;
  bool stopping = false;
};

// One connection: first an HTTP request, which asks either for a page or to become a WebSocket.
class Visitor : public std::enable_shared_from_this<Visitor> {
 public:
  // `pageOnly`: admitted beyond the limits, for a page and nothing else.
  Visitor(Site& site, Tcp::socket socket, std::string peer, bool pageOnly)
      : site(site),
        stream(std::move(socket), site.tls ? &*site.tls : nullptr),
        deadline(*site.context),
        peer(std::move(peer)),
        pageOnly(pageOnly) {
    if (pageOnly) {
      ++site.pageGuests;
      return;
    }
    ++site.connections;
    Site::Address& address = site.addresses[this->peer];
    ++address.connections;
    placeAmongAll = address.all.insert(address.all.end(), this);
    JoinQueue();
  }

  void Start() {
    Socket& socket = stream.next_layer();
    socket.SendAtOnce();
    AwaitSignIn(accepted + std::min<std::chrono::seconds>(kHandshakeTime, site.options.signInTime));
    if (!socket.tls) return ReadHttp();
    socket.tls->async_handshake(asio::ssl::stream_base::server, Then([this] { ReadHttp(); }));
  }

  void Close() {
    const auto self = shared_from_this();
    StopServing();
    Release();
    deadline.cancel();
    stream.next_layer().Close();
    if (site.visitors.erase(self) > 0) site.ReturnFreedMemory();
  }

  // Closes the connection for a newcomer, whose place it takes at once.
  void MakeRoom() { Dismiss("it makes room for another connection"); }
  void MakeRoomInAccount() { Dismiss("it makes room for another connection of its account"); }

 private:
  using close_code = beast::websocket::close_code;
  static constexpr std::size_t kMaxCloseReasonBytes = 123;

  struct Exchange {
    http::request_parser<http::string_body> request;
    http::response<http::string_body> response;
  };

  // A handler that goes on with `next`, unless the connection has failed or been closed.
  struct Continuation {
    void operator()(error_code error, std::size_t /*bytes*/ = 0) const {
      if (!self->closed) error ? self->Close() : next();
    }
    std::shared_ptr<Visitor> self;
    std::function<void()> next;
  };
  Continuation Then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }

  // `receive` runs on the server's thread, while the connection is open.
  void ConnectToService(std::function<void(Delivery)> receive, std::shared_ptr<Backlog> counted = nullptr) {
    onDelivery = std::move(receive);
    backlog = counted;
    connection = site.service->Connect(
        peer,
        [context = site.context, weak = weak_from_this()](Delivery delivery) {
          asio::post(*context, [weak, delivery = std::move(delivery)]() mutable {
            if (const auto self = weak.lock(); self && !self->closed) self->onDelivery(std::move(delivery));
          });
        },
        std::move(counted));
  }

  void ReadHttp() {
    exchange = std::make_unique<Exchange>();
    exchange->request.body_limit(kMaxFormBytes);
    http::async_read(stream.next_layer(), incoming, exchange->request,
                     [self = shared_from_this()](error_code error, std::size_t) { self->TakeHttp(error); });
  }

  void TakeHttp(error_code error) {
    if (closed) return;
    if (error == http::error::body_limit) return SendPage({.status = 413, .body = "the request is too large\n"});
    if (error == http::error::header_limit) return SendPage({.status = 431, .body = "the headers are too large\n"});
    if (error) return Close();
    beast::websocket::is_upgrade(exchange->request.get()) ? Upgrade() : ServePage();
  }

  void ServePage() {
    const auto& request = exchange->request.get();
    const bool head = request.method() == http::verb::head;
    PagePlan plan = PlanPage(head ? "GET" : request.method_string(), request.target(), request.body());
    if (!plan.question) return SendPage(plan.render(std::nullopt));
    ConnectToService([this, render = std::move(plan.render)](const Delivery& delivery) {
      if (delivery.Shared().kind == Packet::Kind::reply) SendPage(render(delivery.Shared().error));
    });
    connection->Send(std::move(*plan.question));
  }

  // Answers what the request asked, or why it cannot be read, and hangs up.
  void SendPage(Page page) {
    auto& response = exchange->response;
    response.result(page.status);
    response.set(http::field::content_type, page.contentType);
    response.set(http::field::cache_control, "no-store");
    response.set("Referrer-Policy", "no-referrer");  // The address of the form holds a token.
    response.keep_alive(false);
    response.body() = std::move(page.body);
    response.prepare_payload();
    if (exchange->request.is_header_done() && exchange->request.get().method() == http::verb::head) {
      response.body().clear();  // The length stays that of the page, as a HEAD request is answered.
    }
    http::async_write(stream.next_layer(), response, Then([this] { Close(); }));
  }

  void Upgrade() {
    if (pageOnly) {
      site.log.Write(LogLevel::warning, "full",
                     fmt::format("Refused a connection from {}: the limits are reached", peer));
      return Close();
    }
    Configure(stream, wire::kMaxRequestBytes);
    stream.async_accept(exchange->request.get(), Then([this] {
                          upgraded = true;
                          if (!signedIn) AwaitSignIn(accepted + site.options.signInTime);
                          exchange.reset();
                          ConnectToService([this](Delivery delivery) { Forward(std::move(delivery)); },
                                           std::make_shared<Backlog>(kMaxUnsentBytes));
                          ReadIfThereIsRoom();
                        }));
  }

  void ReadIfThereIsRoom() {
    if (reading || closed || overdue || underWay.size() >= kMaxRequestsUnderWay || bytesUnderWay >= kMaxBytesUnderWay)
      return;
    reading = true;
    incoming.clear();
    if (incoming.capacity() > kKeptBufferBytes) incoming.shrink_to_fit();
    ReadPart();
  }

  void ReadPart() {
    stream.async_read_some(incoming, kReadBytes, Then([this] { TakePart(); }));
  }

  void TakePart() {
    if (!stream.is_message_done()) {
      if (unfinishedBytes == 0) messageBegun = std::chrono::steady_clock::now();
      HoldUnfinished(incoming.size());
      if (!KeepWithinBudget()) return;
      AwaitRestOfMessage();
      return ReadPart();
    }
    ForgetUnfinished();
    TakeRequest();
  }

  void HoldUnfinished(std::size_t bytes) {
    ForgetUnfinished();
    if (bytes == 0) return;
    for (Site::Unfinished* sum : {&site.unfinished, &site.unfinishedByAddress[peer]}) {
      sum->bytes += bytes;
      sum->largest.emplace(bytes, this);
    }
    unfinishedBytes = bytes;
  }

  void ForgetUnfinished() {
    if (unfinishedBytes == 0) return;
    messageDeadline.cancel();
    const auto address = site.unfinishedByAddress.find(peer);
    for (Site::Unfinished* sum : {&site.unfinished, &address->second}) {
      sum->bytes -= unfinishedBytes;
      sum->largest.erase({unfinishedBytes, this});
    }
    if (address->second.largest.empty()) site.unfinishedByAddress.erase(address);
    unfinishedBytes = 0;
  }

  // Beyond its address's share, or beyond all of the budget, the largest unfinished message goes, whichever it is.
  // Gives whether this connection's is still coming.
  bool KeepWithinBudget() {
    const std::size_t budget = site.options.unfinishedMessageBytes;
    if (budget == 0) return true;
    const auto self = shared_from_this();
    for (const bool ofAddress : {true, false}) {
      while (!closed) {
        const auto sum = site.unfinishedByAddress.find(peer);
        const Site::Unfinished& held = ofAddress ? sum->second : site.unfinished;
        if (held.bytes <= (ofAddress ? budget / kSharesOfUnfinished : budget)) break;
        held.largest.rbegin()->second->Drop("the server holds too much of messages that are not finished",
                                            close_code::try_again_later);
      }
    }
    return !closed;
  }

  // A message has to keep coming: after a pause, at `leastMessageBytesPerSecond` since it began.
  void AwaitRestOfMessage() {
    const std::size_t rate = site.options.leastMessageBytesPerSecond;
    if (rate == 0) return;
    const auto now = std::chrono::steady_clock::now();
    const auto earned = std::chrono::milliseconds(incoming.size() * 1000 / rate);
    messageDeadline.expires_at(std::min(now + kMessagePause, messageBegun + kMessagePause + earned));
    messageDeadline.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled && !self->closed && self->unfinishedBytes > 0) {
        self->Drop("it sends a message too slowly", close_code::policy_error);
      }
    });
  }

  void TakeRequest() {
    if (site.stopping) return;
    reading = false;
    if ((heldBack = overdue)) return;
    wire::Fault fault;
    auto request = wire::DecodeRequest(View(incoming), &fault);
    if (!request && !fault.id) return Drop(fault.reason, close_code::policy_error);
    bytesUnderWay += incoming.size();
    if (request) {
      underWay.push_back({incoming.size(), std::nullopt, request->operation});
      connection->Send(std::move(*request));
    } else {
      underWay.push_back(
          {incoming.size(), Packet{.id = *fault.id, .error = Error{ErrorCode::malformed, fault.reason}}});
      SendOwnAnswer();
    }
    ReadIfThereIsRoom();
  }

  // An answer of the server's own keeps its place among those of the service.
  void SendOwnAnswer() {
    if (underWay.empty() || !underWay.front().ownAnswer) return;
    Packet answer = std::move(*underWay.front().ownAnswer);
    Forward(std::move(answer), false);
  }

  // `counted`: by the service, in the backlog.
  void Forward(Delivery delivery, bool counted = true) {
    if (closed) return;
    if (unsentBytes > kMaxUnsentBytes || backlog->overflowed) return Drop("it does not read what it is sent");
    const bool reply = delivery.Shared().kind == Packet::Kind::reply;
    const bool succeeded = reply && !delivery.Shared().error;
    const std::optional<Account>& account = delivery.Shared().account;
    Outgoing& message = outgoing.emplace_back();
    message.counted = counted ? delivery.shared->size : 0;
    message.own = wire::IdPart(delivery.id);
    if (delivery.shared.use_count() == 1) {
      message.own += wire::WithoutId(delivery.Shared());
    } else {
      const SharedPacket& shared = *delivery.shared;
      std::call_once(shared.encodeOnce, [&] { shared.wireForm = wire::WithoutId(shared.packet); });
      message.shared = std::move(delivery.shared);
    }
    unsentBytes += message.Size();
    if (outgoing.size() == 1) Write();
    if (!reply) return;
    if (succeeded && account) SignIn(account->UserId);
    if (succeeded && EndsSignIn(underWay.front().operation)) SignOut();
    bytesUnderWay -= underWay.front().bytes;
    underWay.pop_front();
    LeaveIfOverdue();
    SendOwnAnswer();
    ReadIfThereIsRoom();
  }

  void Write() {
    stream.async_write(outgoing.front().Buffers(), Then([this] {
                         unsentBytes -= outgoing.front().Size();
                         backlog->bytes -= outgoing.front().counted;
                         outgoing.pop_front();
                         if (!outgoing.empty()) return Write();
                         LeaveIfOverdue();
                       }));
  }

  // Says why in a closing frame, unless the connection is too far behind to hear it.
  void Drop(std::string_view reason, std::optional<close_code> code = std::nullopt) {
    site.log.Write(LogLevel::warning, std::string(reason), fmt::format("Dropped {}: {}", peer, reason));
    if (!code || !outgoing.empty()) return Close();
    StopServing();
    incoming = {};  // Nothing reads into it now, and the closing handshake may take a while.
    stream.async_close({*code, std::string(reason.substr(0, kMaxCloseReasonBytes))},
                       [self = shared_from_this()](error_code) { self->Close(); });
  }

  static constexpr char kLate[] = "nobody has signed in on it in time";

  // Once the time is up, the connection reads nothing more, and closes as soon as it has answered what it has read, so
  // that the client may send the rest again on another. A sign-in among those answers lets it go on.
  void AwaitSignIn(std::chrono::steady_clock::time_point until) {
    deadline.expires_at(until);
    deadline.async_wait([self = shared_from_this()](error_code cancelled) {
      if (cancelled || self->closed || self->signedIn) return;
      if (!self->upgraded) return self->Close();
      self->overdue = true;
      self->deadline.expires_after(kHandshakeTime);
      self->deadline.async_wait([self](error_code cancelled) {
        if (!cancelled && !self->signedIn) self->Close();
      });
      self->LeaveIfOverdue();
    });
  }

  void LeaveIfOverdue() {
    if (overdue && !signedIn && underWay.empty() && outgoing.empty()) Dismiss(kLate);
  }

  static bool EndsSignIn(Operation operation) {
    return operation == Operation::signOut || operation == Operation::deleteAccount;
  }

  // Counts among the connections of `account`, of which the oldest make room beyond the limit.
  void SignIn(const std::string& account) {
    if (signedIn && this->account == account) return;
    LeaveAccount();
    this->account = account;
    auto& ofAccount = site.accounts[account];
    placeInAccount = ofAccount.insert(ofAccount.end(), this);
    const std::size_t limit = site.options.connectionsPerAccount;
    while (limit != 0 && ofAccount.size() > limit) ofAccount.front()->MakeRoomInAccount();
    if (std::exchange(signedIn, true)) return;
    deadline.cancel();
    LeaveQueue();
    if (!std::exchange(overdue, false)) return;
    if (heldBack) return TakeRequest();
    ReadIfThereIsRoom();
  }

  // From now on it is a connection without a sign-in again: the first to make room, and closed unless one comes in
  // time.
  void SignOut() {
    if (!std::exchange(signedIn, false)) return;
    LeaveAccount();
    JoinQueue();
    AwaitSignIn(std::chrono::steady_clock::now() + site.options.signInTime);
  }

  void LeaveAccount() {
    if (account.empty()) return;
    const auto ofAccount = site.accounts.find(account);
    ofAccount->second.erase(placeInAccount);
    if (ofAccount->second.empty()) site.accounts.erase(ofAccount);
    account.clear();
  }

  // Gives up its place in the limits at once, and then closes. A WebSocket that has nothing under way is told in a
  // closing frame to come back when it has something to send.
  void Dismiss(std::string_view reason) {
    Release();
    if (!upgraded || !underWay.empty() || !outgoing.empty()) {
      site.log.Write(LogLevel::warning, std::string(reason), fmt::format("Dropped {}: {}", peer, reason));
      return Close();
    }
    Drop(reason, static_cast<close_code>(kCloseWithoutSignIn));
  }

  void JoinQueue() {
    placeInAll = site.withoutSignIn.insert(site.withoutSignIn.end(), this);
    Site::Address& address = site.addresses.at(peer);
    placeInAddress = address.withoutSignIn.insert(address.withoutSignIn.end(), this);
    queued = true;
  }

  void LeaveQueue() {
    if (!std::exchange(queued, false)) return;
    site.withoutSignIn.erase(placeInAll);
    site.addresses.at(peer).withoutSignIn.erase(placeInAddress);
  }

  void Release() {
    if (std::exchange(released, true)) return;
    if (pageOnly) {
      --site.pageGuests;
      return;
    }
    LeaveQueue();
    LeaveAccount();
    --site.connections;
    const auto address = site.addresses.find(peer);
    address->second.all.erase(placeAmongAll);
    if (--address->second.connections == 0) site.addresses.erase(address);
  }

  // Hears no more from the service, and reads nothing more.
  void StopServing() {
    closed = true;
    connection.reset();
    ForgetUnfinished();
  }

  // One message: `own` alone, or followed by the part that other connections are sent too.
  struct Outgoing {
    std::string own;
    std::shared_ptr<const SharedPacket> shared;
    std::size_t counted = 0;  // In the backlog.

    std::size_t Size() const { return own.size() + (shared ? shared->wireForm.size() : 0); }
    std::array<asio::const_buffer, 2> Buffers() const {
      return {asio::buffer(own), shared ? asio::buffer(shared->wireForm) : asio::const_buffer()};
    }
  };

  Site& site;
  WebSocket stream;
  asio::steady_timer deadline;
  asio::steady_timer messageDeadline{*site.context};
  std::chrono::steady_clock::time_point messageBegun;
  const std::chrono::steady_clock::time_point accepted = std::chrono::steady_clock::now();
  const std::string peer;
  std::unique_ptr<Exchange> exchange;
  std::unique_ptr<Service::Connection> connection;
  std::function<void(Delivery)> onDelivery;
  std::shared_ptr<Backlog> backlog;

  beast::flat_buffer incoming;
  std::size_t unfinishedBytes = 0;  // Counted in the site's sum, while a message is coming in.
  struct UnderWay {
    std::size_t bytes;
    std::optional<Packet> ownAnswer;  // For a request that the service is not asked.
    Operation operation = Operation::hello;
  };
  std::list<UnderWay> underWay;  // Each unanswered request, oldest first.
  std::size_t bytesUnderWay = 0;
  std::list<Outgoing> outgoing;
  std::size_t unsentBytes = 0;
  bool reading = false;
  bool closed = false;
  const bool pageOnly;
  bool upgraded = false;
  bool signedIn = false;
  bool overdue = false;   // For a sign-in: it reads no more, and waits for its answers.
  bool heldBack = false;  // A request that has come in since.
  bool released = false;
  bool queued = false;  // Among those without a sign-in, at these places:
  std::list<Visitor*>::iterator placeInAll, placeInAddress;
  std::list<Visitor*>::iterator placeAmongAll;  // Of its address.
  std::string account;                          // Which it is signed in to, at this place among its connections.
  std::list<Visitor*>::iterator placeInAccount;
};

}  // namespace

class Server::Core {
 public:
  explicit Core(const ServerOptions& options) : site(options) {
    const Tcp::endpoint endpoint(asio::ip::make_address(options.host), static_cast<std::uint16_t>(options.port));
    if (!options.certificateChain.empty()) {
      site.tls.emplace(asio::ssl::context::tls_server);
      SSL_CTX_set_min_proto_version(site.tls->native_handle(), TLS1_2_VERSION);
      site.tls->use_certificate_chain_file(options.certificateChain);
      site.tls->use_private_key_file(options.privateKey, asio::ssl::context::pem);
    } else if (!endpoint.address().is_loopback()) {
      throw std::runtime_error("Listening beyond this machine needs a certificate");
    }
    acceptor = Tcp::acceptor(*site.context, endpoint);
    port = acceptor.local_endpoint().port();
  }

  ~Core() {
    if (!thread.joinable()) return;
    std::promise<void> stopped;
    asio::post(*site.context, [&] {
      site.stopping = true;
      acceptor.close();
      stopped.set_value();
    });
    stopped.get_future().wait();
    site.service->Settle(kStopTime);
    asio::post(*site.context, [this] {
      for (const auto& visitor : std::set(site.visitors)) visitor->Close();
      site.trimTimer.cancel();
    });
    keepRunning.reset();
    thread.join();
  }

  void Serve(Service& service) {
    site.service = &service;
    Accept();
    thread = std::thread([this] { site.context->run(); });
  }

  int port = 0;

 private:
  void Accept() {
    acceptor.async_accept([this](error_code error, Tcp::socket socket) {
      if (site.stopping) return;
      if (!error) {
        Admit(std::move(socket));
        return Accept();
      }
      // Most likely out of file descriptors, which trying again at once would not cure.
      site.log.Write(LogLevel::warning, "accept", fmt::format("Cannot accept a connection: {}", error.message()));
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](error_code) { Accept(); });
    });
  }

  // At a limit, the oldest connection on which nobody has signed in makes room. Where none can, a few more are let in
  // for a page, such as `/health`, and anything else is closed at once, before it costs more than its socket.
  void Admit(Tcp::socket socket) {
    error_code ignored;
    std::string peer = NetworkOf(socket.remote_endpoint(ignored).address().to_string());
    const auto& options = site.options;
    const auto same = site.addresses.find(peer);
    const std::size_t ofSame = same == site.addresses.end() ? 0 : same->second.connections;
    const bool crowded = options.connectionsPerAddress != 0 && same != site.addresses.end() &&
                         same->second.connections >= options.connectionsPerAddress;
    bool room = !crowded || MakeRoom(same->second.withoutSignIn);
    if (room && options.connections != 0 && site.connections >= options.connections) {
      room = MakeRoom(site.withoutSignIn) || MakeRoomAtLargest(ofSame);
    }
    if (room || site.pageGuests < kPageRoom) {
      const auto visitor = std::make_shared<Visitor>(site, std::move(socket), std::move(peer), !room);
      site.visitors.insert(visitor);
      return visitor->Start();
    }
    socket.close(ignored);
    const char* const reason = crowded ? "that address has as many as it may" : "the server has as many as it takes";
    site.log.Write(LogLevel::warning, reason, fmt::format("Refused a connection from {}: {}", peer, reason));
  }

  // Where every connection has a sign-in, the address that holds the most gives up its oldest, as long as it holds more
  // than the newcomer's would then, so that many addresses together cannot crowd out one that holds a few.
  bool MakeRoomAtLargest(std::size_t ofNewcomer) {
    const auto largest =
        std::ranges::max_element(site.addresses, {}, [](const auto& address) { return address.second.connections; });
    if (largest == site.addresses.end() || largest->second.connections <= ofNewcomer + 1) return false;
    largest->second.all.front()->MakeRoom();
    return true;
  }

  static bool MakeRoom(const std::list<Visitor*>& withoutSignIn) {
    if (withoutSignIn.empty()) return false;
    withoutSignIn.front()->MakeRoom();
    return true;
  }

  Site site;
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(*site.context);
  Tcp::acceptor acceptor{*site.context};
  asio::steady_timer pause{*site.context};
  std::thread thread;
};

Server::Server(const ServerOptions& options) : core(std::make_unique<Core>(options)) {}

Server::~Server() = default;

int Server::Port() const { return core->port; }

void Server::Serve(Service& service) { core->Serve(service); }

}  // namespace pg::backend
