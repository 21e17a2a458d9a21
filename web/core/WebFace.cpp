// The page's way into the core: one game session worded through the page's catalogue and paced on the page's
// timer, the board, notes, log, questions, series and record handed to the page as JSON (the record's file as its
// bytes). The page draws what it is handed and calls back with the player's input.
#include "engine/GameObserver.h"
#include "play/GameLog.h"
#include "play/GameSession.h"
#include "play/HelpTexts.h"
#include "play/Notes.h"
#include "play/Questions.h"
#include "players/Simulator.h"
#include "records/RecordBytes.h"
#include "records/SeriesScoring.h"
#include "web/core/CatalogueLookup.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kazura;

// Keeps one game session behind the page, in the global `face`, and lets the page drive it through
// the exported C functions: `kz_init` builds it, then settings, starting, declaring, pacing and
// questions go into the session. Each step the playback shows comes back through `StepShown` as
// one JSON object with the step's kind, the log's change and the whole board, sent by `kz_shown`;
// spoken words go out through `kz_told`. Pauses run on the page's timer through `WebClock`, and
// the page must call `kz_pause_over` when one ends. Other views (notes, log, series, record, help)
// are built on request with `Json` and handed back as C strings that share one buffer.
EM_JS(void, kz_clock_start, (int milliseconds), { Module.kazuraFace.clockStart(milliseconds); });
EM_JS(void, kz_clock_stop, (), { Module.kazuraFace.clockStop(); });
EM_JS(int, kz_clock_remaining, (), { return Module.kazuraFace.clockRemaining(); });
EM_JS(void, kz_shown, (const char* json), { Module.kazuraFace.shown(UTF8ToString(json)); });
EM_JS(void, kz_told, (const char* words, bool answer), { Module.kazuraFace.told(UTF8ToString(words), answer); });
EM_JS(void, kz_event, (const char* what, int value), { Module.kazuraFace.event(UTF8ToString(what), value); });

// `Lookup` reads this at every call, so `kz_set_language` changes the language of every text built
// after it, without a new session.
bool english = false;

// A plain function with the catalogue's signature, so it can be given to `Words` and to the help
// texts wherever a function, not a capture, is taken.
std::string Lookup(const char* context, const char* source, const char* disambiguation, int n)
{
    return CatalogueText(english, context, source, disambiguation, n);
}

// JSON text of a string.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* const hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Writes JSON strictly in call order, with no checks: the caller balances each Open with a Close
// and puts a Key before each value inside an object. `fresh_` is true just after an opening
// bracket or a key, so the next item gets no comma;
// `Open('{').Key("a").Value(1).Key("b").Value(2).Close('}')` gives `{"a":1,"b":2}`.
class Json {
public:
    Json& Key(const char* key)
    {
        Comma();
        text_ += Quoted(key) + ':';
        fresh_ = true;
        return *this;
    }
    Json& Value(int value) { return Raw(std::to_string(value)); }
    Json& Value(bool value) { return Raw(value ? "true" : "false"); }
    Json& Value(const std::string& value) { return Raw(Quoted(value)); }
    Json& Null() { return Raw("null"); }
    Json& Open(char bracket)
    {
        Comma();
        text_ += bracket;
        fresh_ = true;
        return *this;
    }
    Json& Close(char bracket)
    {
        // No comma before a closing bracket; `fresh_` turns false so that a sibling after it gets
        // one, as in `[[1],[2]]`.
        text_ += bracket;
        fresh_ = false;
        return *this;
    }
    const std::string& text() const { return text_; }
    // A value already written as JSON.
    Json& Raw(const std::string& value)
    {
        Comma();
        text_ += value;
        fresh_ = false;
        return *this;
    }

private:
    void Comma()
    {
        // The empty check keeps the very first item of a new text free of a comma.
        if (!fresh_ && !text_.empty())
            text_ += ',';
        fresh_ = false;
    }
    std::string text_;
    bool fresh_ = true;
};

// `over_` holds the session's callback while a pause runs on the page's timer, and is empty
// otherwise.
class WebClock final : public PauseClock {
public:
    void Start(int milliseconds, std::function<void()> over) override
    {
        over_ = std::move(over);
        kz_clock_start(milliseconds);
    }
    void Stop() override
    {
        over_ = {};
        kz_clock_stop();
    }
    // -1 when no pause is waiting, that is, after `Stop` or after `Over` has fired.
    int Remaining() const override { return over_ ? kz_clock_remaining() : -1; }
    void Over()
    {
        // The callback is taken out before it runs, so a pause it starts keeps its own callback,
        // and a second `kz_pause_over` with nothing waiting does nothing.
        if (auto over = std::exchange(over_, {}))
            over();
    }

private:
    std::function<void()> over_;
};

// The name the page receives under "step", one for each kind of shown step.
const char* StepKind(const ShownStep& step)
{
    return std::visit(Overloaded{
                          [](const shown::Deal&) { return "deal"; },
                          [](const step::Declaration&) { return "declaration"; },
                          [](const step::Hit&) { return "hit"; },
                          [](const step::Miss&) { return "miss"; },
                          [](const step::Reveal&) { return "reveal"; },
                          [](const step::Place&) { return "place"; },
                          [](const step::End&) { return "end"; },
                          [](const shown::BubblesDown&) { return "bubblesDown"; },
                          [](const shown::YourTurn&) { return "yourTurn"; },
                      },
                      step);
}

// `session_` is built after `words_` and `clock_` and is handed both, together with this object as
// its listener, so the fields must keep their order.
class Face final : public PlaybackListener {
public:
    Face(std::uint64_t seed)
        : words_(Lookup), session_(std::make_unique<SplitMix64>(seed), words_, clock_, *this), log_(words_, [this] {
              const int games = session_.settings().gamesPerSeries;
              return GameLog::DealInSeries{series_.GameInSeries(session_.game().playerCount, games), games,
                                           session_.dealNumber()};
          })
    {
    }

    GameSession& session() { return session_; }
    WebClock& clock() { return clock_; }
    const Words& words() const { return words_; }
    const GameLog& log() const { return log_; }
    SeriesScoring& series() { return series_; }
    RecordStatistics& record() { return record_; }

    std::string BoardJson() const;
    std::string NotesJson() const;
    std::string LogJson() const;
    std::string SeriesJson(int gameNumber) const;
    std::string RecordJson() const;

    // The human's result of the game on the board, added to the record.
    void AddGameToRecord()
    {
        const Board& board = session_.board();
        record_.UpdateRecords(board.playerCount(), board.Place(kHuman), board.Points(kHuman).value_or(0));
    }

private:
    void StepShown(const ShownStep& step) override
    {
        // The step is added to the log first, so that "log" tells the page whether to append a
        // line ("added"), replace the last ("changed") or leave the log alone.
        const GameLog::Change change = log_.Add(step);
        Json json;
        json.Open('{').Key("step").Value(std::string(StepKind(step)));
        json.Key("log").Value(change == GameLog::Change::Added         ? std::string("added")
                              : change == GameLog::Change::LastChanged ? std::string("changed")
                                                                       : std::string("none"));
        json.Key("board").Raw(BoardJson()).Close('}');
        kz_shown(json.text().c_str());
    }
    void Told(const std::string& words, bool answer) override { kz_told(words.c_str(), answer); }
    void GameEnded() override
    {
        const GameState& game = session_.game();
        const int games = session_.settings().gamesPerSeries;
        // 0 for a single game; otherwise the series' number for this game, held until the end has
        // been told.
        seriesGame_ = games != 1 ? series_.RecordSeriesGame(game.playerCount, game.points, game.place, games) : 0;
        kz_event("gameEnded", seriesGame_);
    }
    // The held number goes out once and is reset to 0.
    void GameEndTold() override { kz_event("gameEndTold", std::exchange(seriesGame_, 0)); }
    void CaughtUp() override { kz_event("caughtUp", 0); }

    Words words_;
    WebClock clock_;
    GameSession session_;
    GameLog log_;
    SeriesScoring series_;
    RecordStatistics record_;
    int seriesGame_ = 0;
};

} // namespace

namespace {

// Every per-player array has kMaxPlayers entries whatever the number of players, so the page has
// to read "players" and "handSize" to know which entries count.
std::string Face::BoardJson() const
{
    const Board& board = session_.board();
    const Playback& playback = session_.playback();
    Json json;
    json.Open('{');
    json.Key("players").Value(board.playerCount()).Key("dealt").Value(board.dealt()).Key("over").Value(board.over());
    json.Key("handSize").Value(board.handSize()).Key("mayDeclare").Value(playback.HumanMayDeclare());
    json.Key("declaring").Value(board.Declaring());
    json.Key("names").Open('[');
    for (int p = 1; p <= kMaxPlayers; ++p)
        json.Value(words_.PlayerName(p));
    json.Close(']');
    json.Key("hands").Open('[');
    for (int p = 1; p <= kMaxPlayers; ++p) {
        json.Open('[');
        for (int s = 1; s <= kMaxSlots; ++s) {
            // Cells beyond the players or beyond the hand size are 0, giving a fixed kMaxPlayers
            // by kMaxSlots grid.
            const int tile = p <= board.playerCount() && s <= board.handSize() ? board.TileAt(p, s) : 0;
            json.Open('{').Key("tile").Value(tile);
            if (tile != 0)
                json.Key("name").Value(words_.TileName(p, s, tile == kFaceDownTile ? 0 : tile));
            json.Close('}');
        }
        json.Close(']');
    }
    json.Close(']');
    json.Key("table").Open('[');
    for (int n = 1; n <= kHighestNumber; ++n) {
        json.Open('{').Key("count").Value(board.ColumnCount(n));
        // A column with nothing on it gets an empty name.
        json.Key("name").Value(board.table()[n] > 0 ? words_.ColumnName(n, board.table()[n]) : std::string());
        json.Close('}');
    }
    json.Close(']');
    json.Key("tableName").Value(board.dealt() ? words_.TableContents(board.table()) : std::string());
    json.Key("bubbles").Open('[');
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const int number = board.Declared(p);
        json.Open('{').Key("number").Value(number);
        if (number > 0)
            json.Key("name").Value(words_.Declared(p, number));
        json.Close('}');
    }
    json.Close(']');
    json.Key("hit");
    // "hit" is null when no bubble is hit, and "hitName" appears only together with a hit.
    if (const auto hit = board.HitBubble())
        json.Value(*hit).Key("hitName").Value(words_.Bubble(*hit));
    else
        json.Null();
    json.Key("badges").Open('[');
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const int place = board.Place(p);
        json.Open('{').Key("place").Value(place);
        if (place > 0)
            json.Key("name").Value(words_.Badge(p, place));
        json.Close('}');
    }
    json.Close(']');
    json.Key("points").Open('[');
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // Null for seats beyond the players, and for a seat that has no points yet.
        if (const auto points = board.Points(p); points && p <= board.playerCount())
            json.Open('{')
                .Key("text")
                .Value(words_.PointsText(*points))
                .Key("name")
                .Value(words_.PlayerPoints(p, *points))
                .Close('}');
        else
            json.Null();
    }
    json.Close(']');
    return json.Close('}').text();
}

std::string Face::NotesJson() const
{
    const Notes notes(session_.board());
    Json json;
    // Each row is one number from 1 to kHighestNumber, with its cells in the same column order as
    // the headers.
    json.Open('{').Key("headers").Open('[');
    for (int c = 0; c < Notes::kColumns; ++c)
        json.Value(words_.NotesHeader(c));
    json.Close(']').Key("rows").Open('[');
    for (int n = 1; n <= kHighestNumber; ++n) {
        json.Open('[');
        for (int c = 0; c < Notes::kColumns; ++c)
            json.Value(notes.Cell(n, static_cast<Notes::Column>(c), words_));
        json.Close(']');
    }
    json.Close(']').Key("summary").Value(notes.Summary(words_));
    return json.Close('}').text();
}

std::string Face::LogJson() const
{
    Json json;
    json.Open('[');
    for (const GameLog::Line& line : log_.lines())
        json.Open('{').Key("text").Value(line.text).Key("heading").Value(line.heading).Close('}');
    return json.Close(']').text();
}

std::string Face::SeriesJson(int gameNumber) const
{
    const int players = series_.seriesPlayerCount;
    Json json;
    // Columns run from 1 to the `gameNumber` the page passes, and rows only for the series'
    // players.
    json.Open('{').Key("players").Value(players).Key("games").Value(gameNumber).Key("rows").Open('[');
    for (int p = 1; p <= players; ++p) {
        json.Open('{').Key("name").Value(words_.PlayerName(p)).Key("points").Open('[');
        for (int g = 1; g <= gameNumber; ++g)
            json.Value(series_.seriesPoints[p][g]);
        json.Close(']').Key("places").Open('[');
        for (int g = 1; g <= gameNumber; ++g)
            json.Value(series_.seriesPlaces[p][g]);
        json.Close(']').Key("total").Value(series_.seriesTotals[p]).Key("rank").Value(series_.seriesRanks[p]);
        json.Close('}');
    }
    return json.Close(']').Close('}').text();
}

std::string Face::RecordJson() const
{
    Json json;
    json.Open('[');
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot) {
        // Slot 1 holds the games with 2 players, so "players" is the slot plus one.
        json.Open('{').Key("players").Value(slot + 1).Key("games").Value(record_.recordGames[slot]);
        json.Key("places").Open('[');
        // Places 1 to 5, one count for each place.
        for (int place = 1; place <= 5; ++place)
            json.Value(record_.recordPlaces[slot][place]);
        json.Close(']').Key("points").Value(record_.recordPoints[slot]);
        // The average's points, which the window words in its language as it words other points; -1 for none.
        const std::string& average = record_.recordAverage[slot];
        json.Key("average").Value(average.empty() ? -1 : std::atoi(average.c_str())).Close('}');
    }
    return json.Close(']').text();
}

// Null until `kz_init`; every export that reaches it must come after that call.
std::unique_ptr<Face> face;
// Each string an export returns points into this one buffer, so the page must copy it before the
// next such call replaces it.
std::string returned;
// Kept apart from `returned` so that the record's bytes survive other calls until the page has
// read them.
std::string recordBytes;

const char* Returned(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

class StringSink final : public TraceSink {
public:
    void Write(const std::string& text) override { out += text; }
    std::string out;
};

} // namespace

extern "C" {

// A new session from a seed given as two 32-bit halves; the words in English or Japanese.
EMSCRIPTEN_KEEPALIVE void kz_init(unsigned seedHigh, unsigned seedLow, bool inEnglish)
{
    english = inEnglish;
    // Split in two because each argument carries only 32 bits; high 1 and low 2 give
    // 0x0000000100000002.
    face = std::make_unique<Face>(static_cast<std::uint64_t>(seedHigh) << 32 | seedLow);
}
EMSCRIPTEN_KEEPALIVE void kz_set_language(bool inEnglish) { english = inEnglish; }
EMSCRIPTEN_KEEPALIVE void kz_set_settings(int players, int games) { face->session().settings() = {players, games}; }
EMSCRIPTEN_KEEPALIVE int kz_players() { return face->session().settings().playerCount; }
EMSCRIPTEN_KEEPALIVE int kz_games() { return face->session().settings().gamesPerSeries; }
EMSCRIPTEN_KEEPALIVE void kz_start() { face->session().StartGame(); }
EMSCRIPTEN_KEEPALIVE bool kz_declare(int number) { return face->session().Declare(number); }
EMSCRIPTEN_KEEPALIVE bool kz_may_declare() { return face->session().playback().HumanMayDeclare(); }
EMSCRIPTEN_KEEPALIVE void kz_set_pace(int milliseconds)
{
    // A pace that `IsPace` refuses is dropped without a word.
    if (IsPace(milliseconds))
        face->session().playback().SetPace(milliseconds);
}
EMSCRIPTEN_KEEPALIVE int kz_pace() { return face->session().playback().pace(); }
EMSCRIPTEN_KEEPALIVE void kz_set_paced_for_speech(bool paced) { face->session().playback().SetPacedForSpeech(paced); }
EMSCRIPTEN_KEEPALIVE void kz_hold() { face->session().playback().Hold(); }
EMSCRIPTEN_KEEPALIVE void kz_resume() { face->session().playback().Resume(); }
// The page's timer calls this when the pause it was told to start has run out.
EMSCRIPTEN_KEEPALIVE void kz_pause_over() { face->clock().Over(); }

// A question: 'T' the table, 'W' whose turn, 'R' the last play again, 'H' the hint.
EMSCRIPTEN_KEEPALIVE void kz_ask(int question)
{
    Playback& playback = face->session().playback();
    const Words& words = face->words();
    // The page passes character codes (84 for 'T'); the hint goes through `Say` rather than
    // `Answer`, and any other code is ignored.
    switch (question) {
    case 'T':
        playback.Answer(TableAnswer(playback, words));
        break;
    case 'W':
        playback.Answer(TurnAnswer(playback, words));
        break;
    case 'R':
        playback.Answer(RepeatAnswer(playback, words));
        break;
    case 'H':
        playback.Say(HintAnswer(playback, words));
        break;
    default:
        break;
    }
}

EMSCRIPTEN_KEEPALIVE const char* kz_hint_text()
{
    return Returned(HintAnswer(face->session().playback(), face->words()));
}
// The tiles of each number of players: in each hand, face up on the table and face down, for 2 to 5 players.
EMSCRIPTEN_KEEPALIVE const char* kz_setup_table()
{
    // One array for each count from 2 to kMaxPlayers, each holding hand size, face-up tiles and
    // face-down tiles, so entry 0 is for 2 players.
    Json json;
    json.Open('[');
    for (int players = 2; players <= kMaxPlayers; ++players)
        json.Open('[')
            .Value(handSizeByPlayers[players])
            .Value(faceUpByPlayers[players])
            .Value(FaceDownByPlayers(players))
            .Close(']');
    return Returned(json.Close(']').text());
}
// The help windows' texts in the window's language, naming the page's keys:
// {"guide": [five paragraphs], "rules": [three texts], "operation": "..."}.
EMSCRIPTEN_KEEPALIVE const char* kz_help(const char* startKey, const char* notesKey, const char* hintKey)
{
    Json json;
    json.Open('{').Key("guide").Open('[');
    // The page's own keys are passed so that the paragraphs name the keys the page really uses.
    for (const std::string& paragraph : GuideParagraphs(Lookup, {startKey, notesKey, hintKey}))
        json.Value(paragraph);
    json.Close(']').Key("rules").Open('[');
    for (const std::string& text : RulesTexts(Lookup))
        json.Value(text);
    json.Close(']').Key("operation").Value(OperationText(Lookup));
    return Returned(json.Close('}').text());
}
EMSCRIPTEN_KEEPALIVE const char* kz_board() { return Returned(face->BoardJson()); }
EMSCRIPTEN_KEEPALIVE const char* kz_notes() { return Returned(face->NotesJson()); }
EMSCRIPTEN_KEEPALIVE const char* kz_log() { return Returned(face->LogJson()); }
EMSCRIPTEN_KEEPALIVE const char* kz_series(int gameNumber) { return Returned(face->SeriesJson(gameNumber)); }
EMSCRIPTEN_KEEPALIVE const char* kz_record() { return Returned(face->RecordJson()); }

// The record's file: its bytes read in (the damage found, 0 for none; the record held is replaced only when
// `keep` is set or the file is whole), the game just ended added, cleared, and the bytes to store.
EMSCRIPTEN_KEEPALIVE int kz_record_read(const char* bytes, int size, bool evenDamaged)
{
    const RecordRead read = ReadRecordBytes(std::string_view(bytes, static_cast<std::size_t>(size)));
    // A damaged file replaces the record held only when `evenDamaged` is set; otherwise the record
    // stays as it was and only the code comes back.
    if (!read.damaged() || evenDamaged)
        face->record() = read.stats;
    // The damage times 100 plus the value: damage 2 with value 7, for example, returns 207.
    return static_cast<int>(read.damage) * 100 + read.value;
}
EMSCRIPTEN_KEEPALIVE void kz_record_add_game() { face->AddGameToRecord(); }
EMSCRIPTEN_KEEPALIVE void kz_record_clear() { face->record().Clear(); }
EMSCRIPTEN_KEEPALIVE const char* kz_record_bytes()
{
    // The page reads the length from `kz_record_size` right after, since the bytes may contain
    // zeros and a terminator would cut them short.
    recordBytes = RecordBytes(face->record());
    return recordBytes.data();
}
EMSCRIPTEN_KEEPALIVE int kz_record_size() { return static_cast<int>(recordBytes.size()); }
// The largest byte count a record file may take.
EMSCRIPTEN_KEEPALIVE int kz_record_cap() { return static_cast<int>(kRecordByteCap); }

// Whole games headless, as the simulator plays them: the trace, or the number of declarations made.
EMSCRIPTEN_KEEPALIVE const char* kz_simulate(int players, unsigned seedHigh, unsigned seedLow, int games, bool trace)
{
    SimOptions options;
    options.players = players;
    options.games = static_cast<std::uint64_t>(games);
    options.seed = static_cast<std::uint64_t>(seedHigh) << 32 | seedLow;
    options.trace = trace;
    StringSink sink;
    // The sink is given only when a trace is asked for; otherwise the result is the count of
    // declarations, written as decimal text.
    const SimSummary summary = RunSimulation(options, trace ? &sink : nullptr);
    return Returned(trace ? sink.out : std::to_string(summary.declarations));
}

} // extern "C"
