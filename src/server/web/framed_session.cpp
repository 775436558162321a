#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket.hpp>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "server/web/frame_length.h"
#include "server/web/web_socket_session.h"

namespace potluck::server {
namespace {

namespace websocket = beast::websocket;
using namespace std::chrono_literals;

// The bits of a frame's first two bytes, and its kinds.
constexpr std::uint8_t kFinal = 0x80, kReserved = 0x70, kKind = 0x0F, kMasked = 0x80;
enum Kind : std::uint8_t { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

void Unmask(char* bytes, std::size_t size, const unsigned char* key) {
  std::uint32_t key32 = 0;
  std::memcpy(&key32, key, sizeof key32);
  const std::uint64_t key64 = std::uint64_t{key32} << 32 | key32;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, sizeof word);
    word ^= key64;
    std::memcpy(bytes + i, &word, sizeof word);
  }
  for (; i < size; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i & 3]);
}

class FramedSession;

// The sockets of one thread's sessions wait to be readable in a set of their own, which the thread's reactor watches as
// a whole: the reactor's own wait for one socket costs a system call each time it begins, and a busy relay reads its
// sockets tens of thousands of times a second. A socket stays in the set, edge-triggered, for as long as it is open.
class ReadableSockets final : public asio::execution_context::service {
 public:
  static inline asio::execution_context::id id;

  explicit ReadableSockets(asio::execution_context& context) : service(context) {}

  static ReadableSockets& Of(const asio::any_io_executor& executor) {
    return asio::use_service<ReadableSockets>(asio::query(executor, asio::execution::context));
  }

  // False when the socket cannot be watched.
  bool Watch(int socket, std::shared_ptr<FramedSession> session, const asio::any_io_executor& executor) {
    if (!set_ && !Open(executor)) return false;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    if (epoll_ctl(set_->native_handle(), EPOLL_CTL_ADD, socket, &event) != 0) return false;
    if (sessions_.size() <= static_cast<std::size_t>(socket)) sessions_.resize(socket + 1);
    sessions_[socket] = std::move(session);
    return true;
  }

  // Before the socket closes.
  void Forget(int socket) {
    if (!set_ || socket < 0 || static_cast<std::size_t>(socket) >= sessions_.size()) return;
    epoll_ctl(set_->native_handle(), EPOLL_CTL_DEL, socket, nullptr);
    sessions_[socket].reset();
  }

 private:
  static constexpr int kMostEvents = 128;

  bool Open(const asio::any_io_executor& executor) {
    const int set = epoll_create1(EPOLL_CLOEXEC);
    if (set < 0) return false;
    set_.emplace(executor, set);
    Await();
    return true;
  }

  void Await() {
    set_->async_wait(asio::posix::stream_descriptor::wait_read, [this](beast::error_code error) {
      if (error) return;
      ReadReady();
      Await();
    });
  }

  void ReadReady();

  void shutdown() override {
    set_.reset();
    sessions_.clear();
  }

  std::optional<asio::posix::stream_descriptor> set_;
  std::vector<std::shared_ptr<FramedSession>> sessions_;  // by socket
};

// A WebSocket whose frames it reads and writes itself once the handshake is done: a busy relay's time goes into its
// socket calls, so it makes no more of them than it must. Every whole message that one read brings is handed on, and a
// write goes straight to the socket, joined with whatever else was queued while the handlers already due ran.
class FramedSession final : public Connection, public std::enable_shared_from_this<FramedSession> {
 public:
  FramedSession(tcp::socket socket, Endpoint& endpoint, SocketLimits limits)
      : handshake_(std::move(socket)), endpoint_(endpoint), limits_(std::move(limits)) {
    beast::error_code error;
    const tcp::endpoint peer = this->socket().remote_endpoint(error);
    if (!error) address = peer.address().to_string();
    this->socket().set_option(asio::socket_base::send_buffer_size(kKernelBytes), error);
  }

  void Accept(const HttpRequest& upgrade) {
    handshake_.set_option(websocket::stream_base::timeout{
        .handshake_timeout = 10s, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    handshake_.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
      if (error) return;
      self->socket().non_blocking(true, error);
      if (error) return;
      const int socket = self->socket().native_handle();
      if (!ReadableSockets::Of(self->socket().get_executor()).Watch(socket, self, self->socket().get_executor()))
        return;
      self->watched_ = true;
      self->endpoint_.OnOpen(*self);
      self->ReadAll();
    });
  }

  void Send(std::string_view message) override {
    if (closing_) return;
    if (Backlog() + message.size() > limits_.backlogBytes) return Abort(kBacklogOutgrown);
    if (!joins_ || joined_.size() + message.size() > kMostJoinedBytes) Frame();
    joined_ += message;
    if (!joins_) Frame();
    WriteSoon();
  }

  void Close() override {
    if (std::exchange(closing_, true)) return;
    SayGoodbye(websocket::close_code::normal);
  }

  std::size_t backlog() const override { return Backlog(); }

 private:
  static constexpr std::size_t kReadBytes = 2048;
  static constexpr std::size_t kTurnBytes = 16 << 10;  // of one turn's reading: a large message takes a few
  static constexpr std::size_t kKeptBytes = 4096;      // a buffer larger than that is given back once empty
  static constexpr std::size_t kMostJoinedBytes = 64 << 10;
  // Of the socket's own buffer, which the kernel doubles: enough for a phone's link, and what a client that stops
  // reading holds there. The kernel would otherwise let it grow to megabytes, with room for the backlog's worth again.
  static constexpr int kKernelBytes = 128 << 10;
  // A peer that takes nothing of what waits for it for that long, or does not end a closing link within it, is cut:
  // what it leaves unread costs the server memory.
  static constexpr auto kDrainWait = 5s;
  static constexpr std::string_view kBacklogOutgrown = "its backlog outgrew the limit";

  tcp::socket& socket() { return handshake_.next_layer(); }
  std::size_t Backlog() const { return out_.size() - sent_ + joined_.size(); }

  // ---- Reading ----

  friend class ReadableSockets;

  // Once the socket is ready, and the first time, since what came before it was watched may not show up: it is read
  // until a read leaves room to spare, for a read that finds nothing costs nearly as much as one that finds something.
  // A turn reads no more than `kTurnBytes`, and what is left waits for the next turn, behind the thread's other sockets
  // and timers: a client that sends as fast as it is read would otherwise hold the thread for as long as it goes on.
  void ReadAll() {
    if (turnDue_ || !socket().is_open()) return;  // the turn that is due reads what has come since
    PutOffAcknowledging();
    for (std::size_t turn = 0;;) {
      if (used_ == 0 && in_.capacity() > kKeptBytes) in_ = {};
      const std::size_t room = Room();
      const ssize_t got = ::recv(socket().native_handle(), in_.data() + used_, room, 0);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (got <= 0) return Abort();
      if (!Took(static_cast<std::size_t>(got))) return Abort("a breach of the protocol or of the size limit");
      if (static_cast<std::size_t>(got) < room) return;
      turn += static_cast<std::size_t>(got);
      if (turn >= kTurnBytes) return ReadNextTurn();
    }
  }

  // The socket stays readable, which its edge-triggered watch does not say again.
  void ReadNextTurn() {
    turnDue_ = true;
    asio::post(socket().get_executor(), [self = shared_from_this()] {
      self->turnDue_ = false;
      self->ReadAll();
    });
  }

  // What is read is acknowledged with the next write to the peer, or after a short while, rather than at once in a
  // packet of its own. The socket forgets this whenever such a while runs out, so it is said again before each read.
  void PutOffAcknowledging() {
    const int off = 0;
    ::setsockopt(socket().native_handle(), IPPROTO_TCP, TCP_QUICKACK, &off, sizeof off);
  }

  std::size_t Room() {
    if (in_.size() < used_ + kReadBytes) in_.resize(used_ + kReadBytes);
    return in_.size() - used_;
  }

  // False when the link is to end.
  bool Took(std::size_t got) {
    used_ += got;
    return TakeFrames() && socket().is_open();
  }

  // Hands on each whole message and answers the control frames. False on a breach of the protocol or the size limit.
  bool TakeFrames() {
    std::size_t at = 0;
    while (socket().is_open() && !peerSaidGoodbye_) {
      const auto* frame = reinterpret_cast<const unsigned char*>(in_.data() + at);
      const std::size_t left = used_ - at;
      if (left < 2) break;
      if ((frame[0] & kReserved) != 0 || (frame[1] & kMasked) == 0) return false;
      const std::uint8_t kind = frame[0] & kKind;
      const bool final = (frame[0] & kFinal) != 0;
      const std::optional<FrameLength> length = ReadFrameLength({in_.data() + at, left});
      if (!length) break;
      std::size_t header = length->header;
      const std::uint64_t size = length->payload;
      const bool control = kind >= kClose;
      if (control ? size > 125 || !final : size > limits_.messageBytes - std::min(limits_.messageBytes, parts_.size()))
        return false;
      header += 4;  // the mask
      if (left < header + size) break;

      char* payload = in_.data() + at + header;
      Unmask(payload, size, frame + header - 4);
      at += header + size;
      if (!Take(kind, final, {payload, static_cast<std::size_t>(size)})) return false;
    }
    std::memmove(in_.data(), in_.data() + at, used_ - at);
    used_ -= at;
    return true;
  }

  bool Take(std::uint8_t kind, bool final, std::string_view payload) {
    switch (kind) {
      case kText:
      case kBinary:
        if (inMessage_) return false;
        if (final) {
          Deliver(payload);
        } else {
          parts_.assign(payload);
          inMessage_ = true;
        }
        return true;
      case kContinuation:
        if (!inMessage_) return false;
        parts_ += payload;
        if (final) {
          inMessage_ = false;
          Deliver(parts_);
          parts_ = {};
        }
        return true;
      case kClose:
        peerSaidGoodbye_ = true;
        if (!std::exchange(closing_, true)) SayGoodbye(websocket::close_code::normal);
        if (goodbyeSent_) Abort();
        return true;
      case kPing:
        if (!closing_) return Control(kPong, payload);
        return true;
      case kPong: return true;
      default: return false;
    }
  }

  void Deliver(std::string_view message) {
    if (!closing_) endpoint_.OnMessage(*this, message);
  }

  // ---- Writing ----

  // What is queued leaves once the handlers already due have run, so that what they send goes in the same write. One
  // handler writes for every session of the thread that has something to write.
  void WriteSoon() {
    if (writeDue_ || awaitingRoom_) return;
    writeDue_ = true;
    dueWrites_.push_back(weak_from_this());
    if (dueWrites_.size() == 1) asio::post(socket().get_executor(), &FramedSession::WriteAllDue);
  }

  static void WriteAllDue() {
    std::vector<std::weak_ptr<FramedSession>> due;
    due.swap(dueWrites_);
    for (const auto& weak : due) {
      if (const auto session = weak.lock()) {
        session->writeDue_ = false;
        session->Write();
      }
    }
    due.clear();
    if (dueWrites_.empty()) dueWrites_.swap(due);  // keeps the room for next time
  }

  void Write() {
    if (!socket().is_open()) return;
    Frame();
    while (sent_ < out_.size()) {
      const ssize_t wrote = ::send(socket().native_handle(), out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return AwaitRoom();
      if (wrote <= 0) return Abort();
      sent_ += static_cast<std::size_t>(wrote);
      left_ += static_cast<std::size_t>(wrote);
      if (stalled_ && left_ >= drainedAt_ && !closeQueued_) {
        stalled_ = false;
        deadline_->cancel();
      }
    }
    out_.clear();
    sent_ = 0;
    if (out_.capacity() > kKeptBytes) out_ = {};
    if (closeQueued_ && !goodbyeSent_) Written();
  }

  // From the moment the socket takes no more, what waits then has a while to leave. A client that reads, however slowly
  // it is sent, empties each such backlog in time; one that reads a trickle does not, and holds no backlog for long.
  void AwaitRoom() {
    awaitingRoom_ = true;
    if (!stalled_ && !closeQueued_) {
      stalled_ = true;
      drainedAt_ = left_ + Backlog();
      CutAfter(kDrainWait);
    }
    out_.erase(0, std::exchange(sent_, 0));
    socket().async_wait(tcp::socket::wait_write, [self = shared_from_this()](beast::error_code error) {
      self->awaitingRoom_ = false;
      if (error) return self->Abort();
      self->Write();
    });
  }

  // The joined messages become one frame.
  void Frame() {
    if (joined_.empty()) return;
    Header(kBinary, joined_.size());
    out_ += joined_;
    joined_.clear();
    if (joined_.capacity() > kKeptBytes) joined_ = {};
  }

  void Header(std::uint8_t kind, std::size_t size) {
    out_ += static_cast<char>(kFinal | kind);
    int lengthBytes = 0;
    if (size < 126) {
      out_ += static_cast<char>(size);
    } else if (size <= 0xFFFF) {
      out_ += static_cast<char>(126);
      lengthBytes = 2;
    } else {
      out_ += static_cast<char>(127);
      lengthBytes = 8;
    }
    for (int i = lengthBytes - 1; i >= 0; --i) out_ += static_cast<char>(size >> 8 * i);
  }

  // A control frame counts against the backlog as a message does: a peer that pings and never reads the answers is cut.
  // False once it is.
  bool Control(std::uint8_t kind, std::string_view payload) {
    if (Backlog() + payload.size() > limits_.backlogBytes) {
      Abort(kBacklogOutgrown);
      return false;
    }
    Frame();
    Header(kind, payload.size());
    out_ += payload;
    WriteSoon();
    return true;
  }

  // After everything queued: a close frame, and then the end once the peer has answered it; the whole, what was queued
  // before included, within the wait.
  void SayGoodbye(websocket::close_code code) {
    const char reason[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    if (!Control(kClose, {reason, sizeof reason})) return;
    closeQueued_ = true;
    CutAfter(kDrainWait);
  }

  void Written() {
    goodbyeSent_ = true;
    if (peerSaidGoodbye_) return Abort();
  }

  // Setting it again moves the one deadline.
  void CutAfter(std::chrono::steady_clock::duration wait) {
    if (!deadline_) deadline_.emplace(socket().get_executor());
    deadline_->expires_after(wait);
    deadline_->async_wait([self = shared_from_this()](beast::error_code error) {
      // A link whose close was asked for ends so in any case.
      if (!error) self->Abort(self->closeQueued_ ? "" : "it read nothing of its backlog in time");
    });
  }

  // However the link ends, the endpoint hears of it once, after the handlers already due. A cut says why.
  void Abort(std::string_view why = {}) {
    closing_ = true;
    if (deadline_) deadline_->cancel();
    if (!socket().is_open()) return;
    if (cut.empty()) cut = why;
    if (std::exchange(watched_, false)) {
      // The set of readable sockets may hold the last reference, as when a service's send to this client ends it.
      auto self = shared_from_this();
      ReadableSockets::Of(socket().get_executor()).Forget(socket().native_handle());
      asio::post(socket().get_executor(), [self = std::move(self)] { self->endpoint_.OnClose(*self); });
    }
    beast::error_code ignored;
    socket().close(ignored);
  }

  websocket::stream<tcp::socket, /*deflateSupported=*/false> handshake_;  // and the socket, once that is done
  Endpoint& endpoint_;
  SocketLimits limits_;
  const bool joins_ = endpoint_.joinsMessages();

  std::string in_;  // `used_` bytes read, the start of a frame first
  std::size_t used_ = 0;
  bool turnDue_ = false;  // a turn to read what is left is posted
  std::string parts_;     // of a message in several frames
  bool inMessage_ = false;

  std::string joined_;  // messages that will leave as one frame
  std::string out_;     // frames, of which `sent_` bytes have left
  std::size_t sent_ = 0;
  bool writeDue_ = false;
  bool awaitingRoom_ = false;
  static thread_local std::vector<std::weak_ptr<FramedSession>>
      dueWrites_;  // of this thread's sessions; each service has its own thread

  bool watched_ = false;  // from OnOpen until the end, which OnClose follows
  bool closing_ = false;
  bool closeQueued_ = false;
  bool goodbyeSent_ = false;
  bool peerSaidGoodbye_ = false;
  std::uint64_t left_ = 0;  // bytes that the socket has taken, in all
  bool stalled_ = false;    // since the socket last took no more, until what waited then has left
  std::uint64_t drainedAt_ = 0;
  std::optional<asio::steady_timer> deadline_;
};

thread_local std::vector<std::weak_ptr<FramedSession>> FramedSession::dueWrites_;

void ReadableSockets::ReadReady() {
  epoll_event events[kMostEvents];
  const int count = epoll_wait(set_->native_handle(), events, kMostEvents, 0);
  for (int i = 0; i < count; ++i) {
    const int socket = events[i].data.fd;
    if (socket < 0 || static_cast<std::size_t>(socket) >= sessions_.size()) continue;
    if (const std::shared_ptr<FramedSession> session = sessions_[socket]) session->ReadAll();
  }
}

}  // namespace

void ServeFramedWebSocket(tcp::socket socket, const HttpRequest& upgrade, Endpoint& endpoint, SocketLimits limits) {
  std::make_shared<FramedSession>(std::move(socket), endpoint, std::move(limits))->Accept(upgrade);
}

}  // namespace potluck::server
