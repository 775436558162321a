#pragma once

#include <functional>
#include <map>

#include "engine/core/host.h"

namespace potluck {

using FileMap = std::map<std::string, std::string, std::less<>>;

class MemoryStorage final : public Storage {
 public:
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view contents) override;
  bool Append(std::string_view name, std::string_view more) override;
  void Delete(std::string_view name) override { files.erase(std::string(name)); }
  void DeleteAll() override { files.clear(); }

  FileMap files;
  bool full = false;  // every write fails
};

// Asset files held in memory, in front of those of `behind`.
class MemoryAssets final : public AssetFiles {
 public:
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

  FileMap files;
  const AssetFiles* behind = nullptr;
};

// A host with no outside world but what its owner plugs in: for tools, tests and simulated phones.
class MemoryHost : public Host {
 public:
  const SystemInfo& info() const override { return system; }
  DateTime UtcNow() const override { return now; }
  uint64_t SecretBits() override;  // from the device's seed, so that a run can be repeated
  const AssetFiles& assets() const override { return assetFiles; }
  Storage& storage() override { return files; }
  Painter* painter() override { return screen; }
  std::unique_ptr<Socket> Connect(std::string_view path) override;
  void WriteLog(const LogEntry& entry) override { log.push_back(entry); }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

  SystemInfo system{.deviceId = "memory", .model = "Simulated phone", .operatingSystem = "Potluck simulator"};
  DateTime now = DateTime::From(2030, 3, 4, 10);
  MemoryAssets assetFiles;
  MemoryStorage files;
  Painter* screen = nullptr;
  std::function<std::unique_ptr<Socket>(std::string_view path)> connect;  // without it, every connection fails
  std::vector<LogEntry> log;
  std::vector<std::string> openedUrls;
};

}  // namespace potluck
