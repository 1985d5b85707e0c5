// The window and its controls as they are at the start. Places are in twips, 15 to the pixel.
#pragma once

#include <chrono>

#include "toolkit/controls.h"
#include "toolkit/display.h"

namespace snow::layout {

using toolkit::Alignment;
using toolkit::Pointer;

inline constexpr const char* kCaption = "Snow";
inline constexpr toolkit::Twips kRestoredWindow{.width = 15360, .height = 11520};

inline constexpr toolkit::FontStyle kFont{
    .face = "宋体",
    .pixel_size = 12,
    .bold = true,
    .character_set = 134,  // GB2312
    .language = "zh-cn",
    .sample = "时间：关于0A",
};

inline constexpr toolkit::StripLayout kMenu{{0, 0, 9885, 405}, toolkit::kBlack};

// clang-format off
inline constexpr toolkit::LabelLayout
    //      text        0xBBGGRR   left  top  width height
    kExit  {"退出",     0x0000FF, {  60,  90,   795,  285}, Alignment::kCentred, Pointer::kHand},
    kClear {"清除屏幕", 0xFFFFFF, { 840,  90,  1005,  285}, Alignment::kCentred, Pointer::kHand},
    kChange{"切换画面", 0xFFFFFF, {2070,  90,  1005,  285}, Alignment::kCentred, Pointer::kHand},
    kTime  {"时间：",   0xC0C0FF, {3600,  90,  3225,  285}, Alignment::kLeft,    Pointer::kArrow},
    kInfo  {"关于：",   0xC0FFC0, {8130,  90, 10095,  285}, Alignment::kLeft,    Pointer::kHand};
// clang-format on

inline constexpr toolkit::TimerLayout kTimer1{std::chrono::milliseconds(500), /*enabled=*/false};
inline constexpr toolkit::TimerLayout kTimer2{std::chrono::milliseconds(1000), /*enabled=*/true};

}  // namespace snow::layout
