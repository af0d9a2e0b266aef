/*
 * Carries requests and packets between the game and a server over one WebSocket. The game's calls
 * post work to the network thread, where a line resolves, dials, secures and upgrades a
 * connection, then writes requests and reads packets; what arrives waits in a mailbox until the
 * game takes it. A lost connection fails the unanswered requests and is tried again after a
 * growing delay, while one closed for want of a sign-in rests quietly until there is something to
 * send.
 */
#include "backend/websocket/websocket_transport.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "backend/websocket/server_address.h"
#include "backend/websocket/socket.h"
#include "backend/websocket/wire.h"
#include "base/log.h"

namespace pg::backend {

class NetworkThread {
 public:
  // Lets run() return. The members go in reverse order, so the thread is joined before the work
  // guard and the context are destroyed.
  ~NetworkThread() { context.stop(); }

  asio::io_context context;

 private:
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
  std::jthread thread{[this] { context.run(); }};
};

namespace {

using beast::error_code;

constexpr std::chrono::milliseconds kFirstRetry{200};
constexpr std::chrono::milliseconds kLongestRetry{8000};

// Where the network thread leaves packets for the game's.
class Mailbox {
 public:
  // Called before the request is posted, so that its answer cannot come first and a flush right
  // after sending waits for it.
  void Expect(std::int64_t id) {
    const std::lock_guard lock(mutex);
    unanswered.insert(id);
  }

  void Put(Packet packet) {
    const std::lock_guard lock(mutex);
    // A request is answered once: a second reply to the same id, or one nobody expects, is
    // dropped. Other kinds of packet pass.
    if (packet.kind == Packet::Kind::reply && unanswered.erase(packet.id) == 0) return;
    packets.push_back(std::move(packet));
    if (unanswered.empty()) allAnswered.notify_all();
  }

  void Fail(std::int64_t id) { Put({.id = id, .error = Error{ErrorCode::offline, "The server is not reachable"}}); }

  std::vector<Packet> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(packets, {});
  }

  // Returns at the limit even if answers are missing. The answers stay in the mailbox for Take.
  void AwaitAnswers(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    allAnswered.wait_for(lock, limit, [this] { return unanswered.empty(); });
  }

 private:
  std::mutex mutex;
  std::condition_variable allAnswered;
  std::set<std::int64_t> unanswered;
  std::vector<Packet> packets;
};

// One try at being connected. Its handlers keep it alive after it has been given up.
struct Attempt {
  Attempt(asio::io_context& context, asio::ssl::context* tls) : stream(Tcp::socket(context), tls) {}

  WebSocket stream;
  beast::flat_buffer incoming;
  // A list, because a write refers to the front string while others are added behind it, and its
  // elements do not move.
  std::list<std::string> outgoing;
  bool open = false;
};

// The connection to the server. Apart from the public fields, only the network thread touches it.
class Line : public std::enable_shared_from_this<Line> {
 public:
  Line(asio::io_context& context, const WebSocketOptions& options)
      : context(context),
        address(ServerAddress::Parse(options.address)),
        authorityFile(options.authorityFile),
        resolver(context),
        timer(context) {}

  void Start() {
    if (!address) {
      LogError("The server address must begin with wss://, or with ws:// for this machine");
      // Makes Send fail each request at once, as there will be no attempt to carry it.
      connected = false;
      return;
    }
    if (address->secure) PrepareTls();
    Connect();
  }

  void Send(const Request& request) {
    // False from a loss until the next Open, so requests are not queued for a server that is away.
    // While resting it stays true.
    if (!connected) return mailbox.Fail(request.id);
    if (std::exchange(resting, false)) {
      woken = true;
      Connect();
    }
    // The text is kept until the reply, for Rest to send again; the queue gets its own copy.
    const std::string& message = underWay[request.id] = wire::Encode(request);
    attempt->outgoing.push_back(message);
    // The message being written stays in the queue until it is done, so a size of 1 means that no
    // write is under way. The stream allows one at a time.
    if (attempt->open && attempt->outgoing.size() == 1) Write();
  }

  void Stop() {
    if (attempt) attempt->stream.next_layer().Close();
    // Handlers still to come find another attempt than their own and do nothing.
    attempt.reset();
    timer.cancel();
    // The retry handler may already be queued, too late for cancel, and looks at this instead.
    stopped = true;
  }

  Mailbox mailbox;
  // True during the first attempt too: what the game asks for at its start waits for that.
  std::atomic<bool> connected = true;

 private:
  void PrepareTls() {
    tls.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    tls->set_verify_mode(asio::ssl::verify_peer);
    error_code error;
    authorityFile.empty() ? tls->set_default_verify_paths(error) : tls->load_verify_file(authorityFile, error);
    if (error) LogError("Cannot load the trusted certificates: {}", error.message());
  }

  // A handler that goes on with `next`, unless the attempt has failed or been given up.
  template <class Next>
  auto Then(Next next) {
    // Holding the attempt keeps its address from being reused, so comparing pointers is enough to
    // tell an old one from the current one.
    return [self = shared_from_this(), current = attempt, next](error_code error, auto... results) -> void {
      if (self->attempt != current) return;
      error ? self->Lose(error.message()) : next(results...);
    };
  }

  void Connect() {
    attempt = std::make_shared<Attempt>(context, tls ? &*tls : nullptr);
    // One limit for all steps up to Open, from resolving to the upgrade. Setting it also cancels
    // an earlier wait on the timer.
    timer.expires_after(kHandshakeTime);
    timer.async_wait([self = shared_from_this(), current = attempt](error_code cancelled) {
      // An expired wait may already be queued when Open cancels the timer, hence the look at
      // `open`.
      if (!cancelled && self->attempt == current && !current->open) self->Lose("no answer");
    });
    resolver.async_resolve(address->host, address->port,
                           Then([this](const Tcp::resolver::results_type& found) { Dial(found); }));
  }

  void Dial(const Tcp::resolver::results_type& found) {
    std::vector<Tcp::endpoint> endpoints(found.begin(), found.end());
    if (!tls) std::erase_if(endpoints, [](const Tcp::endpoint& at) { return !at.address().is_loopback(); });
    if (endpoints.empty()) return Lose("only wss:// may leave this machine");
    asio::async_connect(attempt->stream.next_layer().tcp, endpoints, Then([this](const Tcp::endpoint&) { Secure(); }));
  }

  void Secure() {
    Socket& socket = attempt->stream.next_layer();
    socket.SendAtOnce();
    if (!socket.tls) return Upgrade();
    SSL_set_tlsext_host_name(socket.tls->native_handle(), address->host.c_str());
    // Verifying the peer covers the chain of certificates; this adds that the certificate is for
    // this host. Both this and the name sent to the server have to be set before the handshake.
    socket.tls->set_verify_callback(asio::ssl::host_name_verification(address->host));
    socket.tls->async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
  }

  void Upgrade() {
    Configure(attempt->stream, wire::kMaxPacketBytes);
    attempt->stream.async_handshake(address->authority, address->path, Then([this] { Open(); }));
  }

  void Open() {
    attempt->open = true;
    timer.cancel();
    retryDelay = kFirstRetry;
    // `connected` starts out true, so a first attempt that succeeds asks for no resync. The resync
    // is put before reading starts, and so comes ahead of all that this connection brings.
    const bool wasLost = !connected.exchange(true);
    if (wasLost) LogInfo("Connected to the server");
    // Listeners that the last connection had are not on this one.
    if (wasLost || std::exchange(woken, false)) mailbox.Put({.kind = Packet::Kind::resync});
    Read();
    if (!attempt->outgoing.empty()) Write();
  }

  void Read() {
    attempt->stream.async_read(
        attempt->incoming, [self = shared_from_this(), current = attempt](error_code error, std::size_t) {
          if (self->attempt != current) return;
          // Looked at before the general error, because Lose would fail the requests and report
          // the server as unreachable.
          if (error == beast::websocket::error::closed && current->stream.reason().code == kCloseWithoutSignIn) {
            return self->Rest();
          }
          error ? self->Lose(error.message()) : self->TakePacket();
        });
  }

  // The server has closed a connection on which nobody has signed in, having answered whatever it read of it, and takes
  // another when there is something to send: at once, for what it has not read.
  void Rest() {
    std::exchange(attempt, nullptr)->stream.next_layer().Close();
    resting = true;
    if (underWay.empty()) return;
    resting = false;
    woken = true;
    Connect();
    // The new attempt is not open yet, so these wait in its queue, in order of id, until Open
    // writes them.
    for (const auto& [id, message] : underWay) attempt->outgoing.push_back(message);
  }

  void TakePacket() {
    auto packet = wire::DecodePacket(View(attempt->incoming));
    if (!packet) return Lose("it sent something malformed");
    // Not before decoding, which reads straight from this buffer; and not after the next read,
    // which would append to it.
    attempt->incoming.clear();
    if (packet->kind == Packet::Kind::reply) underWay.erase(packet->id);
    mailbox.Put(std::move(*packet));
    Read();
  }

  void Write() {
    const auto written = [this](std::size_t) {
      attempt->outgoing.pop_front();
      if (!attempt->outgoing.empty()) Write();
    };
    attempt->stream.async_write(asio::buffer(attempt->outgoing.front()), Then(written));
  }

  void Lose(const std::string& reason) {
    if (connected.exchange(false)) LogWarning("The server is not reachable: {}", reason);
    // Clearing the attempt silences its other handlers, so one failure is handled once.
    std::exchange(attempt, nullptr)->stream.next_layer().Close();
    for (const auto& [id, message] : std::exchange(underWay, {})) mailbox.Fail(id);

    // Spread out, so that a restarted server does not meet all its devices at once.
    std::random_device random;
    // Between half and all of the delay: 100 to 200 ms at first. The delay doubles up to 8000 ms,
    // and Open sets it back.
    timer.expires_after(retryDelay * std::uniform_int_distribution(50, 100)(random) / 100);
    retryDelay = std::min(retryDelay * 2, kLongestRetry);
    timer.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled && !self->stopped) self->Connect();
    });
  }

  asio::io_context& context;
  std::optional<ServerAddress> address;
  std::filesystem::path authorityFile;
  std::optional<asio::ssl::context> tls;
  Tcp::resolver resolver;
  asio::steady_timer timer;
  // Null while resting, while waiting to retry and after Stop.
  std::shared_ptr<Attempt> attempt;
  std::map<std::int64_t, std::string> underWay;  // Each unanswered request, as sent.
  std::chrono::milliseconds retryDelay = kFirstRetry;
  bool stopped = false;
  bool resting = false;  // Without a connection, until something is sent.
  bool woken = false;
};

class WebSocketTransport final : public Transport {
 public:
  explicit WebSocketTransport(const WebSocketOptions& options)
      : thread(options.thread ? options.thread : StartNetworkThread()),
        line(std::make_shared<Line>(thread->context, options)) {
    asio::post(thread->context, [line = line] { line->Start(); });
  }

  ~WebSocketTransport() override {
    // The last steps run on the network thread, behind any requests already posted, since the
    // line's private state belongs to that thread.
    asio::post(thread->context, [line = std::move(line)] { line->Stop(); });
  }

  void Send(Request request) override {
    line->mailbox.Expect(request.id);
    asio::post(thread->context, [line = line, request = std::move(request)] { line->Send(request); });
  }

  std::vector<Packet> Receive() override { return line->mailbox.Take(); }
  void Flush(std::chrono::milliseconds limit) override { line->mailbox.AwaitAnswers(limit); }
  bool IsConnected() const override { return line->connected; }

 private:
  std::shared_ptr<NetworkThread> thread;
  std::shared_ptr<Line> line;
};

}  // namespace

std::shared_ptr<NetworkThread> StartNetworkThread() { return std::make_shared<NetworkThread>(); }

std::unique_ptr<Transport> MakeWebSocketTransport(WebSocketOptions options) {
  return std::make_unique<WebSocketTransport>(options);
}

}  // namespace pg::backend
