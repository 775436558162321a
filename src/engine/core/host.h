#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset_files.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/socket.h"

namespace potluck {

class Painter;

// The app's own files on the phone, by plain name.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  virtual bool Write(std::string_view name, std::string_view contents) = 0;  // all of it, or nothing
  virtual bool Append(std::string_view name, std::string_view more) {
    return Write(name, Read(name).value_or("") += more);
  }
  virtual void Delete(std::string_view name) = 0;
  virtual void DeleteAll() = 0;
  bool Exists(std::string_view name) const { return Read(name).has_value(); }
};

struct SystemInfo {
  std::string deviceId;  // stays the same from start to start
  std::string model;
  std::string operatingSystem;
  std::string language = "en";
  std::string serverAddress;
  int memoryMegabytes = 4096;
  TimeSpan utcOffset;
  bool hasGyroscope = false;
  bool hasHaptics = false;
};

enum class KeyboardKind { Text, Digits, Code, Email, Password };

// The only way in and out for one device. A host also feeds it input and time: see Device.
class Host {
 public:
  virtual ~Host() = default;

  virtual const SystemInfo& info() const = 0;
  virtual DateTime UtcNow() const = 0;
  virtual uint64_t SecretBits() = 0;  // that nobody can guess; the game's own draws show in play
  virtual const AssetFiles& assets() const = 0;
  virtual Storage& storage() = 0;
  virtual Painter* painter() = 0;  // null where nothing is measured or shown

  // Opens a socket to a path of the game's server. Never null: a failure is a socket that closes.
  virtual std::unique_ptr<Socket> Connect(std::string_view path) = 0;

  virtual bool hasNetwork() const { return true; }  // by the phone's own account; the server may still be away
  virtual void WriteLog(const LogEntry& entry) = 0;
  virtual void OpenUrl(std::string_view url) = 0;

  // Where the keyboard is on the screen, it must not cover `field` (canvas units).
  virtual void ShowKeyboard(KeyboardKind /*kind*/, const Rect& /*field*/) {}
  virtual void HideKeyboard() {}
};

}  // namespace potluck
