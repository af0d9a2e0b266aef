#pragma once

// Slow to compile: only the client's and the server's connection code include it.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>
#include <utility>

namespace pg::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

// A TCP socket with or without TLS. One type for both means one WebSocket stream, and one copy of the code around it.
class Socket {
 public:
  using executor_type = Tcp::socket::executor_type;

  Socket(Tcp::socket socket, asio::ssl::context* context) : tcp(std::move(socket)) {
    if (context) tls.emplace(tcp, *context);
  }
  Socket(const Socket&) = delete;

  void Close() {
    beast::error_code ignored;
    tcp.close(ignored);
  }

  void SendAtOnce() {
    beast::error_code ignored;
    tcp.set_option(Tcp::no_delay(true), ignored);
  }

  // What Beast asks of a stream.
  executor_type get_executor() { return tcp.get_executor(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls) return tls->async_read_some(buffers, std::forward<Handler>(handler));
    tcp.async_read_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls) return tls->async_write_some(buffers, std::forward<Handler>(handler));
    tcp.async_write_some(buffers, std::forward<Handler>(handler));
  }

  friend void beast_close_socket(Socket& socket) { socket.Close(); }

  template <class Handler>
  friend void async_teardown(beast::role_type role, Socket& socket, Handler&& handler) {
    beast::websocket::async_teardown(role, socket.tcp, std::forward<Handler>(handler));
  }

  Tcp::socket tcp;
  std::optional<asio::ssl::stream<Tcp::socket&>> tls;
};

using WebSocket = beast::websocket::stream<Socket, /*deflate*/ false>;

inline constexpr std::chrono::seconds kHandshakeTime{10};
// What a server closes a connection with on which nobody has signed in in time, or which makes room for another. The
// client connects again once it has something to send, and counts as reachable meanwhile.
inline constexpr std::uint16_t kCloseWithoutSignIn = 4000;
// A side that has heard nothing for half of this sends a ping, and gives up after all of it.
inline constexpr std::chrono::seconds kSilenceTime{30};

inline void Configure(WebSocket& stream, std::size_t maxMessageBytes) {
  stream.set_option(beast::websocket::stream_base::timeout{kHandshakeTime, kSilenceTime, true});
  stream.read_message_max(maxMessageBytes);
}

inline std::string_view View(const beast::flat_buffer& buffer) {
  return {static_cast<const char*>(buffer.data().data()), buffer.size()};
}

}  // namespace pg::backend
