/*
 * Ties the two services to each other, picks the one that serves a path and passes the clock on to
 * both.
 */
#include "server/services.h"

namespace potluck::server {

Services::Services(Settings settings, std::function<DateTime()> utcNow, const LogLine& log)
    : backend_(std::move(settings.backend), std::move(utcNow), log),
      rooms_(std::move(settings.rooms), std::bind_front(&BackendServer::VerifyToken, &backend_), log) {
  // Set only now, because the query binds to rooms_, which is built after backend_.
  backend_.SetRosterQuery(std::bind_front(&RoomServer::FindRoster, &rooms_));
}

Endpoint* Services::Find(std::string_view path) {
  if (path == "/rooms") return &rooms_;
  if (path == "/backend") return &backend_;
  return nullptr;
}

void Services::Tick(double now) {
  backend_.Tick(now);
  rooms_.Tick(now);
}

}  // namespace potluck::server
