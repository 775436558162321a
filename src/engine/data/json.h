#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potluck {

// A JSON value. Members keep their order and 64-bit integers stay exact. Reading never fails: asking a value for
// what it does not hold gives null, an empty list or the fallback, so `reply["user"]["id"].AsInt()` is always safe.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  static constexpr int kMaxDepth = 64;  // deeper text is refused, so that a peer cannot exhaust the stack

  // Making one.
  Json();
  template <std::same_as<bool> T>
  Json(T value) : Json(Kind::Bool, value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Json(T value) : Json(Kind::Integer, static_cast<int64_t>(value)) {}
  Json(float value);  // becomes the shortest decimal that reads back as the same float
  Json(double value);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  static Json Array(std::vector<Json> items);
  static Json Array();
  static Json Object(std::initializer_list<Member> members);
  static Json Object();

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json) noexcept;
  ~Json();

  // Text. `error` receives the line and the reason when the text is not JSON.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  std::string Dump() const;
  std::string Pretty() const;  // indented, with whatever fits on one line kept on one line

  // What it holds.
  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Scalars. A fraction is cut off; a number that does not fit gives the fallback.
  bool AsBool(bool fallback = false) const { return IsBool() ? integer_ != 0 : fallback; }
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  const std::string& AsString() const { return text_; }

  // Arrays. `Push` turns any other value into an array first.
  const std::vector<Json>& items() const { return items_; }
  std::vector<Json>& items() { return items_; }
  const Json& operator[](size_t index) const;
  Json& Push(Json item);

  // Objects. `Set` and `At` turn any other value into an object first; both return the member's value.
  const std::vector<Member>& members() const { return members_; }
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  Json& Set(std::string_view key, Json value);
  Json& At(std::string_view key);  // adds a null member when there is none
  bool Erase(std::string_view key);

  size_t size() const;                       // of an array or an object
  bool operator==(const Json& other) const;  // 24 equals 24.0; the order of members does not count

 private:
  friend class JsonParser;

  Json(Kind kind, int64_t integer);

  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace potluck
