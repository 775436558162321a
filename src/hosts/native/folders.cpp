/*
 * Finds the build folder from the running program's own path, and the folder for saves from the
 * user's environment.
 */
#include "hosts/native/folders.h"

#include <cstdlib>

namespace potluck {

std::filesystem::path BuildFolder() {
  // From build/debug/bin/game, the first step up drops the program's name and the second drops
  // bin, leaving build/debug.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "potluck";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/potluck";
}

}  // namespace potluck
