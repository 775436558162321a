/*
 * Holds the parts of record reading and writing that need no templates: splitting a field list
 * into names, keeping the path to the current field, decoding plain values, and reporting what
 * does not fit. The templates in the reader and writer call these for each field they visit.
 */
#include "engine/data/record.h"

#include <algorithm>
#include <cmath>

namespace potluck {
namespace record_detail {

// Only a comma outside parentheses ends a name, so the one within Keyed("b", c) is passed over at
// depth 1. The separators after the name go too, which leaves `names` at the next name or empty.
std::string_view TakeName(std::string_view& names) {
  size_t end = 0;
  for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
    depth += (names[end] == '(') - (names[end] == ')');
  }
  const std::string_view name = names.substr(0, end);
  names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
  return name;
}

void FieldPath::Push(std::string_view key) { steps_.push_back({key, 0}); }
void FieldPath::Push(size_t index) { steps_.push_back({{}, index}); }
void FieldPath::Pop() { steps_.pop_back(); }

std::string FieldPath::Text() const {
  std::string text;
  for (const Step& step : steps_) {
    if (step.key.empty()) {
      text += '[' + std::to_string(step.index) + ']';
    } else {
      text.append(text.empty() ? "" : ".").append(step.key);
    }
  }
  return text;
}

}  // namespace record_detail

bool DecodeJson(const Json& json, bool& value) {
  value = json.AsBool(value);
  return json.IsBool();
}

bool DecodeJson(const Json& json, int64_t& value) {
  const int64_t whole = json.AsInt64();
  // Accepts 3.0 but not 2.5, as no whole number equals that. `value` is set only after the check.
  if (!json.IsNumber() || static_cast<double>(whole) != json.AsDouble()) return false;
  value = whole;
  return true;
}

bool DecodeJson(const Json& json, float& value) {
  // NAN serves as the mark of failure, so one call both converts and tests the kind.
  const float number = json.AsFloat(NAN);
  if (std::isnan(number)) return false;
  value = number;
  return true;
}

bool DecodeJson(const Json& json, double& value) {
  value = json.AsDouble(value);
  return json.IsNumber();
}

bool DecodeJson(const Json& json, std::string& value) {
  if (json.IsString()) value = json.AsString();
  return json.IsString();
}

bool DecodeJson(const Json& json, Json& value) {
  value = json;
  return true;
}

RecordReader::~RecordReader() = default;

const Json* RecordReader::FindMember(const Json& object, std::string_view key,
                                     std::vector<std::string_view>& foundKeys) {
  const Json* member = object.Find(key);
  if (member) foundKeys.push_back(key);
  return member;
}

void RecordReader::NoteUnknownKeys(const Json& object, const std::vector<std::string_view>& foundKeys) {
  // Equal counts mean that each member was asked for, which saves the search for most records.
  if (foundKeys.size() == object.size()) return;
  for (const Json::Member& member : object.members()) {
    if (std::ranges::find(foundKeys, member.key) == foundKeys.end()) OnUnknownKey(member.key);
  }
}

// Runs before ReadAt pops its step, so `path` still names the rejected value when OnProblem is
// called.
void RecordReader::Reject(const Json& json) {
  isClean_ = false;
  OnProblem("cannot hold " + (json.IsArray() ? "this list" : json.IsObject() ? "an object" : json.Dump()));
}

RecordWriter::~RecordWriter() = default;

void RecordWriter::AddMember(Json& object, std::string_view key, Json value) {
  if (!value.IsNull()) object.Set(key, std::move(value));
}

}  // namespace potluck
