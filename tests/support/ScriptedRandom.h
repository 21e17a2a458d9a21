// A random source that returns given values in order and fails the test when it runs dry.
#pragma once

#include "engine/RandomSource.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

class ScriptedRandom final : public kazura::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

    void Add(double value, std::size_t times = 1) { values_.insert(values_.end(), times, value); }
    // The value that draws position r (1 to n) from n.
    static double For(int r, int n) { return (r - 0.5) / n; }
    void AddPosition(int r, int n, std::size_t times = 1) { Add(For(r, n), times); }

    // After the script, go on with a seeded generator instead of failing (for play past the scripted part).
    void ContinueWith(std::uint64_t seed) { tail_.emplace(seed); }

    double Uniform() override
    {
        if (next_ < values_.size())
            return values_[next_++];
        if (tail_)
            return tail_->Uniform();
        throw std::runtime_error("scripted random source ran dry");
    }

    std::size_t Remaining() const { return values_.size() - next_; }

private:
    std::vector<double> values_;
    std::optional<kazura::SplitMix64> tail_;
    std::size_t next_ = 0;
};
