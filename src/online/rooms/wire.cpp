/*
 * Turns the room service's messages into bytes and back without a hand-written routine for each
 * message. Writer and Reader are matching sets of overloads: a value's type picks the overload,
 * VisitFields splits records into fields, and variants, lists and optionals recurse down to
 * numbers, reals and texts. The two must stay mirror images, since nothing in the bytes names a
 * type or a field. Reader shares one failure flag across the recursion, so a fault deep inside one
 * message rejects the whole packet.
 */
#include "online/rooms/wire.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <limits>
#include <utility>

namespace potluck::rooms::wire {
namespace {

// Hands a record's fields to `visit` in declaration order, so that wire.h is the only place that lists them.
struct AnyField {
  template <class T>
  operator T() const {
    return {};
  }
};

// Tries one more initialiser until the braces refuse it. Ping accepts one but not two, so it
// counts 1; JoinLobby counts 0, matches no branch of VisitFields and adds no bytes after its
// index.
template <class Record, class... Fields>
constexpr int CountFields() {
  if constexpr (requires { Record{Fields{}..., AnyField{}}; }) return CountFields<Record, Fields..., AnyField>();
  return sizeof...(Fields);
}

template <class Record>
void VisitFields(Record& record, auto& visit) {
  constexpr int count = CountFields<std::remove_const_t<Record>>();
  // A larger record would match no branch below, so this stops the build instead of letting its
  // fields be skipped. Joined already has seven.
  static_assert(count <= 7);
  const auto each = [&](auto&... fields) { (visit(fields), ...); };
  // clang-format off
  if constexpr (count == 1) { auto& [a] = record; each(a); }
  if constexpr (count == 2) { auto& [a, b] = record; each(a, b); }
  if constexpr (count == 3) { auto& [a, b, c] = record; each(a, b, c); }
  if constexpr (count == 4) { auto& [a, b, c, d] = record; each(a, b, c, d); }
  if constexpr (count == 5) { auto& [a, b, c, d, e] = record; each(a, b, c, d, e); }
  if constexpr (count == 6) { auto& [a, b, c, d, e, f] = record; each(a, b, c, d, e, f); }
  if constexpr (count == 7) { auto& [a, b, c, d, e, f, g] = record; each(a, b, c, d, e, f, g); }
  // clang-format on
}

template <class T>
concept Aggregate = std::is_aggregate_v<T>;
template <class T>
concept Enum = std::is_enum_v<T>;
template <std::floating_point T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

// The highest value that Reader accepts for each enum. An enumerator added after it is refused on
// arrival until this follows.
constexpr To LastOf(To) { return To::Master; }
constexpr Failure LastOf(Failure) { return Failure::TooManyRooms; }
constexpr ConnectStatus LastOf(ConnectStatus) { return ConnectStatus::NotAuthenticated; }

class Writer {
 public:
  template <class T>
  static std::string Encode(const T& value) {
    Writer writer;
    writer.bytes_.reserve(kUsualBytes);  // a player's stream frame fits, in one allocation
    writer(value);
    return std::move(writer.bytes_);
  }

  void operator()(bool flag) { Number(flag); }
  void operator()(Enum auto value) { Number(static_cast<std::uint64_t>(value)); }
  // Zigzag interleaves the signs, 0, -1, 1, -2 becoming 0, 1, 2, 3, so small negatives stay short:
  // -3 becomes 5, while its plain 64-bit pattern would take ten bytes.
  void operator()(std::signed_integral auto value) {
    const std::int64_t wide = value;
    Number(static_cast<std::uint64_t>(wide) << 1 ^ static_cast<std::uint64_t>(wide >> 63));
  }
  template <std::floating_point T>
  void operator()(T value) {
    const auto bits = std::bit_cast<BitsOf<T>>(value);
    for (std::size_t i = 0; i < sizeof bits; ++i) bytes_ += static_cast<char>(bits >> 8 * i);
  }
  void operator()(const std::string& text) {
    Number(text.size());
    bytes_ += text;
  }
  template <class T>
  void operator()(const std::vector<T>& list) {
    Number(list.size());
    for (const T& item : list) (*this)(item);
  }
  void operator()(const Properties& properties) {
    Number(properties.size());
    for (const auto& [key, value] : properties) {
      (*this)(key);
      (*this)(value);
    }
  }
  template <class T>
  void operator()(const std::optional<T>& maybe) {
    (*this)(maybe.has_value());
    if (maybe) (*this)(*maybe);
  }
  template <class... Ts>
  void operator()(const std::variant<Ts...>& choice) {
    // The index is the position in the variant, so adding or moving an alternative anywhere but at
    // the end renumbers others and breaks peers built with the old order.
    Number(choice.index());
    std::visit(*this, choice);
  }
  void operator()(const Aggregate auto& record) { VisitFields(record, *this); }

 private:
  // Seven bits a byte, lowest first; the top bit says that more follow.
  void Number(std::uint64_t number) {
    // 300 gives AC 02: the cast keeps the low eight bits of 300 with the top one set, then 300 >>
    // 7 leaves 2.
    for (; number >= 0x80; number >>= 7) bytes_ += static_cast<char>(number | 0x80);
    bytes_ += static_cast<char>(number);
  }

  static constexpr std::size_t kUsualBytes = 256;

  std::string bytes_;
};

// After the first fault every read gives zero, so the readers below need no error paths of their own.
class Reader {
 public:
  template <class Message>
  static std::optional<std::vector<Message>> Decode(std::string_view packet) {
    Reader reader(packet);
    // Each message takes at least its index byte, and a fault empties the rest, so the loop ends
    // on any input.
    std::vector<Message> messages;
    while (!reader.rest_.empty()) reader(messages.emplace_back());
    if (reader.failed_ || messages.empty()) return std::nullopt;
    return messages;
  }

  void operator()(bool& flag) { flag = NumberUpTo(1) != 0; }
  template <Enum T>
  void operator()(T& value) {
    value = static_cast<T>(NumberUpTo(static_cast<std::uint64_t>(LastOf(T{}))));
  }
  template <std::signed_integral T>
  void operator()(T& value) {
    // The limit is the full zigzag range of T, so a number too wide for it is a fault and is not
    // cut short. Back from 5: 5 >> 1 is 2, and flipping its bits because 5 is odd gives -3.
    const std::uint64_t zigzag = NumberUpTo(std::numeric_limits<std::make_unsigned_t<T>>::max());
    value = static_cast<T>(zigzag >> 1 ^ (0 - (zigzag & 1)));
  }
  template <std::floating_point T>
  void operator()(T& value) {
    BitsOf<T> bits = 0;
    for (std::size_t i = 0; i < sizeof bits; ++i) bits |= BitsOf<T>{Byte()} << 8 * i;
    value = std::bit_cast<T>(bits);
  }
  void operator()(std::string& text) {
    const std::size_t size = Length();
    text = rest_.substr(0, size);
    rest_.remove_prefix(size);
  }
  template <class T>
  void operator()(std::vector<T>& list) {
    const std::size_t length = Length();
    // Length allows an item for each byte left, but an item can be far larger in memory, so only a
    // few are reserved on the packet's word.
    list.reserve(std::min<std::size_t>(length, kMostReserved));  // a player's frame in one allocation
    for (std::size_t left = length; left > 0 && !failed_; --left) list.push_back(Read<T>());
  }
  void operator()(Properties& properties) {
    for (std::size_t left = Length(); left > 0 && !failed_; --left) {
      // The key needs its own statement: an assignment evaluates its right side first, which would
      // read the value before the key. A repeated key keeps its last value.
      auto key = Read<std::string>();
      properties[std::move(key)] = Read<Value>();
    }
  }
  template <class T>
  void operator()(std::optional<T>& maybe) {
    if (Read<bool>()) maybe = Read<T>();
  }
  template <class... Ts>
  void operator()(std::variant<Ts...>& choice) {
    // The fold below creates and reads only the alternative whose position equals this number.
    // After a fault the number is 0, so the first one is made.
    const std::uint64_t wanted = NumberUpTo(sizeof...(Ts) - 1);
    std::uint64_t index = 0;
    ((index++ == wanted ? (*this)(choice.template emplace<Ts>()) : void()), ...);
  }
  void operator()(Aggregate auto& record) { VisitFields(record, *this); }

 private:
  static constexpr std::size_t kMostReserved = 32;  // items; a longer list grows as it is read

  explicit Reader(std::string_view packet) : rest_(packet) {}

  template <class T>
  T Read() {
    T value{};
    (*this)(value);
    return value;
  }

  // Emptying the rest makes each later Byte fail too and lets Decode's loop stop.
  std::uint8_t Fail() {
    failed_ = true;
    rest_ = {};
    return 0;
  }

  std::uint8_t Byte() {
    if (rest_.empty()) return Fail();
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  std::uint64_t NumberUpTo(std::uint64_t most) {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t byte = Byte();
      number |= std::uint64_t{byte & 0x7Fu} << shift;
      // A missing byte reads as 0 and so looks like the last one; failed_ tells the two apart.
      if (byte < 0x80) return number <= most && !failed_ ? number : Fail();
    }
    return Fail();
  }

  // Every item takes at least a byte, so a length can never ask for more memory than the packet justifies.
  std::size_t Length() {
    const std::uint64_t length = NumberUpTo(std::numeric_limits<std::uint32_t>::max());
    return length <= rest_.size() ? static_cast<std::size_t>(length) : Fail();
  }

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

std::string EncodeForServer(const ClientMessage& message) { return Writer::Encode(message); }
std::string EncodeForClient(const ServerMessage& message) { return Writer::Encode(message); }

std::optional<std::vector<ClientMessage>> DecodeFromClient(std::string_view packet) {
  return Reader::Decode<ClientMessage>(packet);
}
std::optional<std::vector<ServerMessage>> DecodeFromServer(std::string_view packet) {
  return Reader::Decode<ServerMessage>(packet);
}

std::size_t EncodedSize(const Properties& properties) { return Writer::Encode(properties).size(); }
// Leaves out the count that the whole set's size includes: an empty set already takes one byte.
std::size_t EncodedSize(const std::string& key, const Value& value) {
  return Writer::Encode(key).size() + Writer::Encode(value).size();
}

}  // namespace potluck::rooms::wire
