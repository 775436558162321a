#include "server/web/web_socket_session.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

namespace potluck::server {
namespace {

namespace websocket = beast::websocket;
using namespace std::chrono_literals;

// Lives as long as one of its operations is pending.
class Session final : public Connection, public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, Endpoint& endpoint, SocketLimits limits)
      : stream_(std::move(socket)), endpoint_(endpoint), limits_(std::move(limits)) {
    beast::error_code error;
    const tcp::endpoint peer = stream_.next_layer().remote_endpoint(error);
    if (!error) address = peer.address().to_string();
  }

  void Accept(const HttpRequest& upgrade) {
    // Watching for silence costs a timer's reset at each message read, so it is left to a service that does it itself.
    const bool timesSilence = !endpoint_.dropsSilentClients();
    stream_.set_option(websocket::stream_base::timeout{
        .handshake_timeout = 10s,
        .idle_timeout = timesSilence ? websocket::stream_base::duration(120s) : websocket::stream_base::none(),
        .keep_alive_pings = timesSilence});
    stream_.read_message_max(limits_.messageBytes);
    stream_.binary(true);
    stream_.auto_fragment(false);
    stream_.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
      if (error) return;
      self->endpoint_.OnOpen(*self);
      self->Read();
      self->WatchSilence();
    });
  }

  // A write starts once the handlers already due have run, and while it is under way what follows it waits. Where the
  // endpoint allows, what waits is joined into one message: each socket write costs far more than the bytes it carries.
  void Send(std::string_view message) override {
    if (closing_) return;
    backlogBytes_ += message.size();
    if (backlogBytes_ > limits_.backlogBytes) return Abort();
    const bool lastWaits = backlog_.size() > (writing_ ? 1 : 0);
    if (joins_ && lastWaits && backlog_.back().size() + message.size() <= kMostJoinedBytes) {
      backlog_.back() += message;
      return;
    }
    if (spare_.empty()) spare_.emplace_back();
    backlog_.splice(backlog_.end(), spare_, spare_.begin());
    backlog_.back().assign(message);
    if (backlog_.size() == 1) asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Write(); });
  }

  void Close() override {
    if (!std::exchange(closing_, true) && backlog_.empty()) SayGoodbye();
  }

 private:
  static constexpr size_t kKeptBufferBytes = 2048;
  static constexpr size_t kKeptSpareBytes = 1024;  // a few frames' worth: every client has one
  static constexpr size_t kMostJoinedBytes = 64 << 10;

  // A read is always pending, so every ending shows up here, once.
  void Read() {
    stream_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, size_t size) {
      if (error) {
        self->Abort();
        return self->endpoint_.OnClose(*self);
      }
      self->lastHeard_ = std::chrono::steady_clock::now();
      if (!self->closing_)
        self->endpoint_.OnMessage(*self, {static_cast<const char*>(self->incoming_.data().data()), size});
      self->incoming_.clear();
      if (self->incoming_.capacity() > kKeptBufferBytes) self->incoming_.shrink_to_fit();
      self->Read();
    });
  }

  void Write() {
    writing_ = true;
    stream_.async_write(asio::buffer(backlog_.front()), [self = shared_from_this()](beast::error_code error, size_t) {
      self->writing_ = false;
      if (error) return self->Abort();
      self->backlogBytes_ -= self->backlog_.front().size();
      self->Recycle();
      if (!self->backlog_.empty()) return self->Write();
      if (self->closing_) self->SayGoodbye();
    });
  }

  // The written message's node and buffer carry the next one, unless the buffer has grown large.
  void Recycle() {
    if (backlog_.front().capacity() > kKeptSpareBytes) return backlog_.pop_front();
    backlog_.front().clear();
    spare_.splice(spare_.end(), backlog_, backlog_.begin());
  }

  // Pings keep a link alive, but only the client's own messages keep it open: a socket held and never used would
  // otherwise be the server's for good.
  void WatchSilence() {
    if (limits_.idleSeconds <= 0 || closing_) return;
    const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(limits_.idleSeconds));
    const auto now = std::chrono::steady_clock::now();
    if (now - lastHeard_ >= limit) return Close();
    silence_.expires_at(lastHeard_ + limit);
    silence_.async_wait([self = shared_from_this()](beast::error_code error) {
      if (!error) self->WatchSilence();
    });
  }

  void SayGoodbye() {
    stream_.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->Abort(); });
  }

  void Abort() {
    closing_ = true;
    silence_.cancel();
    beast::error_code ignored;
    stream_.next_layer().close(ignored);
  }

  websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
  Endpoint& endpoint_;
  SocketLimits limits_;
  beast::flat_buffer incoming_;
  std::list<std::string> backlog_;  // the first is being written, once `writing_`
  std::list<std::string> spare_;    // at most one, empty
  bool writing_ = false;
  const bool joins_ = endpoint_.joinsMessages();
  size_t backlogBytes_ = 0;
  bool closing_ = false;
  std::chrono::steady_clock::time_point lastHeard_ = std::chrono::steady_clock::now();
  asio::steady_timer silence_{stream_.get_executor()};
};

}  // namespace

void ServeWebSocket(tcp::socket socket, const HttpRequest& upgrade, Endpoint& endpoint, SocketLimits limits) {
  if (endpoint.dropsSilentClients()) {
    return ServeFramedWebSocket(std::move(socket), upgrade, endpoint, std::move(limits));
  }
  std::make_shared<Session>(std::move(socket), endpoint, std::move(limits))->Accept(upgrade);
}

}  // namespace potluck::server
