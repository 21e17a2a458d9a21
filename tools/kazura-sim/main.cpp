// kazura-sim: plays whole games headless, for tests, benchmarks and the study of the computer players.
#include "players/Simulator.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Parses the command line into simulator options, then either streams the step trace to standard
// output or prints the summary of all games. Every bad or missing option ends the run with code 2
// and the usage text on standard error, help ends it with 0, and a failed write of the output with
// 1. Without --seed the seed comes from the clock, so only seeded runs repeat.
constexpr const char* kUsage = "usage: kazura-sim --players N [--games G] [--seed S] [--trace] | --help\n"
                               "  N: 2 to 5 players; G: games to play, at least 1 (default 1);\n"
                               "  S: unsigned 64-bit seed (default: from the clock); --trace: one line per step\n";

// Returns 2, the code of every usage error, so that main can return its result directly.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "kazura-sim: %s\n%s", message.c_str(), kUsage);
    return 2;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text)
{
    std::uint64_t value = 0;
    // The whole text must parse: "12x" stops at the x and is rejected, as is empty text, and a
    // value past 2^64−1 fails with an out-of-range error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

class StdoutSink final : public kazura::TraceSink {
public:
    void Write(const std::string& text) override { std::fwrite(text.data(), 1, text.size(), stdout); }
};

} // namespace

int main(int argc, char** argv)
{
    kazura::SimOptions options;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        // An unknown option is caught before any value is read, so a value is consumed only for
        // one of these three.
        if (option != "--players" && option != "--games" && option != "--seed")
            return Fail("unknown option '" + std::string(option) + "'");
        if (i + 1 >= argc)
            return Fail("option " + std::string(option) + " needs a value");
        // The increment takes the value out of the loop's way; the same parse serves all three
        // options, each branch checking its own range.
        const std::string_view text = argv[++i];
        const auto value = ParseUnsigned(text);
        if (option == "--players") {
            // The range is checked before the cast to int, so a huge number cannot wrap into 2 to
            // 5.
            if (!value || *value < 2 || *value > 5)
                return Fail("--players must be 2 to 5, not '" + std::string(text) + "'");
            options.players = static_cast<int>(*value);
        } else if (option == "--games") {
            if (!value || *value < 1)
                return Fail("--games must be a whole number of at least 1, not '" + std::string(text) + "'");
            options.games = *value;
        } else {
            if (!value)
                return Fail("--seed must be an unsigned 64-bit number, not '" + std::string(text) + "'");
            options.seed = *value;
            seeded = true;
        }
    }
    // Parsing rejects 0, so 0 here means --players never came.
    if (options.players == 0)
        return Fail("missing option --players");
    if (!seeded)
        options.seed = kazura::SplitMix64::ClockSeed();

    // With a trace the summary is not printed; the sink writes each chunk as it arrives.
    if (options.trace) {
        StdoutSink sink;
        kazura::RunSimulation(options, &sink);
    } else {
        const kazura::SimSummary summary = kazura::RunSimulation(options, nullptr);
        std::fputs(kazura::FormatSummary(options, summary).c_str(), stdout);
    }
    // A full disk or a closed pipe must not pass for a finished run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kazura-sim: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
