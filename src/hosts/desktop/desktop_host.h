/*
 * Declares the host through which the engine reaches this machine: its files, its clock, its
 * painter and one game server. The painter is borrowed and has to outlive the host.
 */
#pragma once

#include <filesystem>

#include "engine/core/host.h"
#include "hosts/native/disk.h"
#include "hosts/sockets/web_sockets.h"

namespace potluck {

// This machine as one phone.
class DesktopHost final : public Host {
 public:
  DesktopHost(const std::filesystem::path& dataFolder, ServerAddress server, Painter& painter, bool verbose);

  const SystemInfo& info() const override { return info_; }
  DateTime UtcNow() const override;
  uint64_t SecretBits() override;
  const AssetFiles& assets() const override { return assets_; }
  Storage& storage() override { return storage_; }
  Painter* painter() override { return &painter_; }
  // The caller picks just the path; the server is fixed for the host's lifetime.
  std::unique_ptr<Socket> Connect(std::string_view path) override { return sockets_.Connect(server_, path); }
  void WriteLog(const LogEntry& entry) override;
  void OpenUrl(std::string_view url) override;

 private:
  DiskAssets assets_;
  // Declared before `info_`, as is `server_`, because members are built in this order and the
  // description is made from both.
  DiskStorage storage_;
  WebSockets sockets_;
  ServerAddress server_;
  Painter& painter_;
  bool verbose_;  // print plain log lines too
  SystemInfo info_;
};

uint64_t RandomSeed();

}  // namespace potluck
