/*
 * Keeps assets and saves as plain files below one folder each. Names are joined to that folder and
 * handed to the free functions, which report failure as nullopt or false. Write replaces a file
 * whole through a synced temporary, while Append adds to the file in place.
 */
#include "hosts/native/disk.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/lists.h"

namespace potluck {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const fs::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

bool Put(const File& file, std::string_view contents) {
  if (!file) return false;
  // fwrite returns 0 for an empty block, which would look like a failure.
  if (contents.empty()) return true;
  // The flush brings a full disk to light here; the result of the later fclose is dropped by the
  // pointer.
  return std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1 && std::fflush(file.get()) == 0;
}

// Asset paths can come from data files and peers.
bool StaysInside(const fs::path& path) { return path.is_relative() && !Contains(path, ".."); }

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  const File file = Open(path, "rb");
  if (!file) return std::nullopt;
  std::string contents;
  char chunk[16384];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) contents.append(chunk, count);
  // fread gives 0 at the end and on an error alike. Without this check, a file read in part would
  // pass for a whole one.
  if (std::ferror(file.get())) return std::nullopt;
  return contents;
}

bool ReplaceFile(const fs::path& path, std::string_view contents) {
  // Next to its target, so that the rename stays within one file system: "save" is first written
  // as "save.tmp".
  const fs::path temporary = fs::path(path) += ".tmp";
  const File file = Open(temporary, "wb");
  // The order matters: the bytes must be on the disk before the name points to them. A file that
  // did not open fails in Put, so fileno never gets a null.
  if (Put(file, contents) && fsync(fileno(file.get())) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  std::remove(temporary.c_str());
  return false;
}

// Joining an absolute path would drop the root, and ".." could climb out of it, so both read as a
// missing file.
std::optional<std::string> DiskAssets::Read(std::string_view path) const {
  return StaysInside(path) ? ReadWholeFile(root_ / path) : std::nullopt;
}

std::vector<std::string> DiskAssets::List(std::string_view folder) const {
  std::vector<std::string> paths;
  // With this, a folder that does not exist gives an empty list instead of an exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder, error)) {
    // Relative to the root and not to the folder, with forward slashes, so that Read takes each
    // path as it is.
    if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(root_).generic_string());
  }
  // The file system lists in no fixed order.
  std::ranges::sort(paths);
  return paths;
}

DiskStorage::DiskStorage(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;  // the first write reports it
  fs::create_directories(folder_, ignored);
}

std::optional<std::string> DiskStorage::Read(std::string_view name) const { return ReadWholeFile(folder_ / name); }
bool DiskStorage::Write(std::string_view name, std::string_view contents) {
  return ReplaceFile(folder_ / name, contents);
}
// Mode "ab" makes a missing file and otherwise writes at its end.
bool DiskStorage::Append(std::string_view name, std::string_view more) { return Put(Open(folder_ / name, "ab"), more); }
void DiskStorage::Delete(std::string_view name) { std::remove((folder_ / name).c_str()); }

// Empties the folder but leaves it in place, since the writes do not make it again.
void DiskStorage::DeleteAll() {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ignored)) fs::remove_all(entry, ignored);
}

}  // namespace potluck
