/*
 * Stands in for a device's files, assets and connections with maps and a callback that the owner
 * fills in directly. Storage and assets share one lookup, and assets fall through to a second
 * source when the map lacks a path.
 */
#include "hosts/native/memory_host.h"

#include <set>

#include "engine/core/random.h"

namespace potluck {
namespace {

// What Connect hands out when no callback is set, so that callers get a socket that is closed from
// the start and not a null.
class ClosedSocket final : public Socket {
  State state() const override { return State::Closed; }
  bool opened() const override { return false; }
  void Send(std::string_view) override {}
  std::optional<std::string> Receive() override { return std::nullopt; }
};

// Gives a copy, so the result outlives later changes to the map. The map's transparent comparison
// finds a string_view without building a string.
std::optional<std::string> Lookup(const FileMap& files, std::string_view name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<std::string> MemoryStorage::Read(std::string_view name) const { return Lookup(files, name); }

bool MemoryStorage::Write(std::string_view name, std::string_view contents) {
  // A full storage keeps its old contents untouched, and the caller learns of it by the false.
  if (!full) files[std::string(name)] = contents;
  return !full;
}

bool MemoryStorage::Append(std::string_view name, std::string_view more) {
  // A name not yet there starts as an empty string, so appending also creates.
  if (!full) files[std::string(name)] += more;
  return !full;
}

std::optional<std::string> MemoryAssets::Read(std::string_view path) const {
  // A file in memory hides the one of the same path behind it, even when it is empty.
  if (auto contents = Lookup(files, path)) return contents;
  return behind ? behind->Read(path) : std::nullopt;
}

std::vector<std::string> MemoryAssets::List(std::string_view folder) const {
  // The set lists a path found in both sources once, and keeps the result sorted.
  std::set<std::string> paths;
  if (behind) {
    for (std::string& path : behind->List(folder)) paths.insert(std::move(path));
  }
  // The closing slash keeps "Data" from matching "Database/a". An empty folder gives an empty
  // prefix, which matches every path.
  const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
  for (const auto& [path, contents] : files) {
    if (path.starts_with(prefix)) paths.insert(path);
  }
  return {paths.begin(), paths.end()};
}

uint64_t MemoryHost::SecretBits() { return Random::Source().Bits(); }

std::unique_ptr<Socket> MemoryHost::Connect(std::string_view path) {
  return connect ? connect(path) : std::make_unique<ClosedSocket>();
}

}  // namespace potluck
