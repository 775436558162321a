#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace potluck {

// An SVG document, cut open so that it can be written out at any pixel size.
struct SvgPicture {
  // The current device's copy, read once. A missing or damaged file logs one error and gives a placeholder.
  static const SvgPicture& Of(const Sprite& sprite);
  static std::optional<SvgPicture> Parse(std::string_view document);

  std::string DocumentAt(int width, int height) const;

  std::string name;
  Vec2 size;
  std::string attributes;  // of the root, but for its size
  std::string body;        // all that follows the root's opening tag
};

}  // namespace potluck
