#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "engine/core/socket.h"
#include "online/backend/operations.h"
#include "online/backend/wire.h"

namespace potluck::backend {

using OnError = Callback<const Error&>;

// A phone's link to the backend. It connects when there is something to send. Every request ends in exactly one of its
// two callbacks, in a later frame and in the order of the server's replies. A request is not lost to a close that the
// phone did not make: one that a closed link leaves unanswered is sent once more on a new link, under the same request
// id, so that the backend answers a write that it has done already from its record and does it no second time.
//   backend::Client::Get().Send(backend::GetTime{}, {this, &Clock::OnTime}, {this, &Clock::OnFailure});
class Client : public Service {
 public:
  static constexpr float kTimeout = 30;  // real seconds

  static Client& Get() { return Of<Client>(); }

  std::string titleId = kDefaultTitleId;

  bool isSignedIn() const { return !ticket_.empty(); }
  const std::string& signedInPlayer() const { return player_; }  // whose ticket the requests carry
  void ForgetCredentials() { ticket_.clear(), player_.clear(); }

  // A login's answer also signs this client in.
  template <class Operation>
  void Send(const Operation& operation, Callback<const typename Operation::Answer&> onAnswer = nullptr,
            OnError onError = nullptr) {
    Post(Operation::kName, ToJson(operation), kTimeout, [this, onAnswer, onError](const Reply& reply) {
      typename Operation::Answer answer;
      if (reply.error) return onError(*reply.error);
      if (!FromJson(reply.body, answer)) return onError(Error::Of(ErrorCode::ConnectionError, "Unreadable answer"));
      KeepTicket(answer);
      onAnswer(answer);
    });
  }

  // A write kept by the phone until it is acknowledged, sent under its id so that a repeat does nothing more. The
  // answer is the reply's body as it came.
  void SendOnce(const std::string& operation, Json body, const std::string& requestId, Callback<const Json&> onAnswer,
                OnError onError) {
    Post(
        operation, std::move(body), kTimeout,
        [onAnswer, onError](const Reply& reply) { reply.error ? onError(*reply.error) : onAnswer(reply.body); },
        requestId);
  }

  // Tells whether the backend answers within that many real seconds. Needs no login. It asks on a link of its own, as
  // a fresh look at the network: the requests' link may have gone silent, and would keep the answer to the time-out.
  void Probe(float timeout, Callback<bool> onReachable);

 private:
  struct Call {
    int64_t sentFrame = 0;
    double sentAt = 0;
    float timeout = 0;
    std::function<void(const Reply&)> finish;
    Reply reply;          // holds just the id until it has come
    std::string message;  // the request as sent
    bool sentAgain = false;
  };

  struct ProbeCall {
    std::unique_ptr<Socket> link;
    int64_t sentFrame = 0;
    double sentAt = 0;  // once its link opened
    float timeout = 0;
    Callback<bool> answer;
    bool opened = false;
    std::optional<bool> reachable;  // once known
  };

  void Dispatch() override;
  void DispatchProbes();

  void Post(std::string operation, Json body, float timeout, std::function<void(const Reply&)> finish,
            std::string requestId = "");
  void KeepTicket(const LoginResult& login) { ticket_ = login.ticket, player_ = login.playerId; }
  void KeepTicket(const auto& /*otherAnswer*/) {}
  void CollectReplies();
  void SendAgain();
  void Disconnect(const char* reason);
  static bool IsDue(const Call& call);

  std::unique_ptr<Socket> socket_;
  std::string ticket_;
  std::string player_;
  int64_t lastId_ = 0;
  std::string requestIds_;  // the start of this client's own request ids; drawn at the first request
  double lastSentAt_ = 0;   // on the link, in real seconds
  std::vector<Call> unanswered_;
  std::deque<Call> answered_;
  std::vector<ProbeCall> probes_;
};

}  // namespace potluck::backend
