#pragma once

#include <filesystem>

namespace potluck {

// A program lies in build/<preset>/bin/ of its checkout, and finds what it ships with from there.
std::filesystem::path BuildFolder();
inline std::filesystem::path ProjectFolder() { return BuildFolder().parent_path().parent_path(); }
inline std::filesystem::path FontFolder() { return BuildFolder() / "fonts"; }
inline std::filesystem::path BrowserBuildFolder() { return ProjectFolder() / "build/web/site"; }
inline std::filesystem::path DefaultAssetFolder() { return ProjectFolder() / "Assets"; }

// Whether a folder holds the game's assets. A program copied away from its project finds none there.
inline bool HoldsAssets(const std::filesystem::path& folder) { return std::filesystem::is_directory(folder / "Data"); }

// Where this user's saves go unless a program is told otherwise.
std::filesystem::path DefaultDataFolder();

}  // namespace potluck
