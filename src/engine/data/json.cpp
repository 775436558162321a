/*
 * Makes, reads, changes and compares JSON values. The kind says which field counts: integer_ for
 * booleans and integers, otherwise real_, text_, items_ or members_. The constructors leave the
 * other fields empty or zero, which is why size and the lookups need no check of the kind. Lookups
 * that find nothing share one null value, while Push and At replace a value of the wrong kind with
 * an empty container.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/strings.h"

namespace potluck {
namespace {

// Outlives every caller, so the lookups can return a reference to it. Its own lists are empty, so
// a chain of lookups simply stays at null.
const Json& Null() {
  static const Json null;
  return null;
}

// JSON has no words for infinity and "not a number".
template <class Real>
Real Finite(Real value) {
  // Needs its own test, since clamp compares and would let "not a number" through. Infinities
  // become the largest or lowest finite value.
  if (std::isnan(value)) return 0;
  return std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
}

// Widening 0.1f directly would give 0.10000000149011612; by way of the text "0.1" it becomes the
// double 0.1.
double ShortestDecimal(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, Finite(value)).ptr;
  return ParseDouble(std::string_view(text, end - text)).value_or(0);
}

}  // namespace

// These are defaulted here because Member is still incomplete inside the class, and copying or
// destroying members_ needs its full definition.
Json::Json() = default;
Json::Json(Kind kind, int64_t integer) : kind_(kind), integer_(integer) {}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(Finite(value)) {}
Json::Json(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Takes its argument by value, so that a value can be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::Array() { return Json(Kind::Array, 0); }
Json Json::Object() { return Json(Kind::Object, 0); }

Json Json::Array(std::vector<Json> items) {
  Json array = Array();
  array.items_ = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  object.members_ = members;
  return object;
}

int Json::AsInt(int fallback) const {
  const int64_t value = AsInt64(fallback);
  // 2.9 has already become 2 in AsInt64; 3000000000 does not fit an int and gives the fallback.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  if (IsInteger()) return integer_;
  // Casting a real outside the 64-bit range is undefined, so the bound is tested first. It is
  // exclusive on both sides: a real of exactly -2^63 also gives the fallback.
  return kind_ == Kind::Real && std::abs(real_) < 0x1p63 ? static_cast<int64_t>(real_) : fallback;
}

float Json::AsFloat(float fallback) const {
  const auto value = static_cast<float>(AsDouble(fallback));
  // A double beyond the range of float, such as 1e300, turns infinite here and gives the fallback.
  return std::isfinite(value) ? value : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer_);
  return kind_ == Kind::Real ? real_ : fallback;
}

const Json& Json::operator[](size_t index) const { return index < items_.size() ? items_[index] : Null(); }

Json& Json::Push(Json item) {
  if (!IsArray()) *this = Array();
  // The reference holds until the array next grows, since the vector may then move its items.
  return items_.emplace_back(std::move(item));
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : Null();
}

const Json* Json::Find(std::string_view key) const {
  const auto member = std::ranges::find(members_, key, &Member::key);
  return member == members_.end() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

Json& Json::Set(std::string_view key, Json value) { return At(key) = std::move(value); }

Json& Json::At(std::string_view key) {
  if (!IsObject()) *this = Object();
  if (Json* value = Find(key)) return *value;
  // Adding a member may move the others, so references from earlier calls to At or Set must not be
  // kept across this.
  members_.push_back({std::string(key), {}});
  return members_.back().value;
}

bool Json::Erase(std::string_view key) {
  return std::erase_if(members_, [&](const Member& member) { return member.key == key; }) > 0;
}

size_t Json::size() const { return items_.size() + members_.size(); }

bool Json::operator==(const Json& other) const {
  // Of two different kinds only an integer and a real can be equal, and they are compared as
  // doubles. Two integers are compared exactly, below.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  // Looks members up by key, so their order is free. With distinct keys, equal counts then rule
  // out extra members on the other side.
  const auto isInOther = [&](const Member& member) {
    const Json* value = other.Find(member.key);
    return value && *value == member.value;
  };
  return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_ &&
         members_.size() == other.members_.size() && std::ranges::all_of(members_, isInOther);
}

}  // namespace potluck
