// Telling phones on the same network where the game's server is. The game's window and the server program say it
// alike.
#pragma once

#include <optional>
#include <string>

namespace potluck {

// This machine's first IPv4 address on a network other than loopback.
std::optional<std::string> LanAddress();

// The text as a QR code in the terminal, dark on light whatever its colours, two rows of modules a line.
std::string TerminalQrCode(const std::string& text);

// The lines that tell phones on this network to open that address, with its QR code.
std::string PlayAt(const std::string& url);

// The same for the game served on this machine's port at its network address, or why there is none.
std::string WhereToPlay(int port);

// Whether a server takes connections on that port at this machine's network address, as a phone would reach it. One
// that listens on loopback alone does not.
bool ReachableFromNetwork(int port);

// Whether what listens on that address and port is the game's server, by opening a link to its rooms. One that is
// not IPv4 is not asked, and taken to be.
bool GameServerAt(const std::string& host, int port);

}  // namespace potluck
