/*
 * Walks a tar archive once, in the constructor, and fills a sorted map from each file's path to a
 * view of its bytes. Read and List then answer from that map alone, Read with a copy. The views
 * point into archive_, so that string must not change while the object lives.
 */
#include "hosts/web/packed_assets.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace potluck {
namespace {

constexpr size_t kTarBlock = 512;

// A number written in octal digits, as tar's headers hold them.
std::optional<size_t> Octal(std::string_view field) {
  size_t value = 0;
  bool any = false;
  for (const char c : field) {
    // Blanks before the digits are skipped and one after them ends the number, so "17 " gives 1 *
    // 8 + 7 = 15. A field of blanks alone gives 0.
    if (c == ' ' || c == '\0') {
      if (any) break;
      continue;
    }
    if (c < '0' || c > '7' || value > SIZE_MAX / 8) return std::nullopt;
    value = value * 8 + static_cast<size_t>(c - '0');
    any = true;
  }
  return value;
}

std::string_view Field(std::string_view header, size_t at, size_t length) {
  const std::string_view field = header.substr(at, length);
  return field.substr(0, field.find('\0'));
}

}  // namespace

PackedAssets::PackedAssets(std::string archive) : archive_(std::move(archive)) {
  const std::string_view all = archive_;
  for (size_t at = 0; at + kTarBlock <= all.size();) {
    const std::string_view header = all.substr(at, kTarBlock);
    const auto size = Octal(header.substr(124, 12));
    // A zero byte here is the empty block that closes an archive. The subtraction cannot wrap, as
    // the loop has made sure of a whole header.
    if (header[0] == '\0' || !size || *size > all.size() - at - kTarBlock) break;
    const std::string_view prefix = Field(header, 345, 155);
    std::string path =
        prefix.empty() ? std::string(Field(header, 0, 100)) : Format("{}/{}", prefix, Field(header, 0, 100));
    if (path.starts_with("./")) path.erase(0, 2);
    const char type = header[156];
    if (type == '0' || type == '\0') files_[path] = all.substr(at + kTarBlock, *size);
    // Contents are padded to whole blocks: 513 bytes take 1024, and 0 bytes take none.
    at += kTarBlock + (*size + kTarBlock - 1) / kTarBlock * kTarBlock;
  }
  if (files_.empty()) Log::Error("The game's files could not be read");
}

std::optional<std::string> PackedAssets::Read(std::string_view path) const {
  const auto found = files_.find(path);
  return found == files_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::vector<std::string> PackedAssets::List(std::string_view folder) const {
  const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : Format("{}/", folder);
  std::vector<std::string> paths;
  // Sorted paths with the same start stand together, so the walk can stop at the first that
  // differs. The slash in the prefix keeps "art" from listing "artist/a".
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix); ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

}  // namespace potluck
