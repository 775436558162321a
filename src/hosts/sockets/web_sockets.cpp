/*
 * Runs WebSocket clients with Boost.Beast on one io_context, which moves only while a call polls
 * it. Connect starts a Traffic that looks up the host, dials, secures the line where asked and
 * upgrades it, each step begun by the handler of the one before. The WebSocket given to the caller
 * shares that Traffic with its pending handlers, so messages still queued can leave after the
 * caller lets go. Failures to connect go to one report that all sockets of the network share.
 */
#include "hosts/sockets/web_sockets.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>

#include "engine/core/strings.h"

namespace potluck {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using namespace std::chrono_literals;

// Tells why a server could not be reached, once until a link to it opens again, so that a game which keeps trying
// does not say it in every attempt.
struct FailureReport {
  void Failed(const std::string& problem) {
    // Only the last text is compared: failures A, A, B, A are told as A, B, A.
    if (!tell || problem == told) return;
    told = problem;
    tell(problem);
  }
  void Opened() { told.clear(); }

  std::function<void(const std::string&)> tell;
  std::string told;
};

struct SocketNetwork {
  ~SocketNetwork() {
    // A context that ran out of work stays stopped until it is restarted. run_for returns early
    // once no work is left.
    context.restart();
    context.run_for(1s);
  }

  bool Poll() {
    context.restart();
    return context.poll() > 0;
  }

  ssl::context& Security() {
    if (!security) {
      security.emplace(ssl::context::tls_client);
      security->set_default_verify_paths();
      security->set_verify_mode(ssl::verify_peer);
    }
    return *security;
  }

  // Declared before context, so destroyed after it: handlers still waiting in context may hold the
  // last secure streams that were made from this.
  std::optional<ssl::context> security;
  asio::io_context context{1};
  std::shared_ptr<FailureReport> report = std::make_shared<FailureReport>();
};

namespace {

// One socket's traffic. It outlives its Socket until what was sent has left.
class Traffic : public std::enable_shared_from_this<Traffic> {
 public:
  virtual ~Traffic() = default;
  virtual void Pump() = 0;  // acts on `outgoing` and `released`

  Socket::State state = Socket::State::Connecting;
  bool opened = false;  // the handshake came through once
  std::deque<std::string> incoming, outgoing;
  bool released = false;
  std::shared_ptr<FailureReport> report;
};

template <class Transport>
class TrafficOver final : public Traffic {
 public:
  template <class... Security>
  TrafficOver(asio::io_context& context, ServerAddress server, std::string_view path, Security&... security)
      : resolver_(context),
        stream_(context, security...),
        server_(std::move(server)),
        path_(server_.prefix + std::string(path)) {}

  // Apart from the constructor, because Then calls shared_from_this, which needs a shared_ptr that
  // already owns this.
  void Open() {
    beast::error_code notAnAddress;
    const tcp::endpoint direct(asio::ip::make_address(server_.host, notAnAddress), server_.port);
    if (!notAnAddress) return Dial(std::array{direct});
    resolver_.async_resolve(server_.host, std::to_string(server_.port),
                            Then([this](const auto& found) { this->Dial(found); }));
  }

  void Pump() override {
    if (released && outgoing.empty()) return Close();
    // One write at a time, as Beast demands. The exchange comes last, so writing_ is set only when
    // a write really starts.
    if (state != Socket::State::Open || outgoing.empty() || std::exchange(writing_, true)) return;
    // The buffer only points at the front message, so that is popped after the write. With two
    // messages queued while connecting, Upgrade's Pump writes the first, then this handler pops it
    // and starts the second. After the last one, Pump closes a released socket.
    stream_.async_write(asio::buffer(outgoing.front()), Then([this](size_t) {
                          outgoing.pop_front();
                          writing_ = false;
                          Pump();
                        }));
  }

 private:
  // A completion handler that keeps this alive, and goes on only when all is well.
  auto Then(auto next) {
    return [this, self = shared_from_this(), next](beast::error_code error, const auto&... results) {
      // Close sets Closed before it cancels what is pending, so giving up a connection is not
      // reported as a failure.
      if (error && state == Socket::State::Connecting && report) {
        report->Failed(Format("cannot reach the game's server at {}: {}", server_.authority(), error.message()));
      }
      if (error || state == Socket::State::Closed) return Close();
      next(results...);
    };
  }

  beast::tcp_stream& wire() { return beast::get_lowest_layer(stream_); }

  void Dial(const auto& candidates) {
    // One limit for connecting, TLS and upgrade together, until Upgrade lifts it; the name lookup
    // is not counted.
    wire().expires_after(10s);
    wire().async_connect(candidates, Then([this](const tcp::endpoint&) { Secure(); }));
  }

  void Secure() {
    if constexpr (std::is_same_v<Transport, beast::tcp_stream>) {
      Upgrade();
    } else {
      // The name goes out in the handshake, so that a server with several names can pick the
      // certificate. The callback then checks that the certificate is for this name, which
      // verify_peer alone does not.
      SSL_set_tlsext_host_name(stream_.next_layer().native_handle(), server_.host.c_str());
      stream_.next_layer().set_verify_callback(ssl::host_name_verification(server_.host));
      stream_.next_layer().async_handshake(ssl::stream_base::client, Then([this] { Upgrade(); }));
    }
  }

  void Upgrade() {
    beast::error_code ignored;
    wire().socket().set_option(tcp::no_delay(true), ignored);
    stream_.binary(true);
    stream_.async_handshake(server_.authority(), path_, Then([this] {
                              wire().expires_never();
                              state = Socket::State::Open;
                              opened = true;
                              if (report) report->Opened();
                              Read();
                              Pump();
                            }));
  }

  void Read() {
    stream_.async_read(buffer_, Then([this](size_t) {
                         incoming.push_back(beast::buffers_to_string(buffer_.data()));
                         // async_read appends to the buffer, so without this the next message
                         // would begin with this one.
                         buffer_.clear();
                         Read();
                       }));
  }

  void Close() {
    state = Socket::State::Closed;
    // Cancels pending operations, whose handlers find Closed and let go of this. Messages already
    // in incoming can still be received.
    wire().close();
  }

  tcp::resolver resolver_;
  beast::websocket::stream<Transport, /*deflateSupported=*/false> stream_;
  ServerAddress server_;
  std::string path_;
  beast::flat_buffer buffer_;
  bool writing_ = false;
};

class WebSocket final : public Socket {
 public:
  WebSocket(std::shared_ptr<SocketNetwork> network, std::shared_ptr<Traffic> traffic)
      : network_(std::move(network)), traffic_(std::move(traffic)) {}
  ~WebSocket() override {
    traffic_->released = true;
    traffic_->Pump();
  }

  State state() const override {
    network_->Poll();
    return traffic_->state;
  }
  bool opened() const override { return traffic_->opened; }

  void Send(std::string_view message) override {
    if (traffic_->state == State::Closed) return;
    traffic_->outgoing.emplace_back(message);
    traffic_->Pump();
    network_->Poll();
  }

  std::optional<std::string> Receive() override {
    if (traffic_->incoming.empty()) network_->Poll();
    if (traffic_->incoming.empty()) return std::nullopt;
    std::string message = std::move(traffic_->incoming.front());
    traffic_->incoming.pop_front();
    return message;
  }

 private:
  // Declared before traffic_, so destroyed after it: letting go of the network may end the
  // context, which the stream must not outlive.
  std::shared_ptr<SocketNetwork> network_;
  std::shared_ptr<Traffic> traffic_;
};

}  // namespace

WebSockets::WebSockets() : network_(std::make_shared<SocketNetwork>()) {}

std::unique_ptr<Socket> WebSockets::Connect(const ServerAddress& server, std::string_view path) {
  const auto open = [&](auto traffic) {
    traffic->report = network_->report;
    traffic->Open();
    return std::make_unique<WebSocket>(network_, std::move(traffic));
  };
  if (!server.secure) return open(std::make_shared<TrafficOver<beast::tcp_stream>>(network_->context, server, path));
  using Secured = TrafficOver<beast::ssl_stream<beast::tcp_stream>>;
  return open(std::make_shared<Secured>(network_->context, server, path, network_->Security()));
}

bool WebSockets::Poll() { return network_->Poll(); }

void WebSockets::TellFailures(std::function<void(const std::string&)> tell) {
  // The report is shared, so this also applies to sockets that are connecting already.
  network_->report->tell = std::move(tell);
}

}  // namespace potluck
