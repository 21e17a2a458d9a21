// A folder of the player's, judged with every folder above it and held open, so that what is read and written in
// it stays there whatever is renamed or linked on the way afterwards; and where the player's folders are.
#pragma once

#include "records/RecordReason.h"

#include <QString>

namespace kazura {

// The user's folder for the game's files by the XDG rule: $<xdgHome>/KAZURA when that is an absolute path,
// otherwise $HOME/<belowHome>/KAZURA when HOME is one; empty when neither is (a relative path would depend on
// the current folder, and no home would put the files at the root).
QString XdgFolder(const QString& xdgHome, const QString& home, const QString& belowHome);
// The data folder ($XDG_DATA_HOME, else ~/.local/share) and the config folder ($XDG_CONFIG_HOME, else
// ~/.config) of the game.
QString UserDataFolder(const QString& xdgDataHome, const QString& home);
QString UserConfigFolder(const QString& xdgConfigHome, const QString& home);

// The player's home by the environment: where the judging of his folders stops.
QString HomeFolder();

class PlayerFolder {
public:
    enum class Make { No, Missing };

    PlayerFolder() = default;
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;
    PlayerFolder(PlayerFolder&& other) noexcept;
    PlayerFolder& operator=(PlayerFolder&& other) noexcept;
    ~PlayerFolder();

    // Opens the folder at the absolute `path`, from the player's home when it lies in it, otherwise from the
    // root, one folder at a time without following a link that anyone but the player and root could have put
    // there; each folder on the way must pass JudgeFolder. With Make::Missing the missing folders are made,
    // private to the player (0700). On failure `reason` names the folder that failed and why; a missing folder
    // (with Make::No) is the system's ENOENT.
    static PlayerFolder Open(const QString& path, Make make, RecordReason& reason, const QString& home = HomeFolder());

    bool isOpen() const { return descriptor_ >= 0; }
    // The open folder, for the *at calls; -1 when not open.
    int descriptor() const { return descriptor_; }
    // The folder as it was asked for, ending in one separator; a file's full name is path() + its name.
    const QString& path() const { return path_; }

private:
    int descriptor_ = -1;
    QString path_;
};

} // namespace kazura
