#pragma once

#include <filesystem>

namespace potluck {

// The checkout that this program was built from, and its assets.
std::filesystem::path ProjectFolder();
inline std::filesystem::path DefaultAssetFolder() { return ProjectFolder() / "Assets"; }

// Where this user's saves go unless a program is told otherwise.
std::filesystem::path DefaultDataFolder();

}  // namespace potluck
