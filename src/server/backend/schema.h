#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "server/backend/backend_settings.h"
#include "server/backend/database.h"

namespace potluck::server {

// Creates and seeds a new database, or checks an old one. Answers what is wrong; empty when it is ready.
std::string PrepareSchema(Database& db, const BackendSettings& settings, DateTime now);

}  // namespace potluck::server
