#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/websocket/server_address.h"

namespace pg::backend {

// A connection to a server on this machine that sends whatever a test likes.
class RawSocket {
 public:
  // `source`: a loopback address of IPv4 to come from, as another network would.
  explicit RawSocket(const std::string& serverAddress, const char* source = nullptr) {
    if (source) {
      sockaddr_in from{.sin_family = AF_INET};
      inet_pton(AF_INET, source, &from.sin_addr);
      if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
        throw std::runtime_error("Cannot bind");
      }
    }
    const auto port = static_cast<std::uint16_t>(std::stoi(ServerAddress::Parse(serverAddress).value().port));
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
      throw std::runtime_error("Cannot connect");
    }
    // So that a test that waits for an answer in vain fails instead of hanging.
    const timeval patience{.tv_sec = 60};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  RawSocket(const RawSocket&) = delete;
  ~RawSocket() { close(socket); }

  // False once the server has hung up.
  bool Send(std::string_view bytes) const {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  // Until `end` has come, or the server has hung up.
  std::string Receive(std::string_view end = {}) const {
    std::string received;
    std::array<char, 4096> buffer;
    while (end.empty() || received.find(end) == std::string::npos) {
      const auto count = recv(socket, buffer.data(), buffer.size(), 0);
      if (count <= 0) break;
      received.append(buffer.data(), count);
    }
    return received;
  }

  std::string Http(std::string_view methodAndTarget, std::string_view body = {}) const {
    Send(fmt::format("{} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}", methodAndTarget, body.size(), body));
    return Receive();
  }

  // Whether the server has agreed.
  bool Upgrade() const {
    Send(
        "GET / HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    return Receive("\r\n\r\n").starts_with("HTTP/1.1 101");
  }

  // One text frame, masked with zeros. `sentBytes` stops it short, as if the sender had stalled.
  bool SendMessage(std::string_view text, std::size_t sentBytes = std::string::npos) const {
    const int lengthBytes = text.size() < 126 ? 0 : text.size() < 65536 ? 2 : 8;
    const std::size_t lengthCode = lengthBytes == 0 ? text.size() : lengthBytes == 2 ? 126 : 127;
    std::string frame{'\x81', static_cast<char>(0x80 | lengthCode)};
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(text.size() >> 8 * i);
    return Send(frame.append(4, '\0').append(text.substr(0, sentBytes)));
  }

  struct Frame {
    int opcode = 0;  // 1 text, 8 close.
    std::string payload;
  };

  // The next frame that the server sends, unmasked as a server sends them; nothing once it has hung up.
  std::optional<Frame> ReceiveFrame() const {
    std::string header;
    if (!ReceiveExactly(header, 2)) return std::nullopt;
    const int lengthBytes = (header[1] & 0x7f) == 126 ? 2 : (header[1] & 0x7f) == 127 ? 8 : 0;
    std::size_t length = header[1] & 0x7f;
    if (lengthBytes > 0) {
      std::string extended;
      if (!ReceiveExactly(extended, lengthBytes)) return std::nullopt;
      length = 0;
      for (const char byte : extended) length = length << 8 | static_cast<unsigned char>(byte);
    }
    Frame frame{header[0] & 0x0f};
    if (!ReceiveExactly(frame.payload, length)) return std::nullopt;
    return frame;
  }

  // The text of the next text frame, skipping others; empty once the server has hung up or closed.
  std::string ReceiveText() const {
    while (const auto frame = ReceiveFrame()) {
      if (frame->opcode == 1) return frame->payload;
      if (frame->opcode == 8) break;
    }
    return {};
  }

 private:
  bool ReceiveExactly(std::string& bytes, std::size_t count) const {
    bytes.resize(count);
    return count == 0 || recv(socket, bytes.data(), count, MSG_WAITALL) == std::ssize(bytes);
  }

  int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace pg::backend
