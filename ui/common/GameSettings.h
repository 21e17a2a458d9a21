// The settings of the running program, chosen in the settings dialog; never saved.
#pragma once

namespace kazura {

struct GameSettings {
    int playerCount = 5;
    int gamesPerSeries = 1;
};

} // namespace kazura
