// What the server's memory holds for what a client asks a room to keep, its own bookkeeping included. A client's
// shares count this and not the bytes that came over the wire, so that a share filled with many tiny pieces costs the
// server no more than it allows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "online/rooms/value.h"

namespace potluck::server::kept {

inline constexpr std::size_t kAllocation = 16;    // the allocator's own, for each block
inline constexpr std::size_t kTreeLinks = 4 * 8;  // of a node of an ordered map

// A node of an ordered map that holds an `Entry`.
template <class Entry>
inline constexpr std::size_t kNodeBytes = kAllocation + kTreeLinks + sizeof(Entry);

// What a string holds beyond itself: nothing when its text fits in place, judged by its size so that a copy costs
// the same.
std::size_t HeapBytes(const std::string& text);
std::size_t HeapBytes(const std::vector<std::string>& texts);
std::size_t HeapBytes(const rooms::Value& value);

// A property, as its map keeps it. It is counted at its size on the wire where that is the larger, for each joiner is
// sent it.
std::size_t PropertyBytes(const std::string& key, const rooms::Value& value);
std::size_t PropertyBytes(const rooms::Properties& properties);

}  // namespace potluck::server::kept
