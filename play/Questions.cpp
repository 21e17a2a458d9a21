// The answers, worded from the board as shown.
#include "play/Questions.h"

#include "play/Notes.h"

#include <vector>

namespace kazura {

// Reads the face-up counts straight from the board's table, with no check that a game has been
// dealt.
std::string TableAnswer(const Playback& playback, const Words& words)
{
    return words.TableSpoken(playback.board().table());
}

std::string TurnAnswer(const Playback& playback, const Words& words)
{
    const Board& board = playback.board();
    // Before a deal there is neither a turn nor hidden tiles to tell, so only that no game has
    // begun is said.
    if (!board.dealt())
        return words.NoGameYet();
    std::string turn;
    // The order matters: a finished game is told as over before any turn, and the human's turn is
    // checked before who is declaring.
    if (board.over())
        turn = words.GameOver();
    else if (playback.HumanMayDeclare())
        turn = words.Told(shown::YourTurn{});
    else if (const int player = board.Declaring(); player > kHuman)
        turn = words.TurnOf(player);
    else // his own declaration is being shown
        turn = words.ShowingYourDeclaration();

    std::vector<std::string> finished;
    // Places outside, players inside, so the finished come out in order of place: if C is first
    // and A second, A is told after C.
    for (int place = 1; place <= kMaxPlayers; ++place) {
        for (int p = 1; p <= kMaxPlayers; ++p) {
            if (board.Place(p) == place)
                finished.push_back(words.Finished(p, place));
        }
    }
    return words.TurnAnswer(turn, board.HiddenTiles(), finished);
}

std::string RepeatAnswer(const Playback& playback, const Words& words)
{
    const std::string scene = playback.LastScene();
    return scene.empty() ? words.NothingYet() : scene;
}

std::string HintAnswer(const Playback& playback, const Words& words)
{
    // Only on his turn is the board he deduces from the one he declares on.
    if (playback.board().over())
        return words.HintAfterEndSpoken();
    if (!playback.HumanMayDeclare())
        return words.HintOnYourTurnSpoken();
    const Notes notes(playback.board());
    const int number = notes.HintNumber();
    // A hint number of 0 stands for no hint.
    return number == 0 ? words.NoHintSpoken() : words.HintSpoken(number, notes.Unseen(number));
}

std::string HintShown(const Playback& playback, const Words& words)
{
    if (playback.board().over())
        return words.HintAfterEnd();
    return playback.HumanMayDeclare() ? Notes(playback.board()).HintText(words) : words.HintOnYourTurn();
}

} // namespace kazura
