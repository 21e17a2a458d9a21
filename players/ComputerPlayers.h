// The computer players as the engine asks them: a strategy drawn for each declaration, then the view.
#pragma once

#include "engine/ComputerPlayer.h"
#include "players/OpponentView.h"

namespace kazura {

class ComputerPlayers final : public ComputerPlayer {
public:
    Declaration Declare(const GameState& game, int player, RandomSource& random) override;

    // The view built for the latest declaration.
    const OpponentView& view() const { return view_; }

private:
    OpponentView view_;
};

} // namespace kazura
