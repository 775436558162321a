// Bare clients for the hostile tests: each speaks from the address it is given, as a phone on another network would,
// and waits for each answer on its caller's thread.
#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "online/backend/functions.h"
#include "online/rooms/wire.h"
#include "server/real_server.h"

namespace potluck {

inline constexpr double kUsualSeconds = 1;  // for an answer on loopback, with the machine busy

// A WebSocket to one of the server's services.
class WireClient {
 public:
  WireClient(boost::asio::io_context& context, const std::string& from, int port, const std::string& path)
      : socket_(context) {
    namespace asio = boost::asio;
    boost::beast::error_code error;
    auto& wire = socket_.next_layer();
    wire.open(asio::ip::tcp::v4(), error);
    if (!error) wire.bind({asio::ip::make_address(from), 0}, error);
    if (!error) wire.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}, error);
    if (!error) socket_.handshake("127.0.0.1", path, error);
    socket_.binary(true);
    open_ = !error;
  }

  bool open() const { return open_; }

  // Whether the server has closed the link: a read ends at once.
  bool WasClosed(double seconds) {
    socket_.next_layer().non_blocking(true);
    const double deadline = SteadySeconds() + seconds;
    for (;;) {
      char byte = 0;
      boost::beast::error_code error;
      const size_t read = socket_.next_layer().read_some(boost::asio::buffer(&byte, 1), error);
      if (error == boost::asio::error::eof || (error && error != boost::asio::error::would_block) || read > 0) {
        return true;
      }
      if (SteadySeconds() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  bool SendText(std::string_view message) {
    boost::beast::error_code error;
    socket_.write(boost::asio::buffer(message), error);
    return !error;
  }

  std::optional<std::string> ReceiveText() {
    boost::beast::flat_buffer answer;
    boost::beast::error_code error;
    socket_.read(answer, error);
    if (error) return std::nullopt;
    return boost::beast::buffers_to_string(answer.data());
  }

 private:
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> socket_;
  bool open_ = false;
};

// A client of the backend.
class Client : public WireClient {
 public:
  Client(boost::asio::io_context& context, const std::string& from, int port)
      : WireClient(context, from, port, backend::kPath) {}

  template <class Operation>
  bool Send(const Operation& operation, const std::string& requestId = "") {
    return SendText(ToJsonText(
        backend::Request{++sent_, backend::kDefaultTitleId, ticket, Operation::kName, ToJson(operation), requestId}));
  }

  std::optional<backend::Reply> Receive() {
    const std::optional<std::string> message = ReceiveText();
    return message ? FromJsonText<backend::Reply>(*message) : std::nullopt;
  }

  template <class Operation>
  std::optional<backend::Reply> Ask(const Operation& operation, const std::string& requestId = "") {
    return Send(operation, requestId) ? Receive() : std::nullopt;
  }

  template <class Operation>
  std::string ErrorOf(const Operation& operation, const std::string& requestId = "") {
    const std::optional<backend::Reply> reply = Ask(operation, requestId);
    return !reply ? "no answer" : reply->error ? reply->error->name : "";
  }

  bool TakeLogin(const std::optional<backend::Reply>& reply) {
    backend::LoginResult login;
    if (!reply || reply->error || !FromJson(reply->body, login)) return false;
    ticket = login.ticket;
    player = login.playerId;
    return true;
  }

  bool LogIn(const std::string& device) {
    return TakeLogin(Ask(backend::LoginWithDevice{{device, "model", "system"}}));
  }

  // How long the server takes to tell the time.
  double SecondsForTheTime() {
    const double asked = SteadySeconds();
    return Ask(backend::GetTime{}) ? SteadySeconds() - asked : 1e9;
  }

  std::string ticket;
  std::string player;

 private:
  int64_t sent_ = 0;
};

// A client of the rooms, signed in with a token of the backend's.
class RoomsClient : public WireClient {
 public:
  static constexpr char kAppId[] = "00000000-0000-0000-0000-000000000000";

  RoomsClient(boost::asio::io_context& context, const std::string& from, int port)
      : WireClient(context, from, port, "/rooms") {}

  // Whether the rooms welcomed the player: they ask the backend whether the token is good.
  bool Hello(const std::string& player, const std::string& token) {
    if (!SendText(rooms::wire::EncodeForServer(
            rooms::wire::Hello{rooms::wire::kProtocol, kAppId, "1", "eu", player, token}))) {
      return false;
    }
    while (const std::optional<std::string> packet = ReceiveText()) {
      for (const auto& message :
           rooms::wire::DecodeFromServer(*packet).value_or(std::vector<rooms::wire::ServerMessage>{})) {
        if (std::holds_alternative<rooms::wire::Welcome>(message)) return true;
        if (std::holds_alternative<rooms::wire::Refused>(message)) return false;
      }
    }
    return false;
  }
};

}  // namespace potluck
