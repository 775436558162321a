/*
 * Estimates the memory behind what a room keeps by adding up heap blocks: the overloads for
 * strings, lists and values build on one another, and the property sums add a map node to them.
 */
#include "server/rooms/kept_memory.h"

#include <algorithm>
#include <type_traits>

#include "online/rooms/wire.h"

namespace potluck::server::kept {

std::size_t HeapBytes(const std::string& text) {
  // If an empty string has room for 15 characters, a text of 15 adds nothing and one of 20 adds 16
  // + 20 + 1 = 37 bytes.
  return text.size() <= std::string().capacity() ? 0 : kAllocation + text.size() + 1;
}

std::size_t HeapBytes(const std::vector<std::string>& texts) {
  std::size_t bytes = texts.empty() ? 0 : kAllocation + texts.size() * sizeof(std::string);
  for (const std::string& text : texts) bytes += HeapBytes(text);
  return bytes;
}

std::size_t HeapBytes(const rooms::Value& value) {
  return std::visit(
      [](const auto& held) -> std::size_t {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string> || std::is_same_v<Held, std::vector<std::string>>) {
          return HeapBytes(held);
        } else if constexpr (std::is_same_v<Held, std::vector<int>>) {
          return held.empty() ? 0 : kAllocation + held.size() * sizeof(int);
        } else if constexpr (std::is_same_v<Held, std::vector<bool>>) {
          // Flags are packed into 64-bit words, rounded up: 65 of them take (65 + 63) / 64 = 2
          // words, so 16 bytes besides the allocation.
          return held.empty() ? 0 : kAllocation + (held.size() + 63) / 64 * 8;
        } else {
          return 0;
        }
      },
      value);
}

std::size_t PropertyBytes(const std::string& key, const rooms::Value& value) {
  const std::size_t memory = kNodeBytes<rooms::Properties::value_type> + HeapBytes(key) + HeapBytes(value);
  return std::max(memory, rooms::wire::EncodedSize(key, value));
}

std::size_t PropertyBytes(const rooms::Properties& properties) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : properties) bytes += PropertyBytes(key, value);
  return bytes;
}

}  // namespace potluck::server::kept
