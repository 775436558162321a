/*
 * Writes a Json tree as text, either compact through Dump or laid out for reading through Pretty.
 * WriteLine puts a value on one line and WriteIndented breaks up those that come out too wide;
 * both hand arrays and objects to WriteContainer, which calls back for each value inside.
 */
#include <charconv>

#include "engine/data/json.h"

namespace potluck {
namespace {

constexpr size_t kLineWidth = 120;

struct Separators {
  std::string_view afterItem;
  std::string_view afterKey;
};
constexpr Separators kCompact{",", ":"};
constexpr Separators kSpaced{", ", ": "};

void WriteString(std::string& out, std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt", kHex = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') {
      out += c;
    } else if (const size_t index = kEscaped.find(c); index != kEscaped.npos) {
      out += {'\\', kLetters[index]};
    } else {
      out += {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
    }
  }
  out += '"';
}

template <class Number>
void WriteNumber(std::string& out, Number number) {
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// Writes an array or an object; `writeValue` writes each value inside it.
template <class WriteValue>
void WriteContainer(std::string& out, const Json& json, Separators separators, std::string_view afterOpening,
                    std::string_view beforeClosing, WriteValue writeValue) {
  out += json.IsArray() ? '[' : '{';
  for (size_t i = 0; i < json.size(); ++i) {
    out += i == 0 ? afterOpening : separators.afterItem;
    if (json.IsObject()) {
      WriteString(out, json.members()[i].key);
      out += separators.afterKey;
    }
    writeValue(json.IsObject() ? json.members()[i].value : json[i]);
  }
  out += beforeClosing;
  out += json.IsArray() ? ']' : '}';
}

void WriteLine(std::string& out, const Json& json, Separators separators) {
  switch (json.kind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
    case Json::Kind::Integer: WriteNumber(out, json.AsInt64()); break;
    case Json::Kind::Real: WriteNumber(out, json.AsDouble()); break;
    case Json::Kind::String: WriteString(out, json.AsString()); break;
    case Json::Kind::Array:
    case Json::Kind::Object:
      WriteContainer(out, json, separators, "", "", [&](const Json& value) { WriteLine(out, value, separators); });
  }
}

// Tries the value on one line first. If the line, with its indentation and key, reaches
// kLineWidth, the attempt is taken back and each inner value gets its own line and its own
// attempt.
void WriteIndented(std::string& out, const Json& json, const std::string& newLine) {
  // Without a newline in the text, rfind gives npos, and adding 1 wraps it to 0, the start.
  const size_t lineStart = out.rfind('\n') + 1, valueStart = out.size();
  WriteLine(out, json, kSpaced);
  // Scalars and empty containers have nothing to break, so they stay however long the line is.
  if (json.size() == 0 || out.size() - lineStart < kLineWidth) return;

  out.resize(valueStart);
  const std::string innerLine = newLine + "  ", afterItem = "," + innerLine;
  WriteContainer(out, json, {afterItem, kSpaced.afterKey}, innerLine, newLine,
                 [&](const Json& value) { WriteIndented(out, value, innerLine); });
}

}  // namespace

std::string Json::Dump() const {
  std::string out;
  WriteLine(out, *this, kCompact);
  return out;
}

std::string Json::Pretty() const {
  std::string out;
  WriteIndented(out, *this, "\n");
  return out;
}

}  // namespace potluck
