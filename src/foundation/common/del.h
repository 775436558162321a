#pragma once

#include <string>

#include "engine/core/event.h"

namespace potluck {

class Bundle;
class ToolData;
class UI_PageBase;
enum class GameMode;

// The signatures that many of the game's static events share.
//   static inline Del::IntArg OnSecLeft;
namespace Del {

using NoArg = StaticEvent<>;
using BoolArg = StaticEvent<bool>;
using IntArg = StaticEvent<int>;
using FloatArg = StaticEvent<float>;
using StrArg = StaticEvent<const std::string&>;
using PageArg = StaticEvent<UI_PageBase&>;
using ModeArg = StaticEvent<GameMode>;
using WithMode = StaticEvent<GameMode, bool /*rejoin*/>;
using WithToolData = StaticEvent<ToolData&>;
// The kind is an enumeration of the purchase dialog, which cannot be declared ahead of its class.
template <class BundleType>
using WithBundle = StaticEvent<Bundle&, BundleType>;

}  // namespace Del

}  // namespace potluck
