#include "backend/server/server.h"

#include <malloc.h>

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
  std::map<std::string, std::size_t> visitorsByAddress;
  std::size_t unfinishedBytes = 0;
  asio::steady_timer trimTimer{*context};
  RepeatedLog log{kRepeatedLogInterval};
  bool trimming = false;
  bool stopping = false;
};

// One connection: first an HTTP request, which asks either for a page or to become a WebSocket.
class Visitor : public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(Site& site, Tcp::socket socket, std::string peer)
      : site(site),
        stream(std::move(socket), site.tls ? &*site.tls : nullptr),
        deadline(*site.context),
        peer(std::move(peer)) {
    ++site.visitorsByAddress[this->peer];
  }

  void Start() {
    Socket& socket = stream.next_layer();
    socket.SendAtOnce();
    deadline.expires_after(kHandshakeTime);
    deadline.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled) self->Close();
    });
    if (!socket.tls) return ReadHttp();
    socket.tls->async_handshake(asio::ssl::stream_base::server, Then([this] { ReadHttp(); }));
  }

  void Close() {
    const auto self = shared_from_this();
    StopServing();
    deadline.cancel();
    stream.next_layer().Close();
    if (site.visitors.erase(self) == 0) return;
    if (--site.visitorsByAddress[peer] == 0) site.visitorsByAddress.erase(peer);
    site.ReturnFreedMemory();
  }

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
    Configure(stream, wire::kMaxRequestBytes);
    stream.async_accept(exchange->request.get(), Then([this] {
                          deadline.cancel();
                          exchange.reset();
                          ConnectToService([this](Delivery delivery) { Forward(std::move(delivery)); },
                                           std::make_shared<Backlog>(kMaxUnsentBytes));
                          ReadIfThereIsRoom();
                        }));
  }

  void ReadIfThereIsRoom() {
    if (reading || closed || underWay.size() >= kMaxRequestsUnderWay || bytesUnderWay >= kMaxBytesUnderWay) return;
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
      site.unfinishedBytes += incoming.capacity() - std::exchange(unfinishedBytes, incoming.capacity());
      if (site.unfinishedBytes <= site.options.unfinishedMessageBytes || site.options.unfinishedMessageBytes == 0) {
        return ReadPart();
      }
      return Drop("the server holds too much of messages that are not finished", close_code::try_again_later);
    }
    ForgetUnfinished();
    TakeRequest();
  }

  void ForgetUnfinished() { site.unfinishedBytes -= std::exchange(unfinishedBytes, 0); }

  void TakeRequest() {
    if (site.stopping) return;
    reading = false;
    wire::Fault fault;
    auto request = wire::DecodeRequest(View(incoming), &fault);
    if (!request && !fault.id) return Drop(fault.reason, close_code::policy_error);
    bytesUnderWay += incoming.size();
    if (request) {
      underWay.push_back({incoming.size()});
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
    bytesUnderWay -= underWay.front().bytes;
    underWay.pop_front();
    SendOwnAnswer();
    ReadIfThereIsRoom();
  }

  void Write() {
    stream.async_write(outgoing.front().Buffers(), Then([this] {
                         unsentBytes -= outgoing.front().Size();
                         backlog->bytes -= outgoing.front().counted;
                         outgoing.pop_front();
                         if (!outgoing.empty()) Write();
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
  };
  std::list<UnderWay> underWay;  // Each unanswered request, oldest first.
  std::size_t bytesUnderWay = 0;
  std::list<Outgoing> outgoing;
  std::size_t unsentBytes = 0;
  bool reading = false;
  bool closed = false;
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

  // A connection beyond the limits is closed at once, before it costs more than its socket.
  void Admit(Tcp::socket socket) {
    error_code ignored;
    std::string peer = NetworkOf(socket.remote_endpoint(ignored).address().to_string());
    const auto& options = site.options;
    const auto same = site.visitorsByAddress.find(peer);
    const bool full = options.connections != 0 && site.visitors.size() >= options.connections;
    const bool crowded = options.connectionsPerAddress != 0 && same != site.visitorsByAddress.end() &&
                         same->second >= options.connectionsPerAddress;
    if (!full && !crowded) {
      (*site.visitors.insert(std::make_shared<Visitor>(site, std::move(socket), std::move(peer))).first)->Start();
      return;
    }
    socket.close(ignored);
    const char* const reason = full ? "the server has as many as it takes" : "that address has as many as it may";
    site.log.Write(LogLevel::warning, reason, fmt::format("Refused a connection from {}: {}", peer, reason));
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
