#include "backend/server/server.h"

#include <boost/beast/http.hpp>
#include <future>
#include <list>
#include <set>
#include <thread>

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
// One that lets this much pile up unread is dropped.
constexpr std::size_t kMaxUnsentBytes = 16 << 20;
constexpr std::size_t kMaxFormBytes = 4096;
constexpr std::size_t kKeptBufferBytes = 4096;
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::chrono::seconds kStopTime{5};

class Visitor;

// What all connections share.
struct Site {
  // Shared with the service's thread, which may post to it after the server has gone.
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  std::optional<asio::ssl::context> tls;
  Service* service = nullptr;
  std::set<std::shared_ptr<Visitor>> visitors;
  bool stopping = false;
};

// One connection: first an HTTP request, which asks either for a page or to become a WebSocket.
class Visitor : public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(Site& site, Tcp::socket socket)
      : site(site), stream(std::move(socket), site.tls ? &*site.tls : nullptr), deadline(*site.context) {}

  void Start() {
    Socket& socket = stream.next_layer();
    socket.SendAtOnce();
    error_code ignored;
    peer = socket.tcp.remote_endpoint(ignored).address().to_string();
    deadline.expires_after(kHandshakeTime);
    deadline.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled) self->Close();
    });
    if (!socket.tls) return ReadHttp();
    socket.tls->async_handshake(asio::ssl::stream_base::server, Then([this] { ReadHttp(); }));
  }

  void Close() {
    closed = true;
    connection.reset();
    deadline.cancel();
    stream.next_layer().Close();
    site.visitors.erase(shared_from_this());
  }

 private:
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
  void ConnectToService(std::function<void(const Packet&)> receive) {
    onPacket = std::move(receive);
    connection = site.service->Connect(peer, [context = site.context, weak = weak_from_this()](Packet packet) {
      asio::post(*context, [weak, packet = std::move(packet)] {
        if (const auto self = weak.lock(); self && !self->closed) self->onPacket(packet);
      });
    });
  }

  void ReadHttp() {
    exchange = std::make_unique<Exchange>();
    exchange->request.body_limit(kMaxFormBytes);
    http::async_read(stream.next_layer(), incoming, exchange->request,
                     Then([this] { beast::websocket::is_upgrade(exchange->request.get()) ? Upgrade() : ServePage(); }));
  }

  void ServePage() {
    const auto& request = exchange->request.get();
    PagePlan plan = PlanPage(request.method_string(), request.target(), request.body());
    if (!plan.question) return SendPage(plan.render(std::nullopt));
    ConnectToService([this, render = std::move(plan.render)](const Packet& packet) {
      if (packet.kind == Packet::Kind::reply) SendPage(render(packet.error));
    });
    connection->Send(std::move(*plan.question));
  }

  void SendPage(Page page) {
    auto& response = exchange->response;
    response.result(page.status);
    response.set(http::field::content_type, page.contentType);
    response.set(http::field::cache_control, "no-store");
    response.set("Referrer-Policy", "no-referrer");  // The address of the form holds a token.
    response.keep_alive(false);
    response.body() = std::move(page.body);
    response.prepare_payload();
    http::async_write(stream.next_layer(), response, Then([this] { Close(); }));
  }

  void Upgrade() {
    Configure(stream, wire::kMaxRequestBytes);
    stream.async_accept(exchange->request.get(), Then([this] {
                          deadline.cancel();
                          exchange.reset();
                          ConnectToService([this](const Packet& packet) { Forward(packet); });
                          ReadIfThereIsRoom();
                        }));
  }

  void ReadIfThereIsRoom() {
    if (reading || closed || underWay.size() >= kMaxRequestsUnderWay || bytesUnderWay >= kMaxBytesUnderWay) return;
    reading = true;
    incoming.clear();
    if (incoming.capacity() > kKeptBufferBytes) incoming.shrink_to_fit();
    stream.async_read(incoming, Then([this] { TakeRequest(); }));
  }

  void TakeRequest() {
    if (site.stopping) return;
    reading = false;
    auto request = wire::DecodeRequest(View(incoming));
    if (!request) return Drop("it sent something malformed");
    underWay.push_back(incoming.size());
    bytesUnderWay += incoming.size();
    connection->Send(std::move(*request));
    ReadIfThereIsRoom();
  }

  void Forward(const Packet& packet) {
    if (unsentBytes > kMaxUnsentBytes) return Drop("it does not read what it is sent");
    unsentBytes += outgoing.emplace_back(wire::Encode(packet)).size();
    if (outgoing.size() == 1) Write();
    if (packet.kind != Packet::Kind::reply) return;
    bytesUnderWay -= underWay.front();
    underWay.pop_front();
    ReadIfThereIsRoom();
  }

  void Write() {
    stream.async_write(asio::buffer(outgoing.front()), Then([this] {
                         unsentBytes -= outgoing.front().size();
                         outgoing.pop_front();
                         if (!outgoing.empty()) Write();
                       }));
  }

  void Drop(std::string_view reason) {
    LogWarning("Dropped {}: {}", peer, reason);
    Close();
  }

  Site& site;
  WebSocket stream;
  asio::steady_timer deadline;
  std::string peer;
  std::unique_ptr<Exchange> exchange;
  std::unique_ptr<Service::Connection> connection;
  std::function<void(const Packet&)> onPacket;

  beast::flat_buffer incoming;
  std::list<std::size_t> underWay;  // The size of each unanswered request, oldest first.
  std::size_t bytesUnderWay = 0;
  std::list<std::string> outgoing;
  std::size_t unsentBytes = 0;
  bool reading = false;
  bool closed = false;
};

}  // namespace

class Server::Core {
 public:
  explicit Core(const ServerOptions& options) {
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
        (*site.visitors.insert(std::make_shared<Visitor>(site, std::move(socket))).first)->Start();
        return Accept();
      }
      // Most likely out of file descriptors, which trying again at once would not cure.
      LogWarning("Cannot accept a connection: {}", error.message());
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](error_code) { Accept(); });
    });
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
