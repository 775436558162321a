#pragma once

#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "online/rooms/room_fixture.h"
#include "server/backend/backend_controls.h"

namespace potluck::backend {

// A backend and its clients, over any transport. `Ask` sends a request and waits for its end.
class BackendFixture : public testing::Test {
 protected:
  struct Caller {
    MemoryHost host;
    Device device{host, {}};
    std::string id;
    rooms::Frames frames;
  };

  // An answer, or the name of the error.
  template <class Answer>
  struct Outcome {
    Answer answer;
    std::string error = "no reply";
    const Answer* operator->() const { return &answer; }
  };

  explicit BackendFixture(rooms::MakeTransport makeTransport = rooms::RoomFixture::InMemory);

  void Restart();  // the server, with `settings` as they are now
  void Step();
  void Wait(double seconds);

  Caller& Stranger();
  Caller& SignedIn(const std::string& deviceId);
  std::string SocialToken(const std::string& user) { return Ask(Stranger(), IssueSocialToken{user})->token; }

  template <class Operation>
  Outcome<typename Operation::Answer> Ask(Caller& caller, const Operation& operation) {
    Outcome<typename Operation::Answer> outcome;
    bool ended = false;
    {
      const Device::Scope scope(caller.device);
      Client::Get().Send(
          operation, [&](const typename Operation::Answer& answer) { outcome = {answer, ""}, ended = true; },
          [&](const Error& error) { outcome.error = error.name, ended = true; });
    }
    while (!ended)
      Step();  // NOLINT(bugprone-infinite-loop): the answer's callback sets it; the client's own time-out ends it at
               // the latest
    return outcome;
  }

  template <class Function>
  Outcome<typename Function::Answer> Run(Caller& caller, const Function& function) {
    const auto outcome = Ask(caller, ExecuteFunction{Function::kName, ToJson(function)});
    return {FromJsonText<typename Function::Answer>(outcome->text).value_or(typename Function::Answer()),
            outcome.error};
  }

  server::BackendSettings settings;
  DateTime date = DateTime::From(2030, 3, 4, 10);
  std::vector<std::string> serverLog;
  std::optional<server::BackendServer> server;
  std::optional<server::BackendControls> controls;
  std::unique_ptr<rooms::Transport> transport;
  std::shared_ptr<sim::Link> link = std::make_shared<sim::Link>();

 private:
  rooms::MakeTransport makeTransport_;
  std::deque<Caller> callers_;
  double now_ = 0;
};

// Instantiate it once for each transport.
class BackendContract : public BackendFixture, public testing::WithParamInterface<rooms::MakeTransport> {
 protected:
  BackendContract() : BackendFixture(GetParam()) {}
};

}  // namespace potluck::backend
