#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potluck {

// The files that ship with the game. Paths are relative to the Assets folder, with forward slashes.
class AssetFiles {
 public:
  virtual ~AssetFiles() = default;

  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // The paths of all files under a folder, at any depth, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace potluck
