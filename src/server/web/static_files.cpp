/*
 * Turns a request's path into a file to send, with its type, entity tag and caching hint. The
 * path's text is checked before the disk is touched, then the resolved file must lie inside the
 * folder. A gzip twin passes the same second check and replaces only what is sent, not how it is
 * described.
 */
#include "server/web/static_files.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace potluck::server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".ttf", "font/ttf"},
    {".tar", "application/x-tar"},
    {".png", "image/png"},
    {".txt", "text/plain; charset=utf-8"},
};

// A stem that ends in a dot and 16 hexadecimal digits.
bool NamesItsHash(const fs::path& file) {
  const std::string stem = file.stem().string();
  constexpr size_t kDigits = 16;
  // For "game.0123456789abcdef", 21 characters long, the dot must stand at index 21 - 16 - 1 = 4.
  if (stem.size() <= kDigits || stem[stem.size() - kDigits - 1] != '.') return false;
  return std::ranges::all_of(stem.substr(stem.size() - kDigits),
                             [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string_view ContentTypeOf(const fs::path& file) {
  for (const auto& [extension, type] : kContentTypes) {
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

// Refusing "/." rules out both "/../" and hidden files; a percent sign is not allowed either, so
// no escapes need decoding.
bool IsPlain(std::string_view path) {
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || HasText("/._-", std::string(1, char(c))); };
  return path.starts_with('/') && std::ranges::all_of(path, allowed) && !HasText(path, "/.") && !HasText(path, "//");
}

// Follows links, so that none leads out.
bool IsFileInside(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  // The closing slash keeps "/srv/web-old/a" from passing as inside "/srv/web".
  const std::string inside = fs::canonical(folder, error).string() + "/";
  return !error && fs::is_regular_file(file, error) && fs::canonical(file, error).string().starts_with(inside);
}

}  // namespace

std::optional<StaticFile> FindStaticFile(const fs::path& folder, std::string_view path, bool acceptsGzip) {
  if (folder.empty() || !IsPlain(path)) return std::nullopt;
  // The leading slash must go, since joining an absolute path would replace the folder.
  const fs::path plain = folder / (path == "/" ? "index.html" : path.substr(1));
  if (!IsFileInside(plain, folder)) return std::nullopt;

  const fs::path packed = fs::path(plain) += ".gz";
  const bool gzipped = acceptsGzip && IsFileInside(packed, folder);
  const fs::path& file = gzipped ? packed : plain;
  std::error_code ignored;
  const auto changedAt = fs::last_write_time(file, ignored).time_since_epoch().count();
  // Type and hash are read from the plain name, as ".gz" would hide them; the tag describes the
  // file actually sent.
  return StaticFile{file, ContentTypeOf(plain), gzipped,
                    Format("\"{:x}-{:x}\"", uint64_t(changedAt), fs::file_size(file, ignored)), NamesItsHash(plain)};
}

}  // namespace potluck::server
