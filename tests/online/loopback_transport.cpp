/*
 * Carries test traffic through real sockets: a connection is accepted and served as HTTP, and its
 * upgrade request moves the socket into a WebSocket session bound to the endpoint. The server's
 * handlers run only inside Deliver, so nothing is accepted or answered between two calls of it.
 */
#include "online/loopback_transport.h"

#include <boost/asio/io_context.hpp>

#include "hosts/sockets/web_sockets.h"
#include "server/web/http_session.h"
#include "server/web/web_socket_session.h"

namespace potluck::rooms {
namespace {

using server::tcp;

class LoopbackTransport final : public Transport {
 public:
  explicit LoopbackTransport(server::Endpoint& endpoint) {
    site_.upgrade = [&endpoint](std::string_view, tcp::socket& socket, const server::HttpRequest& request,
                                server::QuotaShare& share) {
      server::ServeWebSocket(std::move(socket), request, endpoint, {1 << 20, 1 << 22, 0, std::move(share)});
      return true;
    };
    Accept();
  }

  // The link is ignored: cutting it has no effect on this transport.
  std::unique_ptr<Socket> Connect(std::shared_ptr<const sim::Link>) override {
    return clients_.Connect({"127.0.0.1", acceptor_.local_endpoint().port()}, "/service");
  }

  // The kernel may take a moment to hand a packet over, which the tests' clock would not wait for.
  void Deliver(double) override {
    // Goes on while either side finds work. The second Poll catches what reached the clients
    // during the server's idle millisecond.
    while (clients_.Poll() || context_.run_one_for(std::chrono::milliseconds(1)) > 0 || clients_.Poll()) {
    }
  }

 private:
  void Accept() {
    acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
      if (error) return;
      socket.set_option(tcp::no_delay(true));
      server::ServeHttp(std::move(socket), site_, nullptr);
      // One accept takes one connection, so the next is queued here.
      Accept();
    });
  }

  WebSockets clients_;
  server::Site site_;
  boost::asio::io_context context_;
  // Port 0 lets the system pick a free one, which Connect reads back. Declared after the context,
  // the acceptor is destroyed before it.
  tcp::acceptor acceptor_{context_, {boost::asio::ip::address_v4::loopback(), 0}};
};

}  // namespace

std::unique_ptr<Transport> OverLoopback(server::Endpoint& endpoint) {
  return std::make_unique<LoopbackTransport>(endpoint);
}

}  // namespace potluck::rooms
