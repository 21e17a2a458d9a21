// The headless game loop, the human's policy and the trace lines.
#include "players/Simulator.h"

#include "engine/Game.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <variant>

namespace kazura {

namespace {

// Writes one trace line per step of a game.
class TraceObserver final : public GameObserver {
public:
    // The sink is held by reference, so it must outlive this observer.
    explicit TraceObserver(TraceSink& sink) : sink_(sink) {}
    // Anything still buffered reaches the sink when the observer goes away; after an explicit
    // Flush the buffer is empty and nothing is written twice.
    ~TraceObserver() override { Flush(); }

    // Set by RunSimulation before each game starts; only the deal's header line prints it.
    std::uint64_t gameNumber = 0;

    void Flush()
    {
        if (!buffer_.empty()) {
            sink_.Write(buffer_);
            buffer_.clear();
        }
    }

    void Take(const Step& step) override
    {
        AppendTraceLine(buffer_, step, gameNumber);
        // Text is handed to the sink once the buffer passes 65536 bytes (1 << 16), so memory stays
        // bounded however many games are traced.
        if (buffer_.size() > 1 << 16)
            Flush();
    }

private:
    TraceSink& sink_;
    std::string buffer_;
};

// Formats one piece of a line into a stack buffer and appends the characters snprintf reports.
template <typename... Args> void Line(std::string& out, const char* format, Args... args)
{
    char text[96];
    const int length = std::snprintf(text, sizeof text, format, args...);
    out.append(text, static_cast<std::size_t>(length));
}

} // namespace

void AppendTraceLine(std::string& out, const Step& step, std::uint64_t gameNumber)
{
    std::visit(
        Overloaded{
            [&](const step::Deal& deal) {
                Line(out, "game %llu players %d opener %d\n", static_cast<unsigned long long>(gameNumber),
                     deal.playerCount, deal.openerDraw);
                out += "deal";
                for (int i = 1; i <= kTileCount; ++i) {
                    out += ' ';
                    // Each tile's number becomes one character, e.g. 5 becomes '5', so the deal
                    // line stays one digit per tile.
                    out += static_cast<char>('0' + deal.deck[i]);
                }
                out += '\n';
            },
            [&](const step::Declaration& d) { Line(out, "declare %d %d %s\n", d.player, d.number, d.how); },
            [&](const step::Miss& miss) { Line(out, "miss %d\n", miss.player); },
            [&](const step::Hit& hit) { Line(out, "hit %d %d %d\n", hit.player, hit.matchingTiles, hit.slot); },
            [](const step::Reveal&) {},
            [&](const step::Place& place) { Line(out, "finish %d %d %d\n", place.player, place.place, place.points); },
            [&](const step::End& end) {
                out += "end";
                // Points for seats 1 to playerCount, each after a space, as in "end 23 0 7".
                for (int p = 1; p <= end.playerCount; ++p)
                    Line(out, " %d", end.points[p]);
                out += '\n';
            },
        },
        step);
}

SimSummary RunSimulation(const SimOptions& options, TraceSink* trace)
{
    SplitMix64 random(options.seed);
    ComputerPlayers computers;
    // A reference, so reading it after each game sees that game's final counts and places.
    Game game(random, computers);
    const GameState& state = game.state();
    // Without a sink no observer is made or attached, and tracing costs nothing.
    std::optional<TraceObserver> observer;
    if (trace) {
        observer.emplace(*trace);
        game.SetObserver(&*observer);
    }
    SimSummary summary;
    HumanPolicy human;

    const auto started = std::chrono::steady_clock::now();
    // Games are numbered from 1; with games set to 0 the loop never runs and the summary holds
    // only zeros and the time.
    for (std::uint64_t g = 1; g <= options.games; ++g) {
        if (observer)
            observer->gameNumber = g;
        game.StartGame(options.players);
        // The policy's miss memory covers only the game in progress, so it is cleared before the
        // first declaration of each game.
        human.Reset();
        while (!game.IsOver())
            game.Declare(human.Next(state));
        for (int p = 1; p <= state.playerCount; ++p) {
            summary.declarations += static_cast<std::uint64_t>(state.declarationsMade[p]);
            summary.pointsSum[p] += static_cast<std::uint64_t>(state.points[p]);
            // Indexed [player][place], e.g. player 2 finishing third adds one to placeCount[2][3].
            ++summary.placeCount[p][state.place[p]];
        }
    }
    // The timing covers only the game loop, not setup or the final flush.
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    summary.games = options.games;
    // Writes the last partial chunk before returning.
    if (observer)
        observer->Flush();
    return summary;
}

std::string FormatSummary(const SimOptions& options, const SimSummary& summary)
{
    std::string text;
    char line[256];
    // A zero duration is replaced by 1e-9 only for the rates, so they stay finite; the seconds
    // line still shows the measured value.
    const double seconds = summary.seconds > 0 ? summary.seconds : 1e-9;
    std::snprintf(line, sizeof line,
                  "players %d seed %llu\ngames %llu\ndeclarations %llu\nseconds %.3f\ngames per second %.0f\n"
                  "declarations per second %.0f\n",
                  options.players, static_cast<unsigned long long>(options.seed),
                  static_cast<unsigned long long>(summary.games), static_cast<unsigned long long>(summary.declarations),
                  summary.seconds, static_cast<double>(summary.games) / seconds,
                  static_cast<double>(summary.declarations) / seconds);
    text += line;
    // Seat 1 is the human; index 0 is never used.
    static const char* const names[] = {"", "YOU", "A", "B", "C", "D"};
    // With no games, averages divide by 1 and print as 0.
    const double games = summary.games ? static_cast<double>(summary.games) : 1.0;
    for (int p = 1; p <= options.players; ++p) {
        std::snprintf(line, sizeof line, "player %d (%s) average points %.2f places", p, names[p],
                      static_cast<double>(summary.pointsSum[p]) / games);
        text += line;
        for (int place = 1; place <= options.players; ++place) {
            // E.g. 250 first places in 1000 games prints " 1:25.0%".
            std::snprintf(line, sizeof line, " %d:%.1f%%", place,
                          100.0 * static_cast<double>(summary.placeCount[p][place]) / games);
            text += line;
        }
        text += '\n';
    }
    return text;
}

} // namespace kazura
