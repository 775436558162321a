#include "online/backend/client.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace potluck::backend {
namespace {

// Some callers try again as soon as they hear of an error. This keeps them from knocking in every frame.
constexpr double kLeastSecondsToError = 0.25;

// A link quiet for this long is left for a new one before the next request: judged by the clock, not by the requests
// that the game makes at its own pace, which slow frames stretch.
constexpr double kQuietLinkSeconds = kLongestQuietLink / 2;

}  // namespace

void Client::Probe(float timeout, Callback<bool> onReachable) {
  ProbeCall& call = probes_.emplace_back(ProbeCall{Device::Current().host().Connect(kPath), Time::Frame(),
                                                   Time::PreciseRealNow(), timeout, std::move(onReachable)});
  call.link->Send(ToJsonText(Request{++lastId_, titleId, {}, Probe::kName, Json::Object(), {}}));
}

void Client::DispatchProbes() {
  for (ProbeCall& call : probes_) {
    if (call.reachable) continue;
    // Its request leaves when this side sees the link open, on a slow frame seconds after it was asked for: the server
    // could answer only from then, and the wait counts from then.
    if (!call.opened && call.link->state() == Socket::State::Open) {
      call.opened = true;
      call.sentAt = Time::PreciseRealNow();
    }
    if (const auto message = call.link->Receive()) {
      const std::optional<Reply> reply = FromJsonText<Reply>(*message);
      call.reachable = reply && !reply->error;
    } else if (call.link->state() == Socket::State::Closed || Time::PreciseRealNow() - call.sentAt > call.timeout) {
      call.reachable = false;
    }
  }
  // Answered in a later frame, and a no not at once, for the callers that ask again as soon as they hear it.
  const auto isDue = [](const ProbeCall& call) {
    return call.reachable && call.sentFrame != Time::Frame() &&
           (*call.reachable || Time::PreciseRealNow() - call.sentAt >= kLeastSecondsToError);
  };
  while (true) {
    const auto due = std::ranges::find_if(probes_, isDue);
    if (due == probes_.end()) return;
    const bool reachable = *due->reachable;
    const Callback<bool> answer = std::move(due->answer);
    probes_.erase(due);
    answer(reachable);  // which may probe again
  }
}

void Client::Post(std::string operation, Json body, float timeout, std::function<void(const Reply&)> finish,
                  std::string requestId) {
  CollectReplies();  // so that a link which has closed is replaced, not written to
  const double now = Time::PreciseRealNow();
  if (socket_ && unanswered_.empty() && now - lastSentAt_ > kQuietLinkSeconds) socket_.reset();
  if (!socket_) socket_ = Device::Current().host().Connect(kPath);

  // Every request carries an id, since any may be sent again. The clock's milliseconds at the first keep this client's
  // ids apart from those of its earlier runs, and from the outbox's.
  if (requestIds_.empty()) requestIds_ = Format("{}{:x}.", kClientRequestIds, DateTime::UtcNow().unixMilliseconds());
  if (requestId.empty()) requestId = requestIds_ + std::to_string(lastId_ + 1);
  const Request request{++lastId_, titleId, ticket_, std::move(operation), std::move(body), std::move(requestId)};
  std::string message = ToJsonText(request);
  // The server would drop the link, and the same request would meet the same end each time it was sent.
  if (message.size() > kMostMessageBytes) {
    const Error tooLarge = Error::Of(ErrorCode::InvalidParams, "The request is larger than the server takes");
    answered_.push_back(
        {Time::Frame(), Time::PreciseRealNow(), timeout, std::move(finish), {request.id, {}, tooLarge}});
    return;
  }
  socket_->Send(message);
  lastSentAt_ = now;
  unanswered_.push_back({Time::Frame(), now, timeout, std::move(finish), {request.id, {}, {}}, std::move(message)});
}

void Client::Dispatch() {
  DispatchProbes();
  CollectReplies();
  const auto isOverdue = [](const Call& call) { return Time::PreciseRealNow() - call.sentAt > call.timeout; };
  if (std::ranges::any_of(unanswered_, isOverdue)) Disconnect("The backend did not answer in time");

  while (!answered_.empty() && IsDue(answered_.front())) {
    const Call call = std::move(answered_.front());
    answered_.pop_front();
    call.finish(call.reply);
  }
}

void Client::CollectReplies() {
  if (!socket_) return;
  while (const std::optional<std::string> message = socket_->Receive()) {
    std::optional<Reply> reply = FromJsonText<Reply>(*message);
    const auto call =
        std::ranges::find_if(unanswered_, [&](const Call& c) { return reply && c.reply.id == reply->id; });
    if (call == unanswered_.end()) return Disconnect("The backend's reply fits no request");
    call->reply = std::move(*reply);
    answered_.push_back(std::move(*call));
    unanswered_.erase(call);
  }
  if (socket_->state() == Socket::State::Closed) SendAgain();
}

// The server may have closed the link as a request crossed the close on the wire, or while it served one: each is
// sent again, once, on a new link. One that meets a second close fails, as a link lost unless that link never opened.
void Client::SendAgain() {
  const char* const failure =
      socket_->opened() ? "The backend closed the link before it answered" : "The backend cannot be reached";
  socket_.reset();
  for (Call& call : std::exchange(unanswered_, {})) {
    if (call.sentAgain) {
      call.reply.error = Error::Of(ErrorCode::ConnectionError, failure);
      answered_.push_back(std::move(call));
      continue;
    }
    if (!socket_) socket_ = Device::Current().host().Connect(kPath);
    socket_->Send(call.message);
    lastSentAt_ = Time::PreciseRealNow();
    call.sentAgain = true;
    unanswered_.push_back(std::move(call));
  }
}

void Client::Disconnect(const char* reason) {
  socket_.reset();
  for (Call& call : std::exchange(unanswered_, {})) {
    call.reply.error = Error::Of(ErrorCode::ConnectionError, reason);
    answered_.push_back(std::move(call));
  }
}

bool Client::IsDue(const Call& call) {
  if (call.sentFrame == Time::Frame()) return false;
  return !call.reply.error || Time::PreciseRealNow() - call.sentAt >= kLeastSecondsToError;
}

}  // namespace potluck::backend
