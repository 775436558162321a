#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/data/asset_store.h"
#include "foundation/data/level_design_data.h"
#include "hosts/native/disk.h"
#include "support/device_test.h"

namespace potluck::import_tool {

// A small project in a temporary folder: two tools, four ingredients, two recipes and one theme with one level.
class ImportTest : public DeviceTest {
 protected:
  using Cells = std::map<std::string, std::string>;  // the rest of the row is empty

  ImportTest();
  ~ImportTest() override { std::filesystem::remove_all(root); }

  void Put(const std::string& path, std::string_view text) const;
  void PutAsset(std::string_view path, std::string_view type, std::string_view fields) const;

  // Writes the sheets as they stand, each row at full width, and runs the operations. Gives the error, or nothing.
  std::string Run(const std::vector<std::string>& operations = {"SyncAll"});

  // What the runs have left on disk.
  LevelDesignData& Design();
  Json Table(const std::string& path) const;
  FileMap DataFiles() const;

  std::filesystem::path root;
  std::map<std::string, std::vector<std::string>> headers;  // by sheet
  std::map<std::string, std::vector<Cells>> rows;

 private:
  std::string SheetText(const std::string& name);

  DiskAssets files_{root / "Assets"};
  std::optional<AssetStore> store_;
};

}  // namespace potluck::import_tool
