#pragma once

#include <memory>
#include <string>

#include "backend/service/store.h"

namespace pg::backend {

// A store that several server processes can share. `address` is a "postgresql://" address. It makes its tables if need
// be, and connects again by itself after the database has been lost.
std::unique_ptr<Store> OpenPostgresStore(const std::string& address);

}  // namespace pg::backend
