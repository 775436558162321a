// The rooms' WebSockets, which read and write their frames themselves, against an ordinary client.
#include <gmock/gmock.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <future>
#include <mutex>
#include <thread>

#include "server/web/http_session.h"
#include "server/web/web_socket_session.h"

namespace potluck::server {
namespace {

namespace websocket = beast::websocket;

// Answers each message with itself and a "+" sent apart, which should leave joined; "close" ends the link.
struct Echo final : Endpoint {
  void OnOpen(Connection&) override {}
  void OnMessage(Connection& connection, std::string_view message) override {
    Hear(message);
    if (message == "close") return connection.Close();
    if (message == "post") asio::post(*context, [this] { Hear("."); });
    connection.Send(message);
    connection.Send("+");
  }
  void OnClose(Connection&) override { ++closed; }
  void Tick(double) override {}
  bool joinsMessages() const override { return true; }
  bool dropsSilentClients() const override { return true; }

  void Hear(std::string_view message) {
    const std::lock_guard lock(mutex);
    heard += message.empty() ? ' ' : message[0];
  }
  std::size_t HeardCount() {
    const std::lock_guard lock(mutex);
    return heard.size();
  }
  // Where the first message that begins with that letter came among all that were heard; npos if it has not come.
  std::size_t Place(char first) {
    const std::lock_guard lock(mutex);
    return heard.find(first);
  }

  asio::io_context* context = nullptr;  // the server's
  std::atomic<int> closed = 0;
  std::mutex mutex;
  std::string heard;  // the first letter of each message, in the order heard
};

class RoomSocket : public testing::Test {
 protected:
  RoomSocket() {
    site_.upgrade = [this](std::string_view, tcp::socket& socket, const HttpRequest& request, QuotaShare& share) {
      ServeWebSocket(std::move(socket), request, echo, {kMostBytes, 1 << 22, 0, std::move(share)});
      return true;
    };
    echo.context = &context_;
    Accept();
    thread_ = std::thread([this] { context_.run_for(std::chrono::seconds(20)); });
    client.next_layer().connect(acceptor_.local_endpoint());
    client.handshake("127.0.0.1", "/rooms");
    client.binary(true);
  }
  ~RoomSocket() override {
    context_.stop();
    thread_.join();
  }

  // Keeps the server's thread from everything else until it is let go, or until it ends.
  class Hold {
   public:
    explicit Hold(asio::io_context& context) {
      asio::post(context, [until = go_.get_future().share()] { until.wait(); });
    }
    ~Hold() { LetGo(); }
    void LetGo() {
      if (!std::exchange(letGo_, true)) go_.set_value();
    }

   private:
    std::promise<void> go_;
    bool letGo_ = false;
  };
  Hold HoldServer() { return Hold(context_); }

  std::string Read() {
    beast::flat_buffer buffer;
    client.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }

  // Whether the server has ended the link: the next read fails, and the service hears of it.
  bool Ended() {
    beast::flat_buffer buffer;
    beast::error_code error;
    client.read(buffer, error);
    return error && ClosedOnce();
  }

  // Whether the service has heard of the link's end, once: waited for as long as the server serves, so that a busy
  // machine's slow thread is not taken for a close that never came.
  bool ClosedOnce() {
    for (int i = 0; i < 15'000 && echo.closed == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return echo.closed == 1;
  }

  static constexpr std::size_t kMostBytes = 200'000;

  Echo echo;
  asio::io_context thread_context_;
  websocket::stream<tcp::socket> client{thread_context_};

 private:
  void Accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error) return;
      ServeHttp(std::move(socket), site_, nullptr);
      Accept();
    });
  }

  asio::io_context context_;
  Site site_;
  tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
  std::thread thread_;
};

TEST_F(RoomSocket, MessagesOfAnySizeAndInPiecesArriveWholeAndPingsAreAnswered) {
  bool ponged = false;
  client.control_callback(
      [&](websocket::frame_type kind, beast::string_view) { ponged = ponged || kind == websocket::frame_type::pong; });
  client.write(asio::buffer(std::string("hi")));
  EXPECT_EQ(Read(), "hi+");

  client.write_some(false, asio::buffer(std::string("hel")));
  client.ping({});
  client.write_some(true, asio::buffer(std::string("lo")));
  EXPECT_EQ(Read(), "hello+");
  EXPECT_TRUE(ponged);

  for (const std::size_t size : {125, 126, 65'535}) {
    const std::string big(size, 'x');
    client.write(asio::buffer(big));
    EXPECT_TRUE(Read() == big + "+") << size;
  }
  // What would pass 64 KB joined leaves on its own.
  for (const std::size_t size : {65'536, 150'000}) {
    const std::string huge(size, 'x');
    client.write(asio::buffer(huge));
    EXPECT_TRUE(Read() == huge) << size;
    EXPECT_EQ(Read(), "+");
  }
}

TEST_F(RoomSocket, TheServersGoodbyeComesAfterWhatItHadSent) {
  client.write(asio::buffer(std::string("last")));
  client.write(asio::buffer(std::string("close")));
  EXPECT_EQ(Read(), "last+");
  EXPECT_TRUE(Ended());
}

TEST_F(RoomSocket, TheClientsGoodbyeIsAnswered) {
  client.close(websocket::close_code::normal);
  EXPECT_TRUE(ClosedOnce());
}

// A client that sends as fast as it is read has the server's thread a turn at a time: what else the thread has to do,
// such as another client's message or a timer, runs amid its flood, and then the rest of the flood is read whole.
TEST_F(RoomSocket, AFloodTakesTurnsWithTheThreadsOtherWork) {
  constexpr int kFloodMessages = 60;  // of 1 KB: less than the kernel holds for a socket that is not read
  const std::string frame = std::string("\x82\xfe\x03\xe8\0\0\0\0", 8) + std::string(1000, 'f');  // masked with 0
  std::string flood = std::string("\x82\x84\0\0\0\0post", 10);
  for (int i = 0; i < kFloodMessages; ++i) flood += frame;
  {
    const Hold hold = HoldServer();  // so that the whole flood waits when the server reads it
    client.next_layer().non_blocking(true);
    beast::error_code error;
    for (std::size_t sent = 0; sent < flood.size() && !error;)
      sent += client.next_layer().write_some(asio::buffer(flood.data() + sent, flood.size() - sent), error);
    ASSERT_FALSE(error) << "the kernel took only part of the flood: " << error.message();
  }
  for (int i = 0; i < 15'000 && echo.HeardCount() < kFloodMessages + 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(echo.HeardCount(), kFloodMessages + 2);
  EXPECT_LT(echo.Place('.'), kFloodMessages + 1) << "the work posted at the flood's start waited for all of it";
}

// A message beyond the limit, or any frame below that breaks the protocol, ends the link.
TEST_F(RoomSocket, AMessageBeyondTheLimitEndsTheLink) {
  beast::error_code ignored;
  client.write(asio::buffer(std::string(kMostBytes + 1, 'x')), ignored);
  EXPECT_TRUE(Ended());
}

class RoomSocketBreach : public RoomSocket, public testing::WithParamInterface<std::string> {};

TEST_P(RoomSocketBreach, EndsTheLink) {
  beast::error_code ignored;
  asio::write(client.next_layer(), asio::buffer(GetParam()), ignored);
  EXPECT_TRUE(Ended());
}

INSTANTIATE_TEST_SUITE_P(Frames, RoomSocketBreach,
                         testing::Values(std::string("\x82\x02hi", 4),          // not masked
                                         std::string("\xc2\x82\0\0\0\0hi", 8),  // a reserved bit
                                         std::string("\x83\x82\0\0\0\0hi", 8),  // no such kind
                                         std::string("\x09\x80\0\0\0\0", 6),    // a control frame in pieces
                                         std::string("\x80\x82\0\0\0\0hi", 8),  // a piece of nothing
                                         std::string("\x02\x82\0\0\0\0hi\x82\x82\0\0\0\0hi",
                                                     16)));  // a new message amid one

}  // namespace
}  // namespace potluck::server
