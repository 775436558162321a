// The rooms' WebSockets, which read and write their frames themselves, against an ordinary client.
#include <gmock/gmock.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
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
    if (message == "close") return connection.Close();
    connection.Send(message);
    connection.Send("+");
  }
  void OnClose(Connection&) override { ++closed; }
  void Tick(double) override {}
  bool joinsMessages() const override { return true; }
  bool dropsSilentClients() const override { return true; }

  std::atomic<int> closed = 0;
};

class RoomSocket : public testing::Test {
 protected:
  RoomSocket() {
    site_.upgrade = [this](std::string_view, tcp::socket& socket, const HttpRequest& request, QuotaShare& share) {
      ServeWebSocket(std::move(socket), request, echo, {kMostBytes, 1 << 22, 0, std::move(share)});
      return true;
    };
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (!error) ServeHttp(std::move(socket), site_, nullptr);
    });
    thread_ = std::thread([this] { context_.run_for(std::chrono::seconds(20)); });
    client.next_layer().connect(acceptor_.local_endpoint());
    client.handshake("127.0.0.1", "/rooms");
    client.binary(true);
  }
  ~RoomSocket() override {
    context_.stop();
    thread_.join();
  }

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
