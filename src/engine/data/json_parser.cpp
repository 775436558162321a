/*
 * Parses JSON text into a Json tree in one pass. Document takes one value and demands that nothing
 * but blanks follow it; Value picks the rule from the next characters, and Object and Array call
 * Value again for what they hold. The rules share rest_, the text not yet taken, and shorten it as
 * they accept characters. A failure returns false up through every caller, and Error builds its
 * message from where rest_ stopped.
 */
#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/data/json.h"

namespace potluck {
namespace {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// The three comparisons count the bytes after the lead byte. For 0xE9 that is one: the lead is
// 0xC0 | 3 = 0xC3, and the low six bits give 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
  constexpr uint32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  out += static_cast<char>(kLeadBits[following] | code >> (6 * following));
  while (following-- > 0) out += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

}  // namespace

// Recursive descent. Every step returns false after noting what it expected.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text_(text), rest_(text) {}

  bool Document(Json& out) {
    Take("\xEF\xBB\xBF");  // a byte-order mark
    if (!Value(out, 0)) return false;
    SkipSpace();
    return rest_.empty() || Expected("the end of the text");
  }

  std::string Error() const {
    const auto line = 1 + std::ranges::count(text_.substr(0, text_.size() - rest_.size()), '\n');
    return "line " + std::to_string(line) + ": expected " + expected_;
  }

 private:
  bool Value(Json& out, int depth) {
    // Bounds the recursion, so that deeply nested text fails instead of exhausting the stack.
    if (depth > Json::kMaxDepth) return Expected("fewer nested values");
    SkipSpace();
    // The assignment sets the kind first; the callee then fills that same object in place.
    if (Take("{")) return Object(out = Json::Object(), depth);
    if (Take("[")) return Array(out = Json::Array(), depth);
    if (Take("\"")) return String((out = "").text_);
    // Nothing checks where the word ends: "truex" passes here and fails at the x, when the caller
    // wants a comma, a bracket or the end.
    if (Take("true")) {
      out = true;
    } else if (Take("false")) {
      out = false;
    } else if (!Take("null")) {
      return Number(out);
    }
    return true;
  }

  bool Object(Json& out, int depth) {
    if (TakeToken("}")) return true;
    do {
      // Members are appended without a search, so a repeated key gives two members. The reference
      // stays valid because nested values grow their own lists.
      Json::Member& member = out.members_.emplace_back();
      if (!TakeToken("\"")) return Expected("a key in quotes");
      if (!String(member.key)) return false;
      if (!TakeToken(":")) return Expected("':'");
      if (!Value(member.value, depth + 1)) return false;
    } while (TakeToken(","));
    return TakeToken("}") || Expected("',' or '}'");
  }

  bool Array(Json& out, int depth) {
    if (TakeToken("]")) return true;
    do {
      if (!Value(out.items_.emplace_back(), depth + 1)) return false;
    } while (TakeToken(","));
    return TakeToken("]") || Expected("',' or ']'");
  }

  bool Number(Json& out) {
    const std::string_view text = rest_.substr(0, rest_.find_first_not_of("0123456789+-.eE"));
    int64_t integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    // Only digits that are used up entirely make an integer. "1e3" stops at the e and
    // 9223372036854775808 overflows, so both go on to ParseDouble.
    if (error == std::errc() && end == text.data() + text.size()) {
      out = integer;
    } else if (const auto real = ParseDouble(text)) {
      out = *real;
    } else {
      return Expected("a value");
    }
    rest_.remove_prefix(text.size());
    return true;
  }

  // Expects the opening quote to be taken already. Plain runs are copied whole, up to a quote, a
  // backslash or a raw newline, which is refused.
  bool String(std::string& out) {
    while (true) {
      const size_t plain = rest_.find_first_of("\"\\\n");
      if (plain == rest_.npos || rest_[plain] == '\n') return Expected("a closing quote");
      out += rest_.substr(0, plain);
      rest_.remove_prefix(plain);
      if (Take("\"")) return true;
      if (!Escape(out)) return Expected("a valid escape");
    }
  }

  bool Escape(std::string& out) {
    if (rest_.starts_with("\\u")) return CodePoint(out);
    // The two strings run in parallel: n is at index 5 in the first, and a newline at index 5 in
    // the second.
    constexpr std::string_view kLetters = "\"\\/bfnrt", kMeanings = "\"\\/\b\f\n\r\t";
    const size_t index = rest_.size() < 2 ? kLetters.npos : kLetters.find(rest_[1]);
    if (index == kLetters.npos) return false;
    out += kMeanings[index];
    rest_.remove_prefix(2);
    return true;
  }

  bool CodePoint(std::string& out) {
    constexpr size_t kLength = 6;  // of one escaped code unit
    std::optional<uint32_t> code = PeekCodeUnit();
    if (!code) return false;
    rest_.remove_prefix(kLength);
    const uint32_t next = PeekCodeUnit().value_or(0);
    if ((*code & 0xFC00) == 0xD800 && (next & 0xFC00) == 0xDC00) {
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
      code = 0x10000 + ((*code & 0x3FF) << 10 | (next & 0x3FF));
      rest_.remove_prefix(kLength);
    } else if ((*code & 0xF800) == 0xD800) {
      code = kReplacementCharacter;  // half of a surrogate pair
    }
    AppendUtf8(out, *code);
    return true;
  }

  std::optional<uint32_t> PeekCodeUnit() const {
    if (rest_.size() < 6 || !rest_.starts_with("\\u")) return std::nullopt;
    uint32_t unit = 0;
    const char* end = rest_.data() + 6;
    // Comparing with the end demands four hexadecimal digits, since the conversion stops early at
    // anything else.
    if (std::from_chars(rest_.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
  }

  void SkipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

  bool Take(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  bool TakeToken(std::string_view token) {
    SkipSpace();
    return Take(token);
  }

  bool Expected(const char* what) {
    expected_ = what;
    return false;
  }

  // Both views end at the same place, so the difference of their sizes is what has been taken. The
  // caller's text must outlive the parser.
  std::string_view text_;
  std::string_view rest_;
  const char* expected_ = "";
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  JsonParser parser(text);
  Json json;
  if (parser.Document(json)) return json;
  if (error) *error = parser.Error();
  return std::nullopt;
}

}  // namespace potluck
