#pragma once

namespace potluck {

// The positions of the tools in the design data.
enum class ToolId { Crate, Board, Sink, Pot, Pan, Grill, Oven };

inline constexpr int kToolCount = 7;

}  // namespace potluck
