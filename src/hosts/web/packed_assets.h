#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset_files.h"

namespace potluck {

// The files that ship with the game, downloaded by the page as one tar archive and kept whole in memory.
class PackedAssets final : public AssetFiles {
 public:
  // An archive that cannot be read holds no files; the game then says what is missing.
  explicit PackedAssets(std::string archive);
  PackedAssets(const PackedAssets&) = delete;  // its files point into its own archive

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::string archive_;
  std::map<std::string, std::string_view, std::less<>> files_;  // into the archive
};

}  // namespace potluck
