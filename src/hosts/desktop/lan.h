// Telling phones on the same network where the game's own server is.
#pragma once

#include <optional>
#include <string>

namespace potluck {

// This machine's first IPv4 address on a network other than loopback.
std::optional<std::string> LanAddress();

// The text as a QR code in the terminal, dark on light whatever its colours, two rows of modules a line.
std::string TerminalQrCode(const std::string& text);

}  // namespace potluck
