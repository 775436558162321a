#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace potluck::server {

struct StaticFile {
  std::filesystem::path path;
  std::string_view contentType;
  bool gzipped = false;
  std::string entityTag;  // changes whenever the file does
  bool lasting = false;   // its name holds its contents' hash ("game.0123456789abcdef.wasm"), so it never changes
};

// The file that a request's path names under `folder`, or its ".gz" twin if there is one and the client takes it.
// Only plain names are served, and nothing that lies outside the folder.
std::optional<StaticFile> FindStaticFile(const std::filesystem::path& folder, std::string_view path, bool acceptsGzip);

}  // namespace potluck::server
