// Prints what a screen reader must hear in a seeded game, written out here word for word from the engine's own
// steps, never through the game's windows: a change in how the game words a step makes the Orca test fail.
// Lines: "say TEXT" for each notification (the steps the board shows together, up to a bubble's pause), followed
// by "words MS", the time the game's speaking-time rule gives its words, which the test holds to what is heard;
// "hint TEXT" for the hint asked at the human's third turn, "ask T|W|R TEXT" for the answers to the questions at
// each of the human's turns and after the game (W only during it), and "key N" where the human declares N.
// Usage: expected_speech PLAYERS SEED LANGUAGE
#include "engine/Game.h"
#include "engine/GameObserver.h"
#include "engine/RandomSource.h"
#include "play/SpeechTime.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

using namespace kazura;

namespace {

// The game's words in each language, as the player hears them: put together with spaces (Japanese) or commas and
// full stops (English), never with a mark a screen reader names.
struct Words {
    const char* name[kMaxPlayers + 1];
    const char* place[kMaxPlayers + 1];
    const char* sentence; // between the sentences of one notification
    const char* list;     // between the items of a list
};

const Words kJapanese{{"", "あなた", "Ａ", "Ｂ", "Ｃ", "Ｄ"}, {"", "1位", "2位", "3位", "4位", "5位"}, "　", "　"};
const Words kEnglish{
    {"", "You", "A", "B", "C", "D"}, {"", "1st place", "2nd place", "3rd place", "4th place", "5th place"}, ". ", ", "};

std::string Join(const std::vector<std::string>& parts, const char* between)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : between) + part;
    return joined;
}

// The engine's steps as it reports them; the table as it stands after the last.
class Recorder : public GameObserver {
public:
    std::vector<Step> steps;
    NumberTable table{};

    void Take(const Step& step) override
    {
        if (const auto* deal = std::get_if<step::Deal>(&step))
            table = deal->table;
        else if (const auto* reveal = std::get_if<step::Reveal>(&step))
            table = reveal->table;
        steps.push_back(step);
    }
};

class Speech {
public:
    explicit Speech(bool japanese) : ja_(japanese), w_(japanese ? kJapanese : kEnglish) {}

    std::string Table(const NumberTable& table) const
    {
        std::vector<std::string> each;
        for (int n = 1; n <= kHighestNumber; ++n) {
            const std::string count = std::to_string(table[n]);
            if (table[n] > 0)
                each.push_back(ja_ ? std::to_string(n) + "が" + count + "枚"
                                   : count + (table[n] == 1 ? " tile of " : " tiles of ") + std::to_string(n));
        }
        return (ja_ ? "場に　" : "Table, ") +
               (each.empty() ? std::string(ja_ ? "なし" : "empty") : Join(each, w_.list));
    }

    std::string YourTurn() const { return ja_ ? "あなたの番" : "Your turn"; }

    // The deal, with the table when it lays tiles there; the human is told when he opens, a computer player's
    // first declaration follows at once.
    std::string Deal(const step::Deal& deal, int opener) const
    {
        const std::string players = std::to_string(deal.playerCount);
        std::vector<std::string> said{ja_ ? players + "人で開始" : "New game, " + players + " players"};
        bool laid = false;
        for (int n = 1; n <= kHighestNumber; ++n)
            laid = laid || deal.table[n] > 0;
        if (laid)
            said.push_back(Table(deal.table));
        if (opener == kHuman)
            said.push_back(YourTurn());
        return Join(said, w_.sentence);
    }

    std::string Declaration(const step::Declaration& d) const
    {
        return Name(d.player) + (ja_ ? "は" : ", ") + std::to_string(d.number);
    }

    std::string Miss(const step::Miss&) const { return ja_ ? "はずれ" : "Miss"; }

    // A hit tells which of the player's tiles goes to the table.
    std::string Hit(const step::Hit& h) const
    {
        return (ja_ ? std::to_string(h.slot) + "枚目が当たり" : "Hit, tile " + std::to_string(h.slot));
    }

    std::string Finish(const step::Place& p) const
    {
        if (ja_)
            return Name(p.player) + "が" + w_.place[p.place] + "で上がり";
        return (p.player == kHuman ? std::string("You finish in ") : Name(p.player) + ", ") + w_.place[p.place];
    }

    std::string Points(const step::End& s) const
    {
        std::vector<std::string> each;
        for (int p = 1; p <= s.playerCount; ++p) {
            const std::string points = std::to_string(s.points[p]);
            each.push_back(ja_ ? Name(p) + points + "点"
                               : Name(p) + ", " + points + (s.points[p] == 1 ? " point" : " points"));
        }
        return (ja_ ? "終了　" : "Game over. ") + Join(each, w_.list);
    }

    std::string Hint(int number, int unseen) const
    {
        const std::string n = std::to_string(number), u = std::to_string(unseen);
        return ja_ ? "ヒントは" + n + "　見えていない" + n + "が" + u + "枚"
                   : "Hint, " + n + ". " + u + " still unseen";
    }

    // W at the human's turn: their hidden tiles and the places so far.
    std::string Turn(int hidden, const PlayerTable& place) const
    {
        std::vector<std::string> finished;
        for (int rank = 1; rank <= kMaxPlayers; ++rank) {
            for (int p = 1; p <= kMaxPlayers; ++p) {
                if (place[p] == rank)
                    finished.push_back(Name(p) + (ja_ ? " " : ", ") + w_.place[rank]);
            }
        }
        const std::string h = std::to_string(hidden);
        if (ja_)
            return YourTurn() + "　伏せ" + h + "枚　" +
                   (finished.empty() ? std::string("上がりはまだなし") : "上がり　" + Join(finished, w_.list));
        return YourTurn() + ". You have " + h + (hidden == 1 ? " hidden tile. " : " hidden tiles. ") +
               (finished.empty() ? std::string("No one has finished yet") : "Finished, " + Join(finished, w_.list));
    }

    const char* sentence() const { return w_.sentence; }

private:
    std::string Name(int player) const { return w_.name[player]; }

    bool ja_;
    const Words& w_;
};

// Turns the engine's steps into notifications as the board shows them: the steps up to a bubble's pause
// (a declaration, a hit or miss, the end) are told together; when the human is left to declare, "Your turn".
class Teller {
public:
    explicit Teller(const Speech& speech) : speech_(speech) {}

    void Tell(const std::vector<Step>& steps, bool humanToDeclare, bool over)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto* next = i + 1 < steps.size() ? &steps[i + 1] : nullptr;
            std::visit(Overloaded{
                           [&](const step::Deal& deal) {
                               const auto* first = next ? std::get_if<step::Declaration>(next) : nullptr;
                               Add(speech_.Deal(deal, first ? first->player : kHuman), true);
                               turnTold_ = first == nullptr;
                           },
                           [&](const step::Declaration& d) {
                               Add(speech_.Declaration(d), d.player == kHuman);
                               Notify();
                           },
                           [&](const step::Miss& m) {
                               Add(speech_.Miss(m), false);
                               Notify();
                           },
                           [&](const step::Hit& h) {
                               Add(speech_.Hit(h), false);
                               Notify();
                           },
                           [](const step::Reveal&) {},
                           [&](const step::Place& p) { Add(speech_.Finish(p), false); },
                           [&](const step::End& e) { Add(speech_.Points(e), false); },
                       },
                       steps[i]);
        }
        if (over)
            Notify();
        else if (humanToDeclare) {
            if (!turnTold_)
                Add(speech_.YourTurn(), false);
            turnTold_ = false;
            Notify();
        }
    }

    // Everything told since the human's last declaration (or the deal), as R repeats it.
    std::string Scene() const { return Join(scene_, speech_.sentence()); }
    void Also(const std::string& text) { scene_.push_back(text); }

private:
    // The human's declaration or a deal starts the stretch R repeats.
    void Add(const std::string& text, bool startsScene)
    {
        if (startsScene)
            scene_.clear();
        scene_.push_back(text);
        pending_.push_back(text);
    }
    void Notify()
    {
        if (!pending_.empty()) {
            const std::string said = Join(pending_, speech_.sentence());
            std::printf("say %s\nwords %d\n", said.c_str(), WordsTime(said));
        }
        pending_.clear();
    }

    const Speech& speech_;
    std::vector<std::string> pending_, scene_;
    bool turnTold_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const int players = std::atoi(argv[1]);
    SplitMix64 random(std::strtoull(argv[2], nullptr, 10));
    const Speech speech(std::string(argv[3]) == "ja");
    ComputerPlayers computers;
    Recorder recorder;
    Game game(random, computers, &recorder);
    Teller teller(speech);
    HumanPolicy human;
    unsigned missed = 0; // the numbers the human declared and missed
    // His third turn, played at the test's fast pace, asks for the hint.
    constexpr int kHintTurn = 2;

    game.StartGame(players);
    for (int declarations = 0; declarations < 500; ++declarations) {
        teller.Tell(recorder.steps, game.HumanToDeclare(), game.IsOver());
        recorder.steps.clear();
        if (game.IsOver()) {
            std::printf("ask T %s\n", speech.Table(recorder.table).c_str());
            std::printf("ask R %s\n", teller.Scene().c_str());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const GameState& state = game.state();
        if (declarations == kHintTurn) {
            // The hint: of the numbers they have not missed, the one with most tiles they cannot see (in no other hand,
            // not on the table), the larger on a tie.
            NumberTable unseen{};
            int number = 0;
            for (int n = 1; n <= kHighestNumber; ++n) {
                unseen[n] = n - state.faceUpPerNumber[n];
                for (int p = 2; p <= state.playerCount; ++p) {
                    for (int slot = 1; slot <= kMaxSlots; ++slot)
                        unseen[n] -= state.hand[p][slot] == n ? 1 : 0;
                }
                if ((missed & (1u << n)) == 0 && unseen[n] > 0 && (number == 0 || unseen[n] >= unseen[number]))
                    number = n;
            }
            if (number == 0)
                return 1; // the seed was chosen for a game with a hint to give
            const std::string hint = speech.Hint(number, unseen[number]);
            std::printf("hint %s\n", hint.c_str());
            teller.Also(hint);
        }
        std::printf("ask T %s\n", speech.Table(recorder.table).c_str());
        std::printf("ask W %s\n", speech.Turn(state.tilesLeft[kHuman], state.place).c_str());
        std::printf("ask R %s\n", teller.Scene().c_str());
        const int number = human.Next(state);
        if (state.hiddenTally[kHuman][number] == 0)
            missed |= 1u << number;
        std::printf("key %d\n", number);
        game.Declare(number);
    }
    return 1;
}
