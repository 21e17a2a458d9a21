// Starts games and passes the human's declarations to the engine, then plays back what it reported.
#include "play/GameSession.h"

namespace kazura {

GameSession::GameSession(std::unique_ptr<SplitMix64> random, const Words& words, PauseClock& clock,
                         PlaybackListener& listener)
    : random_(std::move(random)), game_(*random_, computers_), playback_(words, clock, listener)
{
    game_.SetObserver(&playback_);
}

GameSession::~GameSession() { game_.SetObserver(nullptr); }

void GameSession::StartGame()
{
    if (ownDeals_) {
        *random_ = *ownDeals_;
        ownDeals_.reset();
    }
    Deal(settings_.playerCount);
}

void GameSession::StartDeal(std::uint64_t number, int playerCount)
{
    if (!ownDeals_)
        ownDeals_ = *random_;
    // The engine draws from the same generator, now set to the deal's seed.
    *random_ = SplitMix64(number);
    Deal(playerCount);
}

void GameSession::Deal(int playerCount)
{
    dealNumber_ = random_->Seed();
    playback_.Abandon();
    game_.StartGame(playerCount);
    playback_.Play();
}

std::optional<std::uint64_t> ParseDealNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int digit = -1;
        if (text[i] >= '0' && text[i] <= '9') {
            digit = text[i] - '0';
        } else if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 2]) >= 0x90 && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            // A full-width digit, as a Japanese input method types it: U+FF10 to U+FF19.
            digit = static_cast<unsigned char>(text[i + 2]) - 0x90;
            i += 2;
        }
        if (digit < 0 || number > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / 10)
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(digit);
    }
    return number;
}

bool GameSession::Declare(int number)
{
    if (!playback_.HumanMayDeclare() || !game_.Declare(number))
        return false;
    playback_.Play();
    return true;
}

} // namespace kazura
