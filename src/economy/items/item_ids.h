#pragma once

#include <string_view>

namespace potluck::item_ids {

// The first two characters of an item's id tell its kind.
inline constexpr std::string_view kPack = "B0";
inline constexpr std::string_view kCloth = "BD";
inline constexpr std::string_view kHair = "HR";
inline constexpr std::string_view kEmotion = "FC";
inline constexpr std::string_view kSkin = "SK";
inline constexpr std::string_view kToolSkin = "TS";
inline constexpr std::string_view kCoupon = "CP";
inline constexpr std::string_view kMatchBooster = "CB";
inline constexpr std::string_view kComponent = "UC";
inline constexpr std::string_view kCurrencyCoupon = "SC";

// Items that the rules know by name.
inline constexpr std::string_view kGemPack = "B00000";
inline constexpr std::string_view kCoinPack = "B00100";
inline constexpr std::string_view kFallbackItem = "UC0100";
inline constexpr std::string_view kStarterCoupon = "CP0304";

// The third and fourth characters: a pack's position, a component's group, a cosmetic's set.
constexpr std::string_view GroupOf(std::string_view id) { return id.size() < 2 ? "" : id.substr(2, 2); }

}  // namespace potluck::item_ids
