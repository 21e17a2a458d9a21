// The injected source of uniform random values, and the generator the game uses.
#pragma once

#include <cstdint>

namespace kazura {

// Yields uniform values in [0, 1); every random draw of a game comes from one of these.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Uniform() = 0;
};

// Draws uniformly from 1 to n: the integer part of u × n (as a double), plus 1.
inline int UniformFrom1To(RandomSource& random, int n)
{
    return static_cast<int>(random.Uniform() * static_cast<double>(n)) + 1;
}

// SplitMix64: small, fast and reproducible from a 64-bit seed.
class SplitMix64 final : public RandomSource {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    static SplitMix64 FromClock();
    static std::uint64_t ClockSeed();

    std::uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    double Uniform() override { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    // The seed that gives this generator's draws from here on.
    std::uint64_t Seed() const { return state_; }

private:
    std::uint64_t state_;
};

} // namespace kazura
