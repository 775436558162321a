#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset_store.h"
#include "hosts/native/disk.h"

namespace potluck::import_tool {

// One run over a project folder. Its first error ends the run, and no file changes until all of it has succeeded.
class Project {
 public:
  explicit Project(std::filesystem::path root);

  // Reading. Paths of files are relative to the root. Whatever is missing or damaged fails the run.
  std::optional<std::string> ReadFile(const std::string& path);
  template <class T>
  T* Load(std::string_view assetPath) {
    T* asset = store_.Load<T>(assetPath);
    return AreAssetsSound() ? asset : nullptr;
  }
  template <class T>
  std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> assets = store_.LoadAll<T>(folder);
    return AreAssetsSound() ? assets : std::vector<T*>();
  }

  // Writing waits for `Commit`, which is false when the run has failed.
  void WriteFile(const std::string& path, std::string text);
  void MarkChanged(const Asset& asset);
  bool Commit();

  void Fail(std::string message);  // only the first counts
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool AreAssetsSound();
  void StageChangedAssets();

  std::filesystem::path root_;
  DiskAssets files_;
  AssetStore store_;
  std::vector<const Asset*> changedAssets_;
  std::map<std::string, std::string> pendingFiles_;  // texts by path
  std::string error_;
};

}  // namespace potluck::import_tool
