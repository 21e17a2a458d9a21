// The settings dialog's controls, found by the names the dialog gives them.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

struct SettingsControls {
    explicit SettingsControls(const QWidget& dialog)
        : playersFrame(dialog.findChild<QGroupBox*>(QStringLiteral("playersFrame"))),
          gamesFrame(dialog.findChild<QGroupBox*>(QStringLiteral("gamesFrame"))),
          okButton(dialog.findChild<QPushButton*>(QStringLiteral("okButton")))
    {
        for (int players = 2; players <= 5; ++players)
            playerOptions << dialog.findChild<QRadioButton*>(QStringLiteral("players%1").arg(players));
        for (int games = 1; games <= 10; ++games)
            gameOptions << dialog.findChild<QRadioButton*>(QStringLiteral("games%1").arg(games));
    }

    QGroupBox* playersFrame;
    QGroupBox* gamesFrame;
    QPushButton* okButton;
    QList<QRadioButton*> playerOptions; // element k: k + 2 players
    QList<QRadioButton*> gameOptions;   // element k: k + 1 games
};
