/*
 * Builds a service in a temporary folder and hands out devices connected to it, so that one test
 * body can run in every deployment. Start makes the service and, unless it is embedded, a server
 * before it; Connect picks the transport by whether there is a server. Stop drops devices, server
 * and service but keeps the folder, the clock and Postgres, so a following Start finds the same
 * data.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "backend/postgres/postgres_store.h"
#include "backend/server/server.h"
#include "backend/test_device.h"
#include "backend/websocket/websocket_transport.h"
#include "hosting/postgres_instance.h"
#include "support/backend_admin.h"

namespace pg::backend {

enum class Deployment { Embedded, WebSocketSqlite, WebSocketPostgres };

// One service on a clock that the test moves, reached in one of the three ways.
class BackendContract : public testing::TestWithParam<Deployment> {
 protected:
  BackendContract() {
    if (GetParam() == Deployment::WebSocketPostgres) postgres.emplace();
    WriteTestFile(Data() / "seasons.json", R"({"lengthDays": 7, "currency": "diamonds",
                                               "rewards": {"1": 100, "2-3": 40, "11-50": 5, "4-10": 10}})");
    // The pack runs on days 1 and 2 of the seven-day season above.
    WriteTestFile(Data() / "packs.json", R"({"public": {"Sale": {"type": "Pack1", "color": "blue", "title": "Sale",
                                             "body": "Now", "coins": 5, "fromSeasonDay": 1, "toSeasonDay": 2}}})");
    WriteTestFile(Data() / "packs/Sale.jpg", "picture");
    WriteTestFile(Data() / "bonus_codes.json", R"({"codes": [{"code": "Fore", "gift": "coins 500"}]})");
    Start();
  }

  // With the limits of the service's defaults, which `adjust` may change.
  void Start(const std::function<void(ServiceOptions&)>& adjust = {}) {
    ServiceOptions options = EmbeddedServiceOptions(folder.Path(), false);
    // The address is copied into the callback, which opens the store on the instance that outlives
    // Stop.
    if (postgres) options.openStore = [address = postgres->Address()] { return OpenPostgresStore(address); };
    options.liveDataFolder = options.houseFolder = Data();
    // Comes last, so that a test can override anything set above.
    if (adjust) adjust(options);
    service = std::make_shared<Service>(std::move(options), clock);
    if (GetParam() != Deployment::Embedded) server.emplace(ServerOptions{}).Serve(*service);
  }

  void Restart(const std::function<void(ServiceOptions&)>& adjust) {
    Stop();
    Start(adjust);
  }

  void Stop() {
    // Users go before what they use: devices hold connections, and the server serves a reference
    // to the service. References to devices are invalid from here on.
    devices.clear();
    server.reset();
    service.reset();
  }

  std::unique_ptr<Transport> Connect() {
    if (!server) return MakeEmbeddedTransport(service);
    return MakeWebSocketTransport({fmt::format("ws://127.0.0.1:{}", server->Port())});
  }

  TestDevice& NewDevice(const std::filesystem::path& stateFile = {}) {
    // A deque does not move its elements when it grows at the end, so earlier references stay
    // valid.
    return devices.emplace_back(Connect(), stateFile);
  }

  TestDevice& NewPlayer(const std::string& name) {
    NewDevice().Register(name);
    return devices.back();
  }

  BackendAdmin Admin() const { return BackendAdmin(service); }
  std::filesystem::path Data() const { return folder.Path() / "data"; }

  // Members are destroyed from the bottom up, which gives the order of Stop, with Postgres, clock
  // and folder last.
  TemporaryFolder folder;
  ManualClock clock;
  std::optional<hosting::PostgresInstance> postgres;
  std::shared_ptr<Service> service;
  std::optional<Server> server;
  std::deque<TestDevice> devices;
};

}  // namespace pg::backend
