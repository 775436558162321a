#include "server/backend/backend_server.h"

#include <utility>

#include "engine/core/strings.h"
#include "server/backend/backend_controls.h"
#include "server/backend/schema.h"

namespace potluck::server {

using namespace backend;

namespace {

Error StorageError() { return Error::Of(ErrorCode::StorageFailed, "The server could not store the request"); }

}  // namespace

BackendServer::BackendServer(BackendSettings settings, std::function<DateTime()> utcNow, LogLine log)
    : backend_(std::move(settings)), utcNow_(std::move(utcNow)), log_(std::move(log)) {
  startFailure_ = PrepareSchema(backend_.db, backend_.settings, utcNow_());
  // A seeded server that starts again must not draw the ids that it drew before.
  backend_.secrets.SkipAhead(backend_.db.Int("SELECT max(serial) FROM credentials").value_or(0));
}

void BackendServer::VerifyToken(const std::string& appId, const std::string& userId, const std::string& token,
                                std::function<void(bool)> done) {
  done(HolderOf(backend_.db, Credential::MultiplayerToken, MultiplayerSecret(appId, token)) == userId);
}

void BackendServer::OnMessage(Connection& connection, std::string_view message) {
  std::optional<Request> request;
  if (message.size() <= backend_.settings.maxMessageBytes) request = FromJsonText<Request>(message);
  if (!request) {
    log_("backend: dropped a client for a malformed or oversized message");
    return connection.Close();
  }

  const BackendControls::Interference interference =
      controls_ ? controls_->Intercept(*request) : BackendControls::Interference{};
  held_.push_back(
      {&connection, interference.reply ? *interference.reply : Answer(*request), now_ + interference.delay});
}

Reply BackendServer::Answer(const Request& request) {
  Call call{backend_, utcNow_(), ""};
  call.db.BeginStep();
  Outcome<Json> outcome = Serve(call, request);

  const Error* refusal = std::get_if<Error>(&outcome);
  if (refusal && call.db.failure().empty()) {
    call.db.UndoStep();
    return {request.id, {}, *refusal};
  }
  if (!call.db.KeepStep()) {
    log_("backend: storage failed: " + call.db.failure());
    return {request.id, {}, StorageError()};
  }

  if (request.operation.starts_with("Login")) log_(Format("backend: {} signed in", call.player));
  if (request.operation == ExecuteFunction::kName && request.body["eventStream"].AsBool()) {
    log_(Format("backend: {} ran {}", call.player, request.body["function"].AsString()));
  }
  return {request.id, std::move(std::get<Json>(outcome)), std::nullopt};
}

void BackendServer::OnClose(Connection& connection) {
  std::erase_if(held_, [&](const HeldReply& held) { return held.connection == &connection; });
}

void BackendServer::Tick(double now) {
  now_ = now;
  Commit();
  for (const HeldReply& held : held_) {
    if (held.due <= now) held.connection->Send(ToJsonText(held.reply));
  }
  std::erase_if(held_, [&](const HeldReply& held) { return held.due <= now; });
}

void BackendServer::Commit() {
  const bool stored = backend_.db.Commit();
  if (!stored) log_("backend: commit failed: " + backend_.db.failure());
  for (HeldReply& held : held_) {
    if (!std::exchange(held.committed, true) && !stored) held.reply = {held.reply.id, {}, StorageError()};
  }
}

}  // namespace potluck::server
