#pragma once

namespace potluck {

enum class MatchMakingType { Join, Host, BotHost };

}  // namespace potluck
