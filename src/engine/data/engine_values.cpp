// How the engine's own small types stand in a record.
#include <array>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/core/template.h"
#include "engine/data/record.h"

namespace potluck {

// Sprites and templates stand as a bare value, the path or the name; reading passes on the result
// of decoding that one field.
Json EncodeJson(const Sprite& sprite) { return sprite.path; }
bool DecodeJson(const Json& json, Sprite& sprite) { return DecodeJson(json, sprite.path); }

Json EncodeJson(const Template& which) { return which.name; }
bool DecodeJson(const Json& json, Template& which) { return DecodeJson(json, which.name); }

Json EncodeJson(const Color& color) { return color.ToHex(); }

bool DecodeJson(const Json& json, Color& color) {
  const std::optional<Color> parsed = Color::Parse(json.AsString());
  // When the text does not parse, the color keeps the value it had and the caller learns of it
  // from the result.
  color = parsed.value_or(color);
  return parsed.has_value();
}

Json EncodeJson(const Vec2& point) { return Json::Array({point.x, point.y}); }

bool DecodeJson(const Json& json, Vec2& point) {
  std::array<float, 2> numbers{};
  // Exactly two numbers are needed. The point is assigned only after both have been read, so a
  // failure leaves it as it was.
  if (json.size() != numbers.size() || !FromJson(json, numbers)) return false;
  point = {numbers[0], numbers[1]};
  return true;
}

Json EncodeJson(const Curve& curve) {
  Json keys = Json::Array();
  // Each key is a plain list of four numbers without names, so this order must match the one that
  // DecodeJson unpacks.
  for (const Curve::Key& key : curve.keys) keys.Push(Json::Array({key.time, key.value, key.inTangent, key.outTangent}));
  return keys;
}

bool DecodeJson(const Json& json, Curve& curve) {
  // Read into a local list first, so that one bad key leaves the whole curve unchanged. An empty
  // list gives a curve without keys.
  std::vector<std::array<float, 4>> keys;
  if (!FromJson(json, keys)) return false;
  curve.keys.clear();
  for (const auto& [time, value, inTangent, outTangent] : keys)
    curve.keys.push_back({time, value, inTangent, outTangent});
  return true;
}

}  // namespace potluck
