// The paces a player may choose: how long each bubble holds the board, slowest first.
#pragma once

#include <algorithm>
#include <array>

namespace kazura {

inline constexpr std::array<int, 4> kPaces{2000, 1000, 500, 250};
// "Normal": one second a bubble.
inline constexpr int kDefaultPace = 1000;

constexpr bool IsPace(int milliseconds)
{
    return std::find(kPaces.begin(), kPaces.end(), milliseconds) != kPaces.end();
}

} // namespace kazura
