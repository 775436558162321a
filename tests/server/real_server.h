// The server as a process of its own, and bare clients that speak its wire formats.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/strings.h"
#include "hosts/native/disk.h"
#include "hosts/native/folders.h"
#include "hosts/sockets/web_sockets.h"
#include "online/backend/operations.h"
#include "online/backend/wire.h"
#include "online/rooms/wire.h"

namespace potluck {

// Whether the server program under test is built as it ships. The sanitizers keep freed memory for a while and slow
// every call, so a bound on the server's memory or on the time an honest player waits is judged only without them;
// the attacks still run under them, for the faults they find.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POTLUCK_SANITIZED_SERVER
#endif
#endif
#ifdef POTLUCK_SANITIZED_SERVER
inline constexpr bool kMeasuredAsShipped = false;
#else
inline constexpr bool kMeasuredAsShipped = true;
#endif

inline double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A phone says something at least once a second, and players that a test keeps waiting through a long setup or flood
// ping as often, so that on a busy machine the server's silence limit never takes them. Whether the next ping is due
// since `pinged`, which then moves on.
inline bool PingDue(double& pinged) {
  if (SteadySeconds() - pinged < 1) return false;
  pinged = SteadySeconds();
  return true;
}

inline bool Eventually(const std::function<bool()>& condition, double seconds = 30) {
  for (const double deadline = SteadySeconds() + seconds; !condition();) {
    if (SteadySeconds() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "potluck-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

// Sends the signal to a child, waits for its end and forgets it: gives its exit status, or -1 when a signal ended it
// or there was none. Signal 0 only waits.
inline int StopChild(pid_t& id, int signal) {
  if (id <= 0) return -1;
  kill(id, signal);
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A program that ends with its owner. What it prints is kept.
class Process {
 public:
  explicit Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const int output = open((scratch_.path / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    id_ = fork();
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      _exit(execvp(words[0], words.data()));
    }
    close(output);
  }
  ~Process() { Stop(SIGKILL); }

  pid_t id() const { return id_; }
  std::string output() const { return ReadWholeFile(scratch_.path / "output").value_or(""); }

  // Gives the exit status, or -1 when a signal ended it. Signal 0 only waits.
  int Stop(int signal) { return StopChild(id_, signal); }

 private:
  ScratchFolder scratch_;
  pid_t id_ = 0;
};

class RealServer : public Process {
 public:
  // `wrapper` runs the server, as prlimit does with its limits.
  explicit RealServer(const std::filesystem::path& folder, int port = 0, std::vector<std::string> options = {},
                      std::vector<std::string> wrapper = {})
      : Process(Command(folder, port, std::move(options), std::move(wrapper))) {
    Eventually([this] { return HasText(output(), "\n"); });
    const std::string firstLine = Split(output(), '\n').front();
    address = {"127.0.0.1", ParseInt(Split(firstLine, ':').back()).value_or(0)};
  }

  ServerAddress address;

 private:
  static std::vector<std::string> Command(const std::filesystem::path& folder, int port,
                                          std::vector<std::string> options, std::vector<std::string> command) {
    for (std::string word :
         {std::string(BuildFolder() / "bin/potluck-server"), std::string("--port"), std::to_string(port),
          std::string("--data"), std::string(folder / "data"), std::string("--web"), std::string(folder / "web")}) {
      command.push_back(std::move(word));
    }
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }
};

class BareBackendClient {
 public:
  BareBackendClient(WebSockets& sockets, const ServerAddress& server, const std::string& deviceId)
      : socket(sockets.Connect(server, backend::kPath)) {
    login = Ask(backend::LoginWithDevice{{deviceId, "model", "system"}});
  }

  template <class Operation>
  void Send(const Operation& operation) {
    socket->Send(ToJsonText(
        backend::Request{++sent_, backend::kDefaultTitleId, login.ticket, Operation::kName, ToJson(operation)}));
  }

  std::optional<backend::Reply> Receive() {
    const std::optional<std::string> message = socket->Receive();
    return message ? FromJsonText<backend::Reply>(*message) : std::nullopt;
  }

  template <class Operation>
  typename Operation::Answer Ask(const Operation& operation) {
    Send(operation);
    std::optional<backend::Reply> reply;
    Eventually([&] { return (reply = Receive()).has_value(); });
    typename Operation::Answer answer;
    if (reply) FromJson(reply->body, answer);
    return answer;
  }

  std::unique_ptr<Socket> socket;
  backend::LoginResult login;

 private:
  int64_t sent_ = 0;
};

// Signed in to both services.
class BarePlayer {
 public:
  static constexpr char kAppId[] = "00000000-0000-0000-0000-000000000000";

  BarePlayer(WebSockets& sockets, const ServerAddress& server, const std::string& deviceId)
      : account(sockets, server, deviceId), socket(sockets.Connect(server, "/rooms")) {
    const std::string token = account.Ask(backend::GetMultiplayerToken{kAppId}).token;
    Send(rooms::wire::Hello{rooms::wire::kProtocol, kAppId, "1", "eu", account.login.playerId, token});
    Await<rooms::wire::Welcome>();
  }

  void Send(const rooms::wire::ClientMessage& message) { socket->Send(rooms::wire::EncodeForServer(message)); }

  // Every message of that kind that has arrived; the others are dropped.
  template <class Message>
  std::vector<Message> Take() {
    std::vector<Message> taken;
    while (const std::optional<std::string> packet = socket->Receive()) {
      auto messages = rooms::wire::DecodeFromServer(*packet).value();
      for (auto& message : messages) {
        if (auto* wanted = std::get_if<Message>(&message)) taken.push_back(std::move(*wanted));
      }
    }
    return taken;
  }

  template <class Message>
  bool Await() {
    return Eventually([this] { return !Take<Message>().empty(); });
  }

  bool Enter(const std::string& room, bool asHost) {
    asHost ? Send(rooms::wire::Create{room}) : Send(rooms::wire::Join{room});
    return Await<rooms::wire::Joined>();
  }

  BareBackendClient account;
  std::unique_ptr<Socket> socket;
};

}  // namespace potluck
