// The player's own choices kept from one start to the next: the pace, the turn cue, and which of the game log
// and notes windows were open and where. The settings that start fresh (players, games in a series) are not here.
#pragma once

#include "play/Paces.h"

#include <QByteArray>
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

// A settings file larger than this is not one a save wrote (that takes a few hundred bytes); no more is read.
constexpr qsizetype kMostChoicesBytes = 4096;

// The choices as the settings file holds them: INI lines, the shape the game has always written.
QByteArray FormatChoices(const PlayerChoices& choices);
// The choices in the bytes of a settings file. `badLine`: the first line (from 1) that no save writes (an
// unknown key or section, a line without "=", a value out of range, a character that is not printable ASCII),
// and then the defaults; 0 when every line is good.
PlayerChoices ParseChoices(const QByteArray& bytes, int& badLine);

// The settings file in the XDG config folder (an absolute XDG_CONFIG_HOME, else ~/.config); empty without
// an absolute HOME.
QString ChoicesFile(const QString& xdgConfigHome, const QString& home);
QString DefaultChoicesFile();

// Reads the choices through the player's safe way to his files; a missing file gives the defaults. A file that
// cannot be read (in a folder that is not the player's own, or anything but a regular file of at most
// kMostChoicesBytes) or holds what no save writes gives the defaults, and `problem` says so in one line.
PlayerChoices LoadChoices(const QString& file, QString& problem);
// Replaces the file with the choices (private to the player, in a folder made private to him); false with
// `problem` set when it could not be written. What is not a regular file, or is marked read-only, is left as
// it is.
bool SaveChoices(const PlayerChoices& choices, const QString& file, QString& problem);

} // namespace kazura
