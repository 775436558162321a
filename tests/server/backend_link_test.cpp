// The phone's backend client over real sockets, against the server's own closing of a link that has carried no request
// for a while.
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/device.h"
#include "hosts/native/memory_host.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "server/real_server.h"
#include "server/web/web_server.h"

namespace potluck {
namespace {

using backend::Client;

// Hears of the server's close only after the phone's next send on it: as when the close crosses a request on the wire,
// or reaches a slow page a frame after the page sent.
class LateNews final : public Socket {
 public:
  LateNews(std::shared_ptr<Socket> link, bool& holding, std::vector<backend::Request>& sent)
      : link_(std::move(link)), holding_(holding), sent_(sent) {}

  State state() const override { return holding_ ? State::Open : link_->state(); }
  bool opened() const override { return holding_ || link_->opened(); }
  void Send(std::string_view message) override {
    sent_.push_back(FromJsonText<backend::Request>(message).value_or(backend::Request{}));
    link_->Send(message);
    holding_ = false;
  }
  std::optional<std::string> Receive() override { return holding_ ? std::nullopt : link_->Receive(); }

 private:
  std::shared_ptr<Socket> link_;
  bool& holding_;
  std::vector<backend::Request>& sent_;
};

struct BackendLink : testing::Test {
  explicit BackendLink(double idleSeconds = 0.5)
      : served(std::in_place, server::WebSettings{.port = 0, .backendIdleSeconds = idleSeconds},
               [](std::string_view) {}),
        port(served->port()) {
    host.connect = [this](std::string_view path) -> std::unique_ptr<Socket> {
      std::shared_ptr<Socket> link = std::exchange(nextLink, nullptr);
      if (!link) link = sockets.Connect({"127.0.0.1", port}, path);
      links.push_back(link);
      return std::make_unique<LateNews>(std::move(link), holdingNews, sent);
    };
  }

  // Each frame as long as the machine took over it.
  template <class Operation>
  std::string ErrorOf(const Operation& operation) {
    std::optional<std::string> error;
    {
      const Device::Scope scope(device);
      Client::Get().Send(
          operation, [&](const auto&) { error = ""; },
          [&](const backend::Error& failure) { error = failure.Report(); });
    }
    for (double last = SteadySeconds(); !error;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const double now = SteadySeconds();
      device.Step(now - std::exchange(last, now));
    }
    return *error;
  }

  // The server closes the quiet link; the phone has not heard of it yet.
  void LetTheServerCloseTheLink() {
    holdingNews = true;
    const std::shared_ptr<Socket> link = links.back().lock();
    ASSERT_TRUE(link && Eventually([&] { return link->state() == Socket::State::Closed; }));
  }

  std::optional<server::WebServer> served;
  int port;
  WebSockets sockets;
  MemoryHost host;
  Device device{host, {}};
  bool holdingNews = false;
  std::vector<std::weak_ptr<Socket>> links;
  std::shared_ptr<Socket> nextLink;  // the phone's next link, when set
  std::vector<backend::Request> sent;
};

// Every kind of request: a read, a login, a write under the client's own id and one under the outbox's.
TEST_F(BackendLink, ARequestThatCrossesTheServersCloseIsSentAgainUnderItsIdAndAnswered) {
  ASSERT_EQ(ErrorOf(backend::LoginWithDevice{{"ann", "model", "system"}}), "");
  LetTheServerCloseTheLink();
  EXPECT_EQ(ErrorOf(backend::GetTime{}), "");
  LetTheServerCloseTheLink();
  EXPECT_EQ(ErrorOf(backend::LoginWithDevice{{"ann", "model", "system"}}), "");
  LetTheServerCloseTheLink();
  EXPECT_EQ(ErrorOf(backend::SetDisplayName{"Ann"}), "");

  LetTheServerCloseTheLink();
  const backend::AddVirtualCurrency grant{backend::kGems, 5, "grant-1"};
  std::optional<std::string> error;
  {
    const Device::Scope scope(device);
    Client::Get().SendOnce(
        backend::ExecuteFunction::kName, ToJson(backend::ExecuteFunction{grant.kName, ToJson(grant)}), "grant-1",
        [&](const Json&) { error = ""; }, [&](const backend::Error& failure) { error = failure.Report(); });
  }
  EXPECT_EQ(ErrorOf(backend::GetTime{}), "");  // which is answered after the grant
  EXPECT_EQ(error, "");

  // Each went twice, on two links, under one id.
  ASSERT_EQ(sent.size(), 10u);
  for (size_t i = 1; i < 9; i += 2) {
    SCOPED_TRACE(sent[i].operation);
    EXPECT_EQ(sent[i + 1].operation, sent[i].operation);
    EXPECT_NE(sent[i].requestId, "");
    EXPECT_EQ(sent[i + 1].requestId, sent[i].requestId);
  }
  EXPECT_EQ(sent[7].requestId, "grant-1");
  EXPECT_EQ(links.size(), 5u);
}

// One that meets a second close fails, and is not sent a third time: the server is going down.
TEST_F(BackendLink, ARequestFailsAtTheSecondClose) {
  ASSERT_EQ(ErrorOf(backend::LoginWithDevice{{"ann", "model", "system"}}), "");
  LetTheServerCloseTheLink();
  served.reset();
  EXPECT_THAT(ErrorOf(backend::GetTime{}), testing::HasSubstr("The backend cannot be reached [503"));
  EXPECT_EQ(sent.size(), 3u);
  EXPECT_EQ(links.size(), 2u);
}

// Where the second link did open, and the server closed that too, the server was there: the link was lost.
TEST_F(BackendLink, ARequestWhoseSecondLinkOpenedAndClosedFailsAsALostLink) {
  ASSERT_EQ(ErrorOf(backend::LoginWithDevice{{"ann", "model", "system"}}), "");
  LetTheServerCloseTheLink();
  nextLink = sockets.Connect({"127.0.0.1", port}, backend::kPath);
  ASSERT_TRUE(Eventually([&] { return nextLink->state() == Socket::State::Closed; }));
  EXPECT_THAT(ErrorOf(backend::GetTime{}), testing::HasSubstr("The backend closed the link before it answered [503"));
  EXPECT_EQ(links.size(), 2u);
}

// The desktop's socket tells whether it ever opened, also after the server has closed it: only one that never opened
// found no server.
TEST_F(BackendLink, ASocketTellsWhetherItEverOpened) {
  const std::unique_ptr<Socket> quiet = sockets.Connect({"127.0.0.1", port}, backend::kPath);
  ASSERT_TRUE(Eventually([&] { return quiet->state() == Socket::State::Closed; }));
  EXPECT_TRUE(quiet->opened());

  served.reset();
  const std::unique_ptr<Socket> nobody = sockets.Connect({"127.0.0.1", port}, backend::kPath);
  ASSERT_TRUE(Eventually([&] { return nobody->state() == Socket::State::Closed; }));
  EXPECT_FALSE(nobody->opened());
}

// A phone at a frame a second, whose game asks nothing for a while, leaves its quiet link before the server's limit,
// so that its next request does not race the server's close.
struct QuietPhone : BackendLink {
  QuietPhone() : BackendLink(backend::kLongestQuietLink) {}
};

TEST_F(QuietPhone, LeavesAQuietLinkBeforeTheServerWouldCloseIt) {
  ASSERT_EQ(ErrorOf(backend::LoginWithDevice{{"ann", "model", "system"}}), "");
  for (int second = 0; second < backend::kLongestQuietLink - 10; ++second) device.Step(1);  // by the phone's clock
  EXPECT_EQ(ErrorOf(backend::GetTime{}), "");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_TRUE(links[0].expired());
  ASSERT_EQ(sent.size(), 2u);

  // One that asks now and then keeps its link.
  for (int second = 0; second < backend::kLongestQuietLink; ++second) {
    device.Step(1);
    if (second % 20 == 0) EXPECT_EQ(ErrorOf(backend::GetTime{}), "");
  }
  EXPECT_EQ(links.size(), 2u);
}

}  // namespace
}  // namespace potluck
