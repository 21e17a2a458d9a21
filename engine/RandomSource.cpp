// Clock seeding for the game's generator.
#include "engine/RandomSource.h"

#include <chrono>

namespace kazura {

std::uint64_t SplitMix64::ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

SplitMix64 SplitMix64::FromClock() { return SplitMix64(ClockSeed()); }

} // namespace kazura
