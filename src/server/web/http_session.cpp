/*
 * Runs one HTTP connection as a loop: read a request, answer it, then read the next once the
 * answer is written, if the link is kept. A WebSocket upgrade is offered to the site first; the
 * rest get the health check, a static file or a plain error text. Only the handler of the pending
 * operation owns the session, so it ends when an error, a timeout or a closing answer starts no
 * further one.
 */
#include "server/web/http_session.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "engine/core/strings.h"
#include "server/web/static_files.h"

namespace potluck::server {
namespace {

using namespace std::chrono_literals;

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const Site& site, QuotaShare share)
      : stream_(std::move(socket)), site_(site), share_(std::move(share)) {}

  // A request, or the next one on a kept link, must come whole within the deadline: a client that sends it slowly, or
  // not at all, does not hold the socket for long.
  void Read() {
    // Only the message starts afresh: the buffer may already hold the beginning of the next
    // request.
    request_ = {};
    stream_.expires_after(site_.requestDeadline);
    http::async_read(stream_, incoming_, request_, [self = shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->Answer();
    });
  }

 private:
  void Answer() {
    const std::string_view target = request_.target();
    const std::string_view path = target.substr(0, target.find('?'));
    // After true the socket may have been moved out of the stream, so nothing more may be sent
    // here. After false the request is answered like any other.
    if (beast::websocket::is_upgrade(request_) && site_.upgrade(path, stream_.socket(), request_, share_)) return;
    if (request_.method() != http::verb::get) return SendText(http::status::method_not_allowed, "Only GET is served\n");
    if (path == "/healthz") return SendText(http::status::ok, "ok\n");

    const auto file = FindStaticFile(site_.folder, path, HasText(request_[http::field::accept_encoding], "gzip"));
    if (!file) return SendText(http::status::not_found, "Not found\n");
    SendFile(*file);
  }

  void SendText(http::status status, std::string_view text) {
    http::response<http::string_body> response(status, request_.version(), text);
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    Send(std::move(response));
  }

  // Browsers ask for the page again at every load, and keep what it names by hash for good. So a new build is never
  // mixed with a cached one.
  void SendFile(const StaticFile& file) {
    http::response<http::file_body> response(http::status::ok, request_.version());
    response.set(http::field::etag, file.entityTag);
    response.set(http::field::cache_control, file.lasting ? "public, max-age=31536000, immutable" : "no-cache");
    response.set(http::field::vary, "Accept-Encoding");
    if (request_[http::field::if_none_match] == file.entityTag) {
      response.result(http::status::not_modified);
      // The moved header keeps the tag, caching and Vary fields set above, and the file is not
      // opened.
      return Send(http::response<http::string_body>(std::move(response.base())));
    }

    beast::error_code error;
    response.body().open(file.path.c_str(), beast::file_mode::scan, error);
    if (error) return SendText(http::status::not_found, "Not found\n");
    response.set(http::field::content_type, file.contentType);
    if (file.gzipped) response.set(http::field::content_encoding, "gzip");
    Send(std::move(response));
  }

  template <class Body>
  void Send(http::response<Body> response) {
    response.keep_alive(request_.keep_alive());
    response.prepare_payload();
    // The write keeps only a reference to the message, so the handler's copy of this pointer must
    // hold it until the end.
    const auto held = std::make_shared<http::response<Body>>(std::move(response));
    // Replaces the request's deadline and covers the whole answer: a 300 MB file needs about 1 MB
    // a second.
    stream_.expires_after(300s);
    http::async_write(stream_, *held, [self = shared_from_this(), held](beast::error_code error, size_t) {
      if (!error && held->keep_alive()) self->Read();
    });
  }

  beast::tcp_stream stream_;
  const Site& site_;
  beast::flat_buffer incoming_;
  // With an empty body type, a request that carries a body fails to parse, which ends the session.
  HttpRequest request_;
  QuotaShare share_;
};

}  // namespace

void ServeHttp(tcp::socket socket, const Site& site, QuotaShare share) {
  std::make_shared<Session>(std::move(socket), site, std::move(share))->Read();
}

}  // namespace potluck::server
