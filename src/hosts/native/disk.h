// Assets and a phone's files as folders of this machine.
#pragma once

#include <filesystem>

#include "engine/core/host.h"

namespace potluck {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Writes to a temporary name and renames, so a crash leaves the old file or the new one.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

class DiskAssets final : public AssetFiles {
 public:
  explicit DiskAssets(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path root_;
};

class DiskStorage final : public Storage {
 public:
  explicit DiskStorage(std::filesystem::path folder);  // makes the folder

  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view contents) override;
  bool Append(std::string_view name, std::string_view more) override;
  void Delete(std::string_view name) override;
  void DeleteAll() override;

 private:
  std::filesystem::path folder_;
};

}  // namespace potluck
