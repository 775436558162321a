/*
 * Carries the engine's requests for storage, sockets, drawing, logs and the keyboard over to the
 * page's browser functions. Text goes out as a pointer and a length, and text or messages that may
 * be absent come back through browser::Taken. WebHost owns the assets, the storage and the
 * painter, and fills in info_ when it is built. Once frames begin, the date stands still between
 * two calls of BeginFrame.
 */
#include "hosts/web/web_host.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "hosts/web/browser.h"

namespace potluck {
namespace {

int32_t Length(std::string_view text) { return static_cast<int32_t>(text.size()); }

// Drawn once for each browser profile, so that two browsers on one machine are two players.
std::string DeviceId(Storage& storage, Host& host) {
  constexpr std::string_view kFileName = "device-id";
  // An empty entry counts as none, and a new id is drawn over it.
  if (const auto stored = storage.Read(kFileName); stored && !stored->empty()) return *stored;
  // Two numbers of 64 bits, each padded to 16 hex digits, make an id that is always 32 characters
  // long.
  std::string id = Format("{:016x}{:016x}", host.SecretBits(), host.SecretBits());
  storage.Write(kFileName, id);
  return id;
}

// The connection lasts as long as the object: the constructor opens it, the destructor closes it,
// and each call between them names it by id_.
class BrowserSocket final : public Socket {
 public:
  explicit BrowserSocket(std::string_view path) : id_(browser::socket_open(path.data(), Length(path))) {}
  ~BrowserSocket() override { browser::socket_close(id_); }

  // The page answers with a plain number, held to 0 to 2 before the cast. The order of State's
  // values must therefore match the page's numbers.
  State state() const override { return static_cast<State>(std::clamp(browser::socket_state(id_), 0, 2)); }
  bool opened() const override { return browser::socket_opened(id_) != 0; }
  void Send(std::string_view message) override { browser::socket_send(id_, message.data(), Length(message)); }
  std::optional<std::string> Receive() override { return browser::Taken(browser::socket_receive(id_)); }

 private:
  int32_t id_;
};

}  // namespace

std::optional<std::string> BrowserStorage::Read(std::string_view name) const {
  return browser::Taken(browser::file_read(name.data(), Length(name)));
}

bool BrowserStorage::Write(std::string_view name, std::string_view contents) {
  return browser::file_write(name.data(), Length(name), contents.data(), Length(contents)) != 0;
}

bool BrowserStorage::Append(std::string_view name, std::string_view more) {
  return browser::file_append(name.data(), Length(name), more.data(), Length(more)) != 0;
}

void BrowserStorage::Delete(std::string_view name) {
  // DeleteAll calls the same function with a length of zero, so an empty name must not get through
  // here.
  if (!name.empty()) browser::file_delete(name.data(), Length(name));
}

void BrowserStorage::DeleteAll() { browser::file_delete("", 0); }

float BrowserPainter::MeasureText(std::string_view text) { return browser::measure_text(text.data(), Length(text)); }

Texture BrowserPainter::RasterizeText(std::string_view text, float size, float grow) {
  Texture texture;
  browser::text_texture(text.data(), Length(text), size, grow, &texture);
  return texture;
}

Texture BrowserPainter::RasterizeSvg(std::string_view svg, int width, int height) {
  // A picture without an area gives an empty texture, and the browser is not asked.
  if (width <= 0 || height <= 0) return {};
  return {browser::svg_texture(svg.data(), Length(svg), width, height), width, height};
}

void BrowserPainter::Release(TextureId texture) { browser::release_texture(texture); }

void BrowserPainter::Draw(const DrawList& list) {
  // The script gets raw pointers with counts of elements, not bytes. A field added to either
  // struct stops the build here, as a reminder that the script's reading must change with it.
  static_assert(sizeof(Vertex) == 20 && sizeof(DrawList::Batch) == 12, "as the page's script reads them");
  browser::draw(list.width, list.height, list.vertices.data(), static_cast<int32_t>(list.vertices.size()),
                list.indices.data(), static_cast<int32_t>(list.indices.size()), list.batches.data(),
                static_cast<int32_t>(list.batches.size()), list.sameAsLast);
}

WebHost::WebHost(std::string assetArchive, bool verbose) : assets_(std::move(assetArchive)), verbose_(verbose) {
  using browser::InfoText;
  const std::string host = browser::Info(InfoText::ServerHost);
  const std::string language = browser::Info(InfoText::Language);
  // DeviceId uses the storage and SecretBits while the host is still being built. That works
  // because the members are constructed before this body runs, and SecretBits needs none of them.
  info_ = {.deviceId = DeviceId(storage_, *this),
           .model = "Browser",
           .operatingSystem = browser::Info(InfoText::UserAgent),
           .language = language.empty() ? "en" : language.substr(0, language.find('-')),
           .serverAddress = host,
           .memoryMegabytes = ParseInt(browser::Info(InfoText::MemoryMegabytes)).value_or(4096),
           .utcOffset = TimeSpan::FromMinutes(ParseInt(browser::Info(InfoText::UtcOffsetMinutes)).value_or(0)),
           .hasHaptics = browser::Info(InfoText::Haptics) == "1"};
}

DateTime WebHost::UtcNow() const {
  // Before the first BeginFrame, as while the host starts up, there is no frame's time yet and the
  // browser's clock answers.
  return frameNow_.value_or(DateTime::FromUnixMilliseconds(static_cast<int64_t>(browser::now())));
}

void WebHost::BeginFrame() { frameNow_ = DateTime::FromUnixMilliseconds(static_cast<int64_t>(browser::now())); }

// The first draw becomes the upper half. It is widened before the shift, since shifting a 32-bit
// value by 32 is undefined.
uint64_t WebHost::SecretBits() { return uint64_t{browser::secret()} << 32 | browser::secret(); }

std::unique_ptr<Socket> WebHost::Connect(std::string_view path) { return std::make_unique<BrowserSocket>(path); }

void WebHost::WriteLog(const LogEntry& entry) {
  // Info lines need the verbose flag; entries of other levels go out regardless.
  if (!verbose_ && entry.level == LogLevel::Info) return;
  const std::string line = Log::PlainLine(entry);
  browser::write_log(static_cast<int32_t>(entry.level), line.data(), Length(line));
}

void WebHost::OpenUrl(std::string_view url) { browser::open_url(url.data(), Length(url)); }

void WebHost::ShowKeyboard(KeyboardKind kind, const Rect& field) {
  // The top edge has the larger y in screen units, hence max.y for the top left corner. The size
  // is a length and not a place, so it is scaled and not converted as a point.
  const Vec2 topLeft = Screen::ToPixel({field.min.x, field.max.y});
  const Vec2 size = field.size() * Screen::Scale();
  browser::show_keyboard(static_cast<int32_t>(kind), topLeft.x, topLeft.y, size.x, size.y);
}

void WebHost::HideKeyboard() { browser::hide_keyboard(); }

}  // namespace potluck
