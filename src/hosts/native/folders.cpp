#include "hosts/native/folders.h"

#include <cstdlib>

namespace potluck {

std::filesystem::path ProjectFolder() { return POTLUCK_ROOT_DIR; }

std::filesystem::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "potluck";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/potluck";
}

}  // namespace potluck
