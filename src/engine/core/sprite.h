#pragma once

#include <string>
#include <utility>

namespace potluck {

// A picture, by its path under Assets/Art without the ".svg": "Food/salmon". An empty one is no picture.
struct Sprite {
  Sprite() = default;
  Sprite(std::string path) : path(std::move(path)) {}
  Sprite(const char* path) : path(path ? path : "") {}

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sprite&) const = default;

  std::string path;
};

}  // namespace potluck
