/*
 * Connects a client to a service in the same process: requests go straight to the connection, and
 * deliveries gather in a locked inbox until Receive takes them all at once.
 */
#include <mutex>
#include <utility>

#include "backend/service/service.h"

namespace pg::backend {
namespace {

class EmbeddedTransport final : public Transport {
 public:
  explicit EmbeddedTransport(std::shared_ptr<Service> shared) : service(std::move(shared)) {
    // The callback shares ownership of the inbox, so a late delivery still finds it alive.
    connection = service->Connect("local", [inbox = inbox](const Delivery& delivery) {
      const std::lock_guard lock(inbox->mutex);
      inbox->packets.push_back(delivery.Copy());
    });
  }

  void Send(Request request) override { connection->Send(std::move(request)); }

  std::vector<Packet> Receive() override {
    const std::lock_guard lock(inbox->mutex);
    return std::exchange(inbox->packets, {});
  }

  void Flush(std::chrono::milliseconds limit) override { service->Settle(limit); }
  bool IsConnected() const override { return true; }

 private:
  struct Inbox {
    std::mutex mutex;
    std::vector<Packet> packets;
  };

  std::shared_ptr<Service> service;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  // Declared last so that it is destroyed first, while the service is still held.
  std::unique_ptr<Service::Connection> connection;
};

}  // namespace

std::unique_ptr<Transport> MakeEmbeddedTransport(std::shared_ptr<Service> service) {
  return std::make_unique<EmbeddedTransport>(std::move(service));
}

}  // namespace pg::backend
