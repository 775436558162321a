/*
 * Gives the engine a desktop's storage, clock, randomness, log and sockets. The constructor
 * settles the device's description once, including the language and the offset from UTC, so later
 * changes to those on the machine are not seen until the next run. It also writes the device id
 * into a new data folder, which Play relies on to learn whether the folder can be written.
 */
#include "hosts/desktop/desktop_host.h"

#include <SDL.h>

#include <ctime>
#include <random>

#include "hosts/native/folders.h"
#include "server/web/system_clock.h"

namespace potluck {
namespace {

// Drawn once for each data folder, so that two copies on one machine are two players.
std::string DeviceId(Storage& storage) {
  constexpr std::string_view kFileName = "device-id";
  // An empty file counts as no id, and a new one is drawn.
  if (const auto stored = storage.Read(kFileName); stored && !stored->empty()) return *stored;
  std::string id = Format("{:016x}{:016x}", RandomSeed(), RandomSeed());
  storage.Write(kFileName, id);
  return id;
}

std::string PreferredLanguage() {
  // SDL returns the whole list as one allocation, most preferred language first, so a single
  // SDL_free releases it. A null list falls back to "en".
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

TimeSpan UtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, so 3600 at UTC+1.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

uint64_t RandomSeed() {
  std::random_device entropy;
  // Each call yields 32 bits; the first fills the upper half.
  return uint64_t{entropy()} << 32 | entropy();
}

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, ServerAddress server, Painter& painter, bool verbose)
    : assets_(DefaultAssetFolder()),
      storage_(dataFolder),
      server_(std::move(server)),
      painter_(painter),
      verbose_(verbose),
      info_{.deviceId = DeviceId(storage_),
            .model = "Desktop",
            .operatingSystem = SDL_GetPlatform(),
            .language = PreferredLanguage(),
            .serverAddress = server_.authority(),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .utcOffset = UtcOffset()} {
  // Said whatever the log's level: the game's own notice cannot tell a server that is away from a network that is.
  sockets_.TellFailures([](const std::string& problem) { std::fprintf(stderr, "potluck: %s\n", problem.c_str()); });
}

DateTime DesktopHost::UtcNow() const { return server::SystemUtcNow(); }
uint64_t DesktopHost::SecretBits() { return RandomSeed(); }

void DesktopHost::WriteLog(const LogEntry& entry) {
  if (verbose_ || entry.level != LogLevel::Info) std::fprintf(stderr, "%s\n", Log::PlainLine(entry).c_str());
}

void DesktopHost::OpenUrl(std::string_view url) {
  // SDL needs a terminated string, which a view does not promise, hence the copy.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace potluck
