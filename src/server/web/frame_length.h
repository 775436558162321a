#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace potluck::server {

// A WebSocket frame's length as its first bytes give it: the bytes of its header up to the mask, if it is masked, and
// those of its payload.
struct FrameLength {
  std::size_t header;
  std::uint64_t payload;
};

// The length of the frame at the start of `bytes`; none until enough of its header has come to tell.
inline std::optional<FrameLength> ReadFrameLength(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto* frame = reinterpret_cast<const unsigned char*>(bytes.data());
  std::uint64_t payload = frame[1] & 0x7F;
  std::size_t header = 2;
  if (payload >= 126) {
    header = payload == 126 ? 4 : 10;
    if (bytes.size() < header) return std::nullopt;
    payload = 0;
    for (std::size_t i = 2; i < header; ++i) payload = payload << 8 | frame[i];
  }
  return FrameLength{header, payload};
}

}  // namespace potluck::server
