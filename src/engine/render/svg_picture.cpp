/*
 * Reads an SVG file, keeps its root's attributes and its contents apart, and joins them again
 * under whatever width and height a caller asks for. `Of` looks a sprite's path up in the device's
 * map and on the first request goes through `Load`, which reads the file, puts in the colour and
 * hands the text to `Parse`. `DocumentAt` then only concatenates what `Parse` stored.
 */
#include "engine/render/svg_picture.h"

#include <map>

#include "engine/core/device.h"
#include "engine/core/per_device.h"

namespace potluck {
namespace {

constexpr std::string_view kPlaceholder = R"(<svg viewBox="0 0 100 100">
<rect x="4" y="4" width="92" height="92" rx="14" fill="#ff4fd8" stroke="#000" stroke-width="5"/>
<path d="M30 30L70 70M70 30L30 70" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/></svg>)";

const PerDevice<std::map<std::string, SvgPicture>> pictures;

using Attributes = std::map<std::string_view, std::string_view>;

// The keys and values are views into `tag`, so the text must outlive the map. Either kind of quote
// may enclose a value, and a quote that is never closed ends the reading.
Attributes ParseAttributes(std::string_view tag) {
  Attributes attributes;
  for (size_t open; (open = tag.find_first_of("\"'")) != tag.npos;) {
    const size_t close = tag.find(tag[open], open + 1);
    if (close == tag.npos) break;
    attributes[Trim(tag.substr(0, tag.find('=')))] = tag.substr(open + 1, close - open - 1);
    tag.remove_prefix(close + 1);
  }
  return attributes;
}

// Gives 0 for what is not a number, which makes `Parse` turn to the view box.
float Length(std::string_view text) { return ParseFloat(Replace(text, "px", "")).value_or(0); }

Vec2 ViewBoxSize(std::string_view viewBox) {
  std::vector<std::string> numbers = Split(Replace(viewBox, ",", " "), ' ');
  std::erase(numbers, "");
  return numbers.size() == 4 ? Vec2{Length(numbers[2]), Length(numbers[3])} : Vec2{};
}

SvgPicture Load(const std::string& name) {
  // A name may end in a colour: "Pot#ff0000" reads Art/Pot.svg and paints its "currentColor" parts
  // red. An unreadable colour gives white.
  const size_t hash = name.find('#');
  const std::string path = "Art/" + name.substr(0, hash) + ".svg";
  std::optional<std::string> document = App::Assets().Read(path);
  if (document && hash != name.npos) {
    const std::string color = Color::Parse(name.substr(hash)).value_or(kWhite).ToHex();
    document = Replace(*document, "currentColor", color.substr(0, 7));
  }
  std::optional<SvgPicture> picture = document ? SvgPicture::Parse(*document) : std::nullopt;
  if (!picture) {
    Log::Error("{} picture: {}", document ? "Damaged" : "Missing", path);
    picture = SvgPicture::Parse(kPlaceholder);
  }
  // The full name, colour included, tells the textures of differently coloured copies apart in the
  // cache.
  picture->name = name;
  return *picture;
}

}  // namespace

const SvgPicture& SvgPicture::Of(const Sprite& sprite) {
  // A placeholder is stored like any other picture, so a bad file is neither read nor logged
  // again.
  const auto [entry, isNew] = pictures->try_emplace(sprite.path);
  if (isNew) entry->second = Load(sprite.path);
  return entry->second;
}

std::optional<SvgPicture> SvgPicture::Parse(std::string_view document) {
  constexpr std::string_view kRoot = "<svg";
  const size_t start = document.find(kRoot);
  // Without a root `start` is npos, the search from there finds nothing, and the check below
  // covers both cases.
  const size_t end = document.find('>', start);
  if (end == document.npos || !HasText(document, "</svg>")) return std::nullopt;
  Attributes root = ParseAttributes(document.substr(start, end - start).substr(kRoot.size()));

  SvgPicture picture;
  picture.size = {Length(root["width"]), Length(root["height"])};
  if (picture.size.x <= 0 || picture.size.y <= 0) picture.size = ViewBoxSize(root["viewBox"]);
  if (picture.size.x <= 0 || picture.size.y <= 0) return std::nullopt;

  const std::string wholeView = Format("0 0 {} {}", picture.size.x, picture.size.y);
  // Without a view box the drawing would keep its own size instead of scaling with the root.
  // `root` holds only a view of `wholeView`, which must therefore live until the loop is done.
  if (root["viewBox"].empty()) root["viewBox"] = wholeView;
  root["xmlns"] = "http://www.w3.org/2000/svg";
  // Lets width and height stretch independently, so the picture fills the size asked for.
  root["preserveAspectRatio"] = "none";
  for (const auto& [key, value] : root) {
    if (key != "width" && key != "height") picture.attributes += Format(R"( {}="{}")", key, value);
  }
  picture.body = document.substr(end + 1);
  return picture;
}

std::string SvgPicture::DocumentAt(int width, int height) const {
  return Format(R"(<svg width="{}" height="{}"{}>{})", width, height, attributes, body);
}

}  // namespace potluck
