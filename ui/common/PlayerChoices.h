// The player's own choices kept from one start to the next: the pace, the turn cue, and which of the game log
// and notes windows were open and where. The settings that start fresh (players, games in a series) are not here.
#pragma once

#include "play/Paces.h"

#include <QRect>
#include <QString>

namespace kazura {

struct PlayerChoices {
    struct Window {
        bool open = false;
        // The window's client area on the screen; empty for "where it opens by itself".
        QRect geometry;
        bool operator==(const Window&) const = default;
    };
    int pace = kDefaultPace; // milliseconds per bubble
    bool turnCue = false;
    Window log;
    Window notes;
    bool operator==(const PlayerChoices&) const = default;
};

// The settings file under the XDG config folder (an absolute XDG_CONFIG_HOME, else ~/.config); empty without
// an absolute HOME.
QString ChoicesFile(const QString& xdgConfigHome, const QString& home);
QString DefaultChoicesFile();

// Reads the choices; a missing file gives the defaults. A file that cannot be read or holds what no save
// writes gives the defaults for what is wrong, and `problem` says so in one line.
PlayerChoices LoadChoices(const QString& file, QString& problem);
// Replaces the file with the choices; false with `problem` set when it could not be written.
bool SaveChoices(const PlayerChoices& choices, const QString& file, QString& problem);

} // namespace kazura
