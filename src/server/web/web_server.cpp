#include "server/web/web_server.h"

#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>
#include <thread>

#include "engine/core/strings.h"

#include "server/backend/backend_server.h"
#include "server/rooms/room_server.h"
#include "server/web/address_quota.h"
#include "server/web/fair_workers.h"
#include "server/web/folder_lock.h"
#include "server/web/http_session.h"
#include "server/web/system_clock.h"
#include "server/web/web_socket_session.h"

namespace potluck::server {
namespace {

using namespace std::chrono_literals;

// Password hashing takes about a tenth of a second and 64 MB: two at once let one client hash without end while
// another's login waits only for its own.
constexpr int kPasswordThreads = 2;
constexpr double kServingSeconds = 0.01;  // of each tick of the backend, before it commits and answers

// One service's thread: its sockets, and the timer that ticks it.
class ServiceThread {
 public:
  asio::io_context context{1};

  void Start(Endpoint& endpoint) {
    Tick(endpoint);
    thread_ = std::thread([this] { context.run(); });
  }

  void Stop() {
    context.stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Tick(Endpoint& endpoint) {
    timer_.expires_after(5ms);
    timer_.async_wait([this, &endpoint](beast::error_code error) {
      if (error) return;
      endpoint.Tick(std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
      Tick(endpoint);
    });
  }

  asio::steady_timer timer_{context};
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::thread thread_;
};

}  // namespace

class WebServer::Running {
 public:
  Running(WebSettings settings, LogLine log) : settings_(std::move(settings)), log_(std::move(log)) {
    if (!Listen() || !OpenBackend()) return;
    rooms_.emplace(settings_.rooms, std::bind_front(&Running::VerifyToken, this), log_);
    site_ = {settings_.webFolder, std::bind_front(&Running::Upgrade, this),
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                 std::chrono::duration<double>(settings_.requestSeconds))};
    Accept();
    roomsThread_.Start(*rooms_);
    backendThread_.Start(*backend_);
  }

  // The backend stops first: it may be waiting for an answer from the rooms.
  ~Running() {
    backendThread_.Stop();
    roomsThread_.Stop();
  }

  std::string failure;
  bool portWasTaken = false;
  int port = 0;

 private:
  bool Listen() {
    beast::error_code error;
    const tcp::endpoint address(asio::ip::make_address(settings_.host, error), settings_.port);
    if (!error) acceptor_.open(address.protocol(), error);
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(address, error);
    if (!error) acceptor_.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) port = acceptor_.local_endpoint(error).port();
    portWasTaken = error == asio::error::address_in_use;
    if (error) failure = Format("cannot listen on {} port {}: {}", settings_.host, settings_.port, error.message());
    return !error;
  }

  bool OpenBackend() {
    if (!settings_.dataFolder.empty()) {
      if (std::string problem = FolderProblem(settings_.dataFolder); !problem.empty()) {
        return Refuse(Format("cannot keep data in {}: {}", settings_.dataFolder.string(), problem));
      }
      folderLock_.emplace(settings_.dataFolder);  // makes the folder; opening the database reports what it cannot
      if (folderLock_->inUse()) {
        return Refuse(Format("the folder {} is in use by another server: give this one a folder of its own with --data",
                             settings_.dataFolder.string()));
      }
      settings_.backend.databasePath = settings_.dataFolder / "backend.sqlite";
    }
    backend_.emplace(settings_.backend, settings_.utcNow, log_);
    backend_->SetRosterQuery(std::bind_front(&Running::FindRoster, this));
    backend_->Share({std::bind_front(&Running::HashAway, this), SteadySeconds, kServingSeconds});
    if (backend_->startFailure().empty()) return true;
    return Refuse(Format("cannot keep data in {}: {}", settings_.dataFolder.string(), backend_->startFailure()));
  }

  // Why the data cannot be kept in that folder, in the user's words, or nothing: the database alone would say only
  // that it cannot open its file.
  static std::string FolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Format("the folder cannot be made ({}): make it, or give another with --data", error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
      return "this user may not write in that folder: give it the right to, or give another folder with --data";
    }
    return {};
  }

  bool Refuse(std::string problem) {
    failure = std::move(problem);
    acceptor_.close();
    return false;
  }

  void Accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (!error) {
        Admit(std::move(socket));
        return Accept();
      }
      // Most likely there are too many open files; trying again at once would spin.
      log_("cannot accept a client: " + error.message());
      acceptPause_.expires_after(200ms);
      acceptPause_.async_wait([this](beast::error_code) { Accept(); });
    });
  }

  // A client over its address's quota is closed at once, before it costs more than its socket.
  void Admit(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    QuotaShare share = error ? nullptr : quota_->Take(peer.address());
    if (!share) {
      socket.close(error);
      return;
    }
    socket.set_option(tcp::no_delay(true), error);
    ServeHttp(std::move(socket), site_, std::move(share));
  }

  bool Upgrade(std::string_view path, tcp::socket& socket, const HttpRequest& request, QuotaShare& share) {
    if (path == "/rooms") {
      ServeWebSocket(std::move(socket), request, *rooms_,
                     {settings_.rooms.maxPacketBytes, settings_.maxBacklogBytes, 0, std::move(share)});
    } else if (path == "/backend") {
      HandToBackend(socket, request, std::move(share));
    }
    return path == "/rooms" || path == "/backend";
  }

  void HandToBackend(tcp::socket& socket, const HttpRequest& request, QuotaShare share) {
    beast::error_code error;
    const tcp protocol = socket.local_endpoint(error).protocol();
    tcp::socket moved(backendThread_.context);
    if (!error) moved.assign(protocol, socket.release(error), error);
    if (error) return;
    asio::post(backendThread_.context, [this, moved = std::move(moved), request, share = std::move(share)]() mutable {
      ServeWebSocket(std::move(moved), request, *backend_,
                     {settings_.backend.maxMessageBytes, settings_.maxBacklogBytes, settings_.backendIdleSeconds,
                      std::move(share)});
    });
  }

  // Asked on the rooms' thread, which goes on meanwhile.
  void VerifyToken(const std::string& appId, const std::string& userId, const std::string& token,
                   const std::function<void(bool)>& done) {
    asio::post(backendThread_.context, [=, this] {
      backend_->VerifyToken(appId, userId, token,
                            [this, done](bool valid) { asio::post(roomsThread_.context, [=] { done(valid); }); });
    });
  }

  // Asked on the backend's thread; `done` goes back to it.
  void HashAway(const std::string& client, const std::string& account, std::function<void()> work,
                std::function<void()> done) {
    passwordWorkers_.Add(client, account, std::move(work),
                         [this, done = std::move(done)] { asio::post(backendThread_.context, done); });
  }

  static double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  // Asked on the backend's thread, which waits.
  std::optional<RoomRoster> FindRoster(std::string_view roomName, std::string_view userId) {
    std::promise<std::optional<RoomRoster>> answer;
    auto roster = answer.get_future();
    asio::post(roomsThread_.context,
               [&, answer = std::move(answer)]() mutable { answer.set_value(rooms_->FindRoster(roomName, userId)); });
    return roster.get();
  }

  WebSettings settings_;
  LogLine log_;
  Site site_;
  std::shared_ptr<AddressQuota> quota_ = std::make_shared<AddressQuota>(settings_.mostConnectionsPerAddress);
  std::optional<FolderLock> folderLock_;  // held while the server runs
  std::optional<BackendServer> backend_;
  std::optional<RoomServer> rooms_;
  ServiceThread roomsThread_;
  ServiceThread backendThread_;
  tcp::acceptor acceptor_{roomsThread_.context};
  asio::steady_timer acceptPause_{roomsThread_.context};
  FairWorkers passwordWorkers_{kPasswordThreads};  // ends first: its work comes back to the backend's thread
};

WebServer::WebServer(WebSettings settings, LogLine log)
    : running_(std::make_unique<Running>(std::move(settings), std::move(log))) {}

WebServer::~WebServer() = default;

const std::string& WebServer::startFailure() const { return running_->failure; }
bool WebServer::portWasTaken() const { return running_->portWasTaken; }
int WebServer::port() const { return running_->port; }

}  // namespace potluck::server
