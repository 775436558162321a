// The colours, text sizes and layers of every screen. No page spells out its own.
#pragma once

#include "engine/core/math.h"

namespace potluck::kit {

inline constexpr Color kInk = Color::Rgb(0x3d2418);
inline constexpr Color kCream = Color::Rgb(0xfff6e3);
inline constexpr Color kRed = Color::Rgb(0xf2553d);
inline constexpr Color kYellow = Color::Rgb(0xffc233);
inline constexpr Color kGreen = Color::Rgb(0x4fb963);
inline constexpr Color kBlue = Color::Rgb(0x46b4e6);
inline constexpr Color kPurple = Color::Rgb(0x9a62d8);
inline constexpr Color kWood = Color::Rgb(0xd99a5b);
inline constexpr Color kTeal = Color::Rgb(0x2a8f8a);

// Shades.
inline constexpr Color kSand = Color::Rgb(0xffe7bd);     // floors, and tiles on a card
inline constexpr Color kStone = Color::Rgb(0xd8c7a6);    // what is unlit or locked
inline constexpr Color kSoftInk = Color::Rgb(0x8a6a55);  // small print
inline constexpr Color kGroove = Color::Rgb(0x6b4a36);   // the empty part of a bar
inline constexpr Color kAmber = Color::Rgb(0xff8a2b);
inline constexpr Color kDeepTeal = Color::Rgb(0x1f6664);
inline constexpr Color kShade = kInk.WithAlpha(0.6f);  // behind a dialog

// A button's or ribbon's colours.
struct Tone {
  Color face;
  Color edge;
  bool darkText = false;
};

inline constexpr Tone Primary{kGreen, Color::Rgb(0x2f8a45)};  // the one clear next action
inline constexpr Tone Secondary{kBlue, Color::Rgb(0x2585b8)};
inline constexpr Tone Special{kPurple, Color::Rgb(0x6f3fa8)};
inline constexpr Tone Danger{kRed, Color::Rgb(0xc23a27)};
inline constexpr Tone Gold{kYellow, Color::Rgb(0xe09412)};
inline constexpr Tone Quiet{kCream, kStone, true};
inline constexpr Tone GemPack =
    Secondary;  // the price of a pack of gems, blue as the gems are, in the shop and the store

// Font sizes.
inline constexpr float kHugeText = 140;
inline constexpr float kTitleText = 76;
inline constexpr float kHeadingText = 58;
inline constexpr float kBodyText = 46;
inline constexpr float kSmallText = 36;

// Lengths.
inline constexpr float kOutline = 7;
inline constexpr float kGap = 24;
inline constexpr float kMargin = 40;
inline constexpr float kTouchSize = 120;
inline constexpr float kButtonHeight = 140;
inline constexpr float kTopBarHeight = 170;  // the strip of the safe area that the balances take
inline constexpr float kWidestPage = 1440;   // a 3:4 screen's width, the widest that the pages are laid out for

// Sorting orders, for what must cover other scenes. Menus and matches are at 0.
inline constexpr int kPopupLayer = 100;
inline constexpr int kGuidanceLayer = 200;
inline constexpr int kLoadingLayer = 300;
inline constexpr int kNoticeLayer = 400;
inline constexpr int kDebugLayer = 500;

}  // namespace potluck::kit
