#pragma once

// A record lists its fields once; reading and writing JSON, in that order, follow from the list.
//
//   struct Reward {
//     int coins = -1;
//     std::vector<Item> items;
//     FIELDS(coins, items)
//   };
//   struct Gift : Reward {
//     std::string sender;
//     FIELDS_AFTER(Reward, Keyed("from", sender))
//   };
//
// A field is a bool, number, enumeration (written as its number), string, `Json`, record, `std::vector`,
// `std::array`, `std::map` with string keys, `std::optional` (left out while empty), `Vec2` ([x, y]), `Color`
// ("#rrggbbaa"), `Curve` ([[time, value, slope in, slope out], ...]), `Sprite` or `Template` (their texts), or a
// pointer to a data asset (its path, see asset.h).
// Any other type joins by declaring `Json EncodeJson(const T&)` and `bool DecodeJson(const Json&, T&)`.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/record_reader.h"
#include "engine/data/record_writer.h"

// Both belong in the public part of the class. They are templates, and so cost nothing where they are not used.
#define FIELDS(...)                                              \
  template <class FieldVisitor>                                  \
  void VisitFields(FieldVisitor& fieldVisitor) {                 \
    fieldVisitor.Visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }
#define FIELDS_AFTER(Base, ...)                                  \
  template <class FieldVisitor>                                  \
  void VisitFields(FieldVisitor& fieldVisitor) {                 \
    Base::VisitFields(fieldVisitor);                             \
    fieldVisitor.Visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace potluck {

struct Color;
struct Curve;
struct Sprite;
struct Template;
struct Vec2;

Json EncodeJson(const Color& color);
Json EncodeJson(const Curve& curve);
Json EncodeJson(const Sprite& sprite);
Json EncodeJson(const Template& which);
Json EncodeJson(const Vec2& point);
bool DecodeJson(const Json& json, Color& color);
bool DecodeJson(const Json& json, Curve& curve);
bool DecodeJson(const Json& json, Sprite& sprite);
bool DecodeJson(const Json& json, Template& which);
bool DecodeJson(const Json& json, Vec2& point);

template <class T>
Json ToJson(const T& value) {
  return RecordWriter().Write(value);
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

// Reads into `value`. Absent and null members keep what it held and unknown ones are ignored. A member of the wrong
// kind is skipped as well, and makes the result false.
template <class T>
bool FromJson(const Json& json, T& value) {
  RecordReader reader;
  reader.Read(json, value);
  return reader.isClean();
}

// None when the text is not JSON, or as a whole is of another kind than `T`.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  T value{};
  if (!json || !RecordReader().Read(*json, value)) return std::nullopt;
  return value;
}

}  // namespace potluck
